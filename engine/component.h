#pragma once
// A component: the unit of game code attached to a scene object. The runtime calls its
// lifecycle methods at fixed moments of the frame (see runtime.h for the order).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct PointerEventData;

namespace detail {
// The class of a method pointer with no parameters.
template <class>
struct MethodOf;
template <class R, class C>
struct MethodOf<R (C::*)()> {
    using Class = C;
};
template <class R, class C>
struct MethodOf<R (C::*)() const> {
    using Class = C;
};
template <class R, class C>
struct MethodOf<R (C::*)() noexcept> {
    using Class = C;
};
template <class R, class C>
struct MethodOf<R (C::*)() const noexcept> {
    using Class = C;
};

// "MoveAnDrop" for &StonesLifter::MoveAnDrop, read by the compiler from its own spelling of
// the template argument (GCC: "[with auto Method = &StonesLifter::MoveAnDrop; ...]", Clang:
// "[Method = &StonesLifter::MoveAnDrop]").
template <auto Method>
constexpr std::string_view MethodName() {
    std::string_view f = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "Method = ";
    size_t start = f.find(key);
    if (start == std::string_view::npos) return {};
    start += key.size();
    std::string_view full = f.substr(start, f.find_first_of(";]", start) - start);
    size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}
}  // namespace detail

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    const std::string& name() const override;
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    // The component's own switch. A disabled component gets no Start/Update/LateUpdate/
    // FixedUpdate; its routines go on (as in the host engine).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;

    // Lifecycle, called by the runtime.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that leaves one of these three empty is no longer visited for it once it has
    // been called (the frame walks every component three times or more). So an override
    // never calls these base versions: that would stop its own calls.
    virtual void Update() { leavesUpdate_ = true; }
    virtual void FixedUpdate() { leavesFixedUpdate_ = true; }
    virtual void LateUpdate() { leavesLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // 2D trigger contacts (see physics2d.h); `other` is the collider of the other object.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    // Presses on this object's collider (scene objects) or rect (UI objects).
    virtual void OnPointerDown(PointerEventData& data) { (void)data; }
    virtual void OnPointerUp(PointerEventData& data) { (void)data; }
    virtual void OnPointerClick(PointerEventData& data) { (void)data; }
    virtual void OnDrag(PointerEventData& data) { (void)data; }
    virtual void OnBeginDrag(PointerEventData& data) { (void)data; }
    virtual void OnEndDrag(PointerEventData& data) { (void)data; }
    // The host engine's "mouse" messages on scene objects with a collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseDrag() {}

    // Routines owned by this component: stopped when its object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Delayed calls of one of the component's own methods, kept under the method's name
    // (for CancelInvoke / IsInvoking by name, and for the console if the method throws):
    //   Invoke<&StonesLifter::MoveAnDrop>(1.0f);
    //   if (IsInvoking("MoveAnDrop")) CancelInvoke("MoveAnDrop");
    template <auto Method>
    void Invoke(float delay) {
        InvokeRepeating<Method>(delay, 0);
    }
    template <auto Method>
    void InvokeRepeating(float delay, float repeatRate);
    template <auto Method>
    bool IsInvoking() const {
        return IsInvoking(std::string(detail::MethodName<Method>()));
    }
    template <auto Method>
    void CancelInvoke() {
        CancelInvoke(std::string(detail::MethodName<Method>()));
    }
    // By name alone, for a method registered under that name first:
    //   RegisterMethod("Blink", [this] { Blink(); }); ... Invoke("Blink", 2);
    // A name that was never registered is refused when the call is made: a console line,
    // nothing scheduled.
    void RegisterMethod(const std::string& methodName, std::function<void()> method);
    void Invoke(const std::string& methodName, float delay);
    void InvokeRepeating(const std::string& methodName, float delay, float repeatRate);
    // Any callable; it has no name.
    void Invoke(std::function<void()> call, float delay);
    bool IsInvoking(const std::string& methodName) const;
    bool IsInvoking() const;
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);

  protected:
    // Only the Transform is made with this: the lifecycle leaves it out (it has no callbacks
    // of its own, is never started and cannot be destroyed apart from its object).
    struct TransformTag {};
    explicit Component(TransformTag) : isTransform_(true) {}

  private:
    friend class GameObject;
    friend class Runtime;
    // Schedules `call` under `methodName`; an empty call is refused with a console line.
    void ScheduleCall(std::string_view methodName, std::function<void()> call, float delay,
                      float repeatRate);

    GameObject* gameObject_ = nullptr;
    const bool isTransform_ = false;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool leavesUpdate_ = false, leavesFixedUpdate_ = false, leavesLateUpdate_ = false;
    std::map<std::string, std::function<void()>> methods_;
};

template <auto Method>
void Component::InvokeRepeating(float delay, float repeatRate) {
    using C = typename detail::MethodOf<decltype(Method)>::Class;
    static_assert(std::is_base_of_v<Component, C>, "Invoke takes a method of a component");
    constexpr std::string_view name = detail::MethodName<Method>();
    static_assert(!name.empty(), "the compiler did not spell out the method's name");
    std::function<void()> call;
    if (auto* self = dynamic_cast<C*>(this)) call = [self] { (self->*Method)(); };
    ScheduleCall(name, std::move(call), delay, repeatRate);
}

}  // namespace engine
