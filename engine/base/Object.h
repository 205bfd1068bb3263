#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

/// A counted object. It starts with no owner and is deleted when its last `Ptr` lets go.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++owners_; }
    void release();
    /// Has the release pool own the object until the end of the current step.
    void keepForThisStep();

    /// How many counted objects exist. Leak tests watch it.
    static std::size_t liveCount();

private:
    template <class T>
    friend class Weak;
    const std::shared_ptr<bool>& lifeSign() const;

    int owners_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

/// Lets go of all that was kept for this step.
void drainReleasePool();

/// Shares the ownership of a counted object. `T` may be incomplete wherever the pointer is only
/// stored or read.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : typed_(object), counted_(object) { retain(); }
    Ptr(const Ptr& other) : typed_(other.typed_), counted_(other.counted_) { retain(); }
    Ptr(Ptr&& other) noexcept { swap(other); }
    Ptr& operator=(Ptr other) noexcept {
        swap(other);
        return *this;
    }
    ~Ptr() {
        if (counted_) counted_->release();
    }

    T* get() const { return typed_; }
    T* operator->() const { return typed_; }
    operator T*() const { return typed_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }
    void swap(Ptr& other) noexcept {
        std::swap(typed_, other.typed_);
        std::swap(counted_, other.counted_);
    }

    T* typed_ = nullptr;
    Object* counted_ = nullptr;
};

/// Watches a counted object without owning it, and reads as null once it is gone. This is what a
/// delayed call holds.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object ? object->Object::lifeSign() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// What every `create()` does: makes a `T`, runs its `init` and leaves it to the release pool, so
/// that it goes at the end of the step unless something has retained it. Null when `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ptr<T> object = new (std::nothrow) T();
    if (!object || !object->init(std::forward<Args>(args)...)) return nullptr;
    object->keepForThisStep();
    return object;
}

}  // namespace engine
