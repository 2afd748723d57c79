/*
 * Elements sit in one contiguous run at data_, which points at the buffer inside the object until
 * growth outruns it, and at a heap block from then on. Growing moves the elements, so pointers,
 * references and iterators taken before it no longer hold. Slots below size_ are live objects and
 * the rest is raw memory, hence the construction and destruction by hand.
 */
#pragma once
// A vector that keeps its first N elements inside itself. Most scene objects hold one or two
// components and at most two children: their lists then cost no allocation of their own, which a
// copy of a template with dozens of objects otherwise pays per object and per list.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace engine {

template <class T, std::size_t N>
class SmallVector {
    // reserve() calls plain operator new, which promises no stricter alignment than this.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // Growth doubles the capacity, which would stay 0 for N = 0.
    static_assert(N > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    SmallVector() = default;
    // data_ may point into this very object, so a memberwise copy would point into the source.
    // Deleting the copies also leaves the class without moves.
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;
    ~SmallVector() {
        clear();
        release();
    }

    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T& at(std::size_t i) const {
        if (i >= size_) throw std::out_of_range("SmallVector::at");
        return data_[i];
    }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void reserve(std::size_t wanted) {
        if (wanted <= capacity_) return;
        T* grown = static_cast<T*>(::operator new(wanted * sizeof(T)));
        std::uninitialized_move(begin(), end(), grown);
        std::destroy(begin(), end());
        // release() looks at data_ to tell whether there is a block to free, so it must run before
        // data_ changes.
        release();
        data_ = grown;
        capacity_ = wanted;
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) reserve(capacity_ * 2);
        T* made = ::new (static_cast<void*>(data_ + size_)) T(std::forward<Args>(args)...);
        ++size_;
        return *made;
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    T* insert(const T* at, T&& value) {
        // Taken as an index first, as emplace_back may move the elements and leave at dangling.
        const std::size_t index = static_cast<std::size_t>(at - data_);
        emplace_back(std::move(value));
        // Brings the new last element to its place: X inserted at index 1 of A B C goes from A B C
        // X to A X B C.
        std::rotate(data_ + index, data_ + size_ - 1, data_ + size_);
        return data_ + index;
    }
    T* erase(const T* at) {
        T* place = data_ + (at - data_);
        std::move(place + 1, end(), place);
        --size_;
        // The shift leaves a moved-from but live object in the last slot.
        std::destroy_at(data_ + size_);
        return place;
    }
    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

private:
    bool is_inline() const { return data_ == reinterpret_cast<const T*>(inline_); }
    void release() {
        if (!is_inline()) ::operator delete(data_);
    }

    alignas(T) unsigned char inline_[N * sizeof(T)];
    T* data_ = reinterpret_cast<T*>(inline_);
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

}  // namespace engine
