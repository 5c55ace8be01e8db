#pragma once
// A component: the unit of game code attached to a scene object. The runtime calls its
// lifecycle methods at fixed moments of the frame (see runtime.h for the order).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct PointerEventData;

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
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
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

    // Delayed calls. A method called by name must be registered first (usually in the
    // constructor): RegisterMethod("RequestInterstitial", [this] { RequestInterstitial(); }).
    void RegisterMethod(const std::string& methodName, std::function<void()> method);
    void Invoke(const std::string& methodName, float delay);
    void InvokeRepeating(const std::string& methodName, float delay, float repeatRate);
    void Invoke(std::function<void()> call, float delay);
    bool IsInvoking(const std::string& methodName) const;
    bool IsInvoking() const;
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);

  private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    std::map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
