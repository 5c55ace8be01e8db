/*
 * Keeps the objects of a scene, answers lookups over them and passes the game's scene requests on
 * to the current runtime. A scene owns its objects in creation order and hands out Refs to them.
 * The static calls keep no state of their own and need a live runtime, since Runtime::Current()
 * throws without one.
 */
#include "engine/scene.h"

#include <map>

#include "engine/runtime.h"

namespace engine {

Ref<GameObject> Scene::CreateObject(const std::string& name, Ref<Transform> parent) {
    // The parent's scene wins over the scene the call was made on, so a new child starts in the
    // scene that owns its parent.
    Scene* home = this;
    if (parent && parent->gameObject()->scene()) home = parent->gameObject()->scene();
    home->objects_.push_back(std::unique_ptr<GameObject>(new GameObject(name, home)));
    GameObject* go = home->objects_.back().get();
    if (parent) {
        go->transform_->parent_ = parent.get();
        parent->children_.push_back(go->transform_);
        // Copies the parent's state, so a child made under an inactive parent starts inactive in
        // the hierarchy.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    }
    return Ref<GameObject>(go);
}

Ref<GameObject> Scene::FindObject(const std::string& name) const {
    for (const auto& o : objects_)
        if (o->name() == name && !o->IsDestroying()) return Ref<GameObject>(o.get());
    return nullptr;
}

std::vector<Ref<GameObject>> Scene::RootObjects() const {
    std::vector<Ref<GameObject>> out;
    for (const auto& o : objects_)
        if (!o->transformRef().HasParent()) out.emplace_back(o.get());
    return out;
}

void Scene::CheckUniquePaths() const {
    std::map<std::string, int> seen;
    for (const auto& o : objects_) {
        if (!o->activeInHierarchy() || o->IsDestroying()) continue;
        std::string path = PathOf(*o);
        // The count reaches 2 at the second active object with a path, so the first clash throws.
        // Inactive objects may share a path with an active one.
        if (++seen[path] == 2)
            throw SceneBuildError("two active objects have the path \"" + path +
                                  "\": name them after their fields (\"" + o->name() +
                                  "0\", ...) or group them under named parents");
    }
}

void SceneManager::LoadScene(const std::string& name) {
    Runtime::Current().RequestSceneLoad(name);
}
void SceneManager::LoadScene(int buildIndex) {
    Runtime::Current().RequestSceneLoad(buildIndex);
}

SceneInfo SceneManager::GetActiveScene() {
    Scene* s = Runtime::Current().activeScene();
    // With no active scene the result has an empty name and build index -1.
    if (!s) return {};
    return {s->name(), s->buildIndex()};
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Runtime::Current().SceneNames().size());
}

int SceneManager::AddSceneLoadedListener(std::function<void(const SceneInfo&)> listener,
                                         Component* owner) {
    return Runtime::Current().AddSceneLoadedListener(std::move(listener), owner);
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    Runtime::Current().RemoveSceneLoadedListener(id);
}

}  // namespace engine
