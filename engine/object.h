#pragma once
// The base of everything that lives in a scene (objects and their components) and the
// handle type game code keeps to them. A handle tests false once its object has been
// destroyed (at the end of the frame of the Destroy call); using it then throws
// MissingReferenceException instead of touching freed memory.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class MissingReferenceException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Object;

// Shared by an object and every handle to it; cleared when the object dies.
struct Anchor {
    Object* object = nullptr;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Name of the scene object (for a component: the name of its object).
    virtual const std::string& name() const = 0;
    // Class name for messages, e.g. "Level1Manager".
    std::string TypeName() const;
    // True from the Destroy call until the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

  protected:
    bool destroying_ = false;
    friend class Runtime;
    friend class GameObject;

  private:
    std::shared_ptr<Anchor> anchor_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: a live object converts to a handle
        if (p) {
            anchor_ = static_cast<const Object*>(p)->anchor();
            ptr_ = p;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    // True while the object lives.
    explicit operator bool() const { return alive(); }
    bool alive() const { return anchor_ && anchor_->object != nullptr; }
    // The object, or nullptr once it is gone.
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator==(const T* p) const { return get() == p; }

  private:
    T& checked() const {
        if (!anchor_) throw MissingReferenceException("missing reference: the field was never set");
        if (!anchor_->object)
            throw MissingReferenceException(
                "missing reference: the object has been destroyed but is still being used");
        return *ptr_;
    }
    std::shared_ptr<Anchor> anchor_;
    T* ptr_ = nullptr;
};

// Casts a handle down; an empty handle when the object is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
