#pragma once
// A weak reference to a scene object or component: it reads as null once its target is destroyed,
// so code can hold on to objects that other code may destroy.
#include <cstddef>

#include "LifeToken.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
    Ref(const Ref<U>& other) {
        reset(other.get());
    }

    void reset(T* target = nullptr) {
        target_ = target;
        life_ = target ? target->life_token().stamp() : LifeStamp{};
    }
    T* get() const { return life_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    LifeStamp life_;
};

}  // namespace engine
