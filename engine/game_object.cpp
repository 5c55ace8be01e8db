/*
 * Builds objects around a transform that is made in the constructor, and hands creation, lookup,
 * activation and delayed destruction to the current Runtime. Paths are worked out on demand by
 * climbing the parent transforms, so nothing has to be kept in step when an object is renamed.
 */
#include "engine/game_object.h"

#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

Ref<GameObject> GameObject::Create(const std::string& name, Ref<Transform> parent) {
    return Runtime::Current().CreationScene().CreateObject(name, parent);
}

Ref<GameObject> GameObject::Find(const std::string& name) {
    return Runtime::Current().FindObject(name, nullptr);
}

Ref<GameObject> GameObject::FindWithTag(const std::string& tag) {
    return Runtime::Current().FindObject("", &tag);
}

void GameObject::SetActive(bool value) {
    // An unchanged value stops here, so the runtime hears only of real switches.
    // activeInHierarchy_ is not updated by this method.
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (Runtime::HasCurrent()) Runtime::Current().OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and storage are set before the runtime is told, so OnComponentAttached can already
    // reach the object. Moving the unique_ptr leaves the component where it is, which keeps `c`
    // good.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    Runtime::Current().OnComponentAttached(c);
}

void Destroy(Ref<Object> target, float delay) {
    if (!target) return;
    Runtime::Current().ScheduleDestroy(*target, delay);
}

void DontDestroyOnLoad(Ref<GameObject> target) {
    if (!target) return;
    Runtime::Current().MarkDontDestroyOnLoad(*target);
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (Transform* t = object.transformRef().parent().get(); t; t = t->parent().get())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

bool PathEndsWith(const GameObject& object, std::string_view path) {
    const GameObject* o = &object;
    // Matches from the last name upward: for "Hud/Home" the object must be Home and its parent
    // Hud. Running out of parents first is a mismatch; an empty path matches any object.
    while (!path.empty()) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!o || o->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        Transform* parent = o->transformRef().parent().get();
        o = parent ? parent->gameObject().get() : nullptr;
    }
    return true;
}

}  // namespace engine
