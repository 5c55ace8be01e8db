#pragma once
// Scenes: each is built by a registered builder function that spawns its objects and wires
// their references. Loading a scene replaces the current one at the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class ObjectBuilder;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // Creates an active object (under `parent` when given) in this scene.
    ObjectBuilder Spawn(const std::string& name, Ref<Transform> parent = nullptr);
    Ref<GameObject> CreateObject(const std::string& name, Ref<Transform> parent = nullptr);
    // The first object with this name, active or not; empty when there is none.
    Ref<GameObject> FindObject(const std::string& name) const;
    std::vector<Ref<GameObject>> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  private:
    friend class Runtime;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// What the game may know about a scene.
struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
  public:
    // Asks for `name` (letter case ignored) to replace the current scene at the end of the frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static SceneInfo GetActiveScene();
    static int sceneCountInBuildSettings();
    // Called after a scene is loaded and its objects are awake, with the scene's own name.
    // A listener bound to `owner` goes away with it.
    static int AddSceneLoadedListener(std::function<void(const SceneInfo&)> listener,
                                      Component* owner = nullptr);
    static void RemoveSceneLoadedListener(int id);
};

// Fluent helper for scene builders:
//   auto pump = scene.Spawn("PetrolPump").At(4.2f, -0.8f).Scale(1.2f);
class ObjectBuilder {
  public:
    explicit ObjectBuilder(Ref<GameObject> object) : object_(std::move(object)) {}
    ObjectBuilder& At(float x, float y, float z = 0);       // local position
    ObjectBuilder& AtWorld(float x, float y, float z = 0);  // world position
    ObjectBuilder& Rotation(float zDegrees);                // local z rotation
    ObjectBuilder& Scale(float uniform);
    ObjectBuilder& Scale(float x, float y, float z = 1);
    ObjectBuilder& Tag(const std::string& tag);
    ObjectBuilder& Layer(int layer);
    ObjectBuilder& Active(bool active);
    template <class T>
    Ref<T> Add() {
        return object_->AddComponent<T>();
    }
    // Adds a component and lets the builder set its fields in place.
    template <class T, class F>
    ObjectBuilder& With(F&& setup) {
        auto c = object_->AddComponent<T>();
        setup(*c);
        return *this;
    }
    Ref<GameObject> object() const { return object_; }
    Ref<Transform> transform() const { return object_->transform(); }
    operator Ref<GameObject>() const { return object_; }              // NOLINT
    operator Ref<Transform>() const { return object_->transform(); }  // NOLINT

  private:
    Ref<GameObject> object_;
};

}  // namespace engine
