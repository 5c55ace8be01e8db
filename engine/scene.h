#pragma once
// Scenes: each is built by a registered builder function that spawns its objects and wires
// their references. Loading a scene replaces the current one at the end of the frame.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class ObjectBuilder;  // engine/scene_kit.h

// Thrown by a scene builder that cannot build its scene; the runtime reports it and keeps
// the scene it had.
class SceneBuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // Creates an active object (under `parent` when given) in this scene, to be built with
    // the scene kit (engine/scene_kit.h).
    ObjectBuilder Spawn(const std::string& name, Ref<Transform> parent = nullptr);
    Ref<GameObject> CreateObject(const std::string& name, Ref<Transform> parent = nullptr);
    // The first object with this name, active or not; empty when there is none.
    Ref<GameObject> FindObject(const std::string& name) const;
    std::vector<Ref<GameObject>> RootObjects() const;
    // Throws SceneBuildError when two active objects share a path (see PathOf).
    void CheckUniquePaths() const;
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

}  // namespace engine
