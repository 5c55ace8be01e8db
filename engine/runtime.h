#pragma once
// The runtime: one object that owns the scenes, the clock, the settings and every engine
// subsystem. A test creates one and throws it away; the static facades (Time, SceneManager,
// PlayerPrefs, Input, ...) refer to the current one.
//
// One frame, in this order:
//   input sampled
//   zero or more fixed steps, each: FixedUpdate, routines waiting for a fixed step,
//       then the trigger pass (enter/stay/exit)
//   pending Starts -> Update -> routines (next-frame and timed waits) -> tweens
//   -> delayed calls (Invoke) -> LateUpdate -> render -> end-of-frame routines
//   -> deferred destroys -> a requested scene load

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/application.h"
#include "engine/backend.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {

class TweenManager;
struct RoutineState;

// An engine module that lives as long as its runtime (the physics world, input, the UI
// event system...). Created on first use by Runtime::Subsystem<T>(); a module that needs
// frame hooks registers them in its constructor.
class RuntimeSubsystem {
  public:
    virtual ~RuntimeSubsystem() = default;
};

struct RuntimeOptions {
    std::filesystem::path dataPath;  // empty: a fresh temporary folder (tests)
    unsigned seed = 12345;
    std::unique_ptr<Backend> backend;  // empty: headless
    float frameTime = 1.f / 60;        // used by Step()
};

class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; throws when there is none.
    static Runtime& Current();
    static bool HasCurrent();

    // Scenes, in build order.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Loads a scene right now (start-up, tests). Returns false for an unknown name or a scene
    // whose builder failed (the current scene then stays).
    bool LoadSceneImmediate(const std::string& name);
    void RequestSceneLoad(const std::string& name);
    void RequestSceneLoad(int buildIndex);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    // The scene new objects go into: the one being built, else the active one.
    Scene& CreationScene();

    // The clock.
    void Frame(float unscaledDeltaTime);
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    float frameTime() const { return frameTime_; }
    TimeState& time() { return time_; }

    PlayerPrefsStore& prefs() { return *prefs_; }
    DeviceFacts& device() { return device_; }
    Backend& backend() { return *backend_; }
    TweenManager& tweens() { return *tweens_; }
    std::mt19937& random() { return random_; }

    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // Addresses refused or opened, for tests and the headless backend.
    void OpenURL(const std::string& url);

    // The runtime's one instance of an engine module, created on first use with
    // `T(Runtime&)`.
    template <class T>
    T& Subsystem() {
        auto key = std::type_index(typeid(T));
        for (auto& [k, v] : subsystems_)
            if (k == key) return static_cast<T&>(*v);
        subsystems_.emplace_back(key, std::make_unique<T>(*this));
        return static_cast<T&>(*subsystems_.back().second);
    }

    // Engine subsystems hook into the frame: after input is sampled, at the end of each
    // fixed step (the trigger pass), and after LateUpdate before rendering.
    void AddInputHook(std::function<void()> hook) { inputHooks_.push_back(std::move(hook)); }
    void AddFixedStepHook(std::function<void()> hook);
    void AddLateHook(std::function<void()> hook) { lateHooks_.push_back(std::move(hook)); }

    // --- used by the engine's own classes ---
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& go);
    void OnParentChanged(GameObject& go);
    void OnEnabledChanged(Component& c);
    void ScheduleDestroy(Object& target, float delay);
    void MarkDontDestroyOnLoad(GameObject& go);
    Coroutine StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Coroutine& c);
    void StopRoutinesOf(const Component& owner);
    void AddInvoke(Component& owner, std::string name, std::function<void()> call, float delay,
                   float repeat);
    void CancelInvokes(const Component& owner, const std::string* name);
    bool HasInvoke(const Component& owner, const std::string* name) const;
    int AddSceneLoadedListener(std::function<void(const SceneInfo&)> f, Component* owner);
    void RemoveSceneLoadedListener(int id);
    Ref<GameObject> FindObject(const std::string& name, const std::string* tag) const;
    std::vector<Scene*> LoadedScenes() const;

  private:
    struct InvokeRecord;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct SceneListener {
        int id;
        std::function<void(const SceneInfo&)> f;
        std::shared_ptr<Anchor> owner;  // empty: bound to nothing
        bool bound;
    };

    void FixedStepPhase();
    void StartPhase();
    template <class F>
    void ForEachLiveStarted(F&& f);
    void RunRoutines(WaitKind phase);
    void Resume(const std::shared_ptr<RoutineState>& r);
    void RunInvokes();
    void EndOfFramePhase();
    void DestroyPhase();
    void SceneLoadPhase();

    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(Object& target);
    void MarkDestroying(Object& target);
    void DestroyObjectTree(GameObject& go);
    void FreeGameObject(GameObject& go);
    bool LoadSceneNow(int index);  // false: the scene could not be built
    void DestroySceneObjects(Scene& scene);

    RuntimeOptions options_;
    std::unique_ptr<Backend> backend_;
    std::filesystem::path ownedTempFolder_;
    DeviceFacts device_;
    std::unique_ptr<PlayerPrefsStore> prefs_;
    std::unique_ptr<TweenManager> tweens_;
    std::mt19937 random_;
    TimeState time_;
    float frameTime_;

    std::vector<SceneEntry> sceneRegistry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::optional<int> pendingLoad_;
    std::vector<SceneListener> sceneListeners_;
    int nextListenerId_ = 1;

    std::vector<Component*> components_;  // every live component, in creation order
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingAwake_;  // components created while a scene is built
    struct DestroyRecord {
        std::shared_ptr<Anchor> target;
        double at;
    };
    std::vector<DestroyRecord> destroyQueue_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<InvokeRecord>> invokes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeSubsystem>>> subsystems_;
    std::vector<std::function<void()>> inputHooks_;
    std::vector<std::function<void()>> fixedStepHooks_;
    std::vector<std::function<void()>> lateHooks_;
    long long phaseCounter_ = 0;  // counts fixed-step and end-of-frame routine passes
    long long phaseStamp_ = 0;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
