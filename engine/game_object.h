#pragma once
// A scene object: a name, a tag, an active switch, a transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    // Creates an object in the scene being built, or else the active scene.
    static Ref<GameObject> Create(const std::string& name, Ref<Transform> parent = nullptr);
    // The first active object with this name in any loaded scene.
    static Ref<GameObject> Find(const std::string& name);
    static Ref<GameObject> FindWithTag(const std::string& tag);

    const std::string& name() const override { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    std::string tag = "Untagged";
    int layer = 0;  // 0 to 31; queries take a mask of layers
    bool CompareTag(const std::string& t) const { return tag == t; }

    Ref<Transform> transform() const { return Ref<Transform>(transform_); }
    Transform& transformRef() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Scene* scene() const { return scene_; }

    template <class T>
    Ref<T> AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return Ref<T>(raw);
    }
    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>(FindComponent<T>());
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        for (const auto& c : components_)
            if (T* t = As<T>(c.get()); t && !c->IsDestroying()) out.emplace_back(t);
        return out;
    }
    // GetComponent without the handle, for the engine's walks over every object of a frame
    // (the UI's raycasts and draw list): the pointer is good until the end of the frame.
    template <class T>
    T* FindComponent() const {
        for (const auto& c : components_)
            if (T* t = As<T>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    // This object first, then its children depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto c = GetComponent<T>()) return c;
        for (Transform* child : transform_->children())
            if (auto c = child->gameObject_->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent_)
            if (auto c = t->gameObject_->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    // A component of a final class is one of exactly that type: a type comparison, much
    // cheaper than the cast a class that may have subclasses needs.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    friend class Runtime;
    friend class Scene;
    friend class Transform;
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject_->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    Scene* scene_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

// The object's path: its name after its parents' names from the root, joined by '/'
// ("Hud/Home").
std::string PathOf(const GameObject& object);
// True when the object's path ends with `path` at a name boundary: "Home" and "Hud/Home"
// both match "Canvas/Hud/Home".
bool PathEndsWith(const GameObject& object, std::string_view path);

// Destroys an object or a component at the end of the frame (or after `delay` seconds).
void Destroy(Ref<Object> target, float delay = 0);
// Keeps an object (its whole hierarchy) alive across scene loads.
void DontDestroyOnLoad(Ref<GameObject> target);

}  // namespace engine
