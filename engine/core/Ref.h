#pragma once
// A weak reference to a scene object or component: it reads as null once its target is destroyed,
// so code can hold on to objects that other code may destroy.
#include <memory>

namespace engine {

// The lifetime token every scene object and component carries; reset when it is destroyed.
using LifeToken = std::shared_ptr<char>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : target_(other.get()), life_(other.get() ? other.get()->life_token() : nullptr) {}

    void reset(T* target = nullptr) {
        target_ = target;
        life_ = target ? target->life_token() : std::weak_ptr<char>();
    }
    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
