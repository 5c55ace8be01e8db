#pragma once
// The runtime: one object that owns the scenes, the clock, the settings and every engine
// subsystem. A test creates one and throws it away; the static facades (Time, SceneManager,
// PlayerPrefs, Input, ...) refer to the current one.
//
// One frame, in this order:
//   input sampled -> presses on scene objects -> presses on the UI
//   zero or more fixed steps, each: pending Starts, FixedUpdate, routines waiting for a
//       fixed step, then the trigger pass (enter/stay/exit)
//   pending Starts -> Update -> routines (next-frame and timed waits) -> tweens
//   -> delayed calls (Invoke) -> LateUpdate -> render -> end-of-frame routines
//   -> deferred destroys -> a requested scene load
// The runtime owns that order and the components' own calls; routines, tweens, delayed
// calls, triggers, input and the UI are modules that run at their phase of the frame.

#include <array>
#include <deque>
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

// An engine module that lives as long as its runtime (routines, tweens, the physics world,
// input, the UI event system...). Created on first use by Runtime::Subsystem<T>(); a module
// that runs during the frame registers its phase hooks in its constructor.
class RuntimeSubsystem {
  public:
    virtual ~RuntimeSubsystem() = default;
};

// The moments of a frame at which modules run, in frame order. Hooks of one phase run in
// the order they were added.
enum class FramePhase {
    Input,         // input sampled
    ScenePresses,  // presses on scene objects
    UIPresses,     // presses on the UI
    FixedStep,     // each fixed step, after FixedUpdate: routines waiting for a fixed step
    Triggers,      // each fixed step, last: the trigger pass
    AfterUpdate,   // routines waiting for the next frame, for time or for a condition
    Tweens,        // every tween advances
    DelayedCalls,  // Invoke and InvokeRepeating
    Late,          // after LateUpdate, before rendering
    EndOfFrame,    // after rendering: routines waiting for the end of the frame
};
inline constexpr int kFramePhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;

// Why a component stops for good as far as its routines go.
enum class ComponentStop { Deactivated, Destroyed };

struct RuntimeOptions {
    std::filesystem::path dataPath;  // empty: a fresh temporary folder (tests)
    unsigned seed = 12345;
    std::unique_ptr<Backend> backend;  // empty: a null backend (no input, no picture)
    float frameTime = 1.f / 60;        // used by Step()
};

// What a frame cost on the wall clock, for the budgets (`bricklane autoplay --frame-stats`,
// the benchmarks). Only measured once asked for, so ordinary runs read no clock.
// Wall time is what the player waits; the main thread's CPU time leaves out the moments the
// machine ran something else (and the waits on the disk).
struct FrameCost {
    double gameSeconds = 0;  // the frame without drawing and without a scene load
    double drawSeconds = 0;  // the backend's Render
    double loadSeconds = 0;  // the scene load requested in the frame: build, awake, listeners
    double gameCpuSeconds = 0;
    double loadCpuSeconds = 0;
    bool loadedScene = false;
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
    // From now on every frame is timed and its cost handed to `sink` at its very end (after
    // a scene load it asked for); an empty sink stops the measuring.
    void MeasureFrames(std::function<void(const FrameCost&)> sink) { frameSink_ = std::move(sink); }

    PlayerPrefsStore& prefs() { return *prefs_; }
    DeviceFacts& device() { return device_; }
    Backend& backend() { return *backend_; }
    std::mt19937& random() { return random_; }

    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // Ends the run for good. Asked for in the input phase (a hook that sees the run is over),
    // it ends that frame before any game code of it runs; asked for later in a frame, that
    // frame still finishes. From then on Frame() and Step() do nothing, and the scripted
    // player's steps and waits return at once.
    void RequestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }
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

    // The module of type T when it has been made; nullptr before its first use.
    template <class T>
    T* FindSubsystem() const {
        auto key = std::type_index(typeid(T));
        for (auto& [k, v] : subsystems_)
            if (k == key) return static_cast<T*>(v.get());
        return nullptr;
    }

    // Read-only counts for soak runs: live components (transforms not counted), scene-loaded
    // listeners that still listen, and the modules' hooks on the frame and on component stops.
    int componentCount() const { return static_cast<int>(components_.size()); }
    int sceneListenerCount() const;
    int frameHookCount() const;

    // Modules hook into the frame at their phase. A hook may add hooks (also to its own
    // phase: those run in the same pass).
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void AddInputHook(std::function<void()> hook) {
        AddPhaseHook(FramePhase::Input, std::move(hook));
    }
    void AddLateHook(std::function<void()> hook) {
        AddPhaseHook(FramePhase::Late, std::move(hook));
    }
    // Told when a component's object is deactivated or the component is destroyed.
    void AddComponentStopHook(std::function<void(const Object&, ComponentStop)> hook);

    // --- used by the engine's own classes ---
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& go);
    void OnParentChanged(GameObject& go);
    void OnEnabledChanged(Component& c);
    void ScheduleDestroy(Object& target, float delay);
    void MarkDontDestroyOnLoad(GameObject& go);
    int AddSceneLoadedListener(std::function<void(const SceneInfo&)> f, Component* owner);
    void RemoveSceneLoadedListener(int id);
    Ref<GameObject> FindObject(const std::string& name, const std::string* tag) const;
    std::vector<Scene*> LoadedScenes() const;

  private:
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
    void ForEachLiveStarted(bool Component::*leaves, F&& f);
    void RunPhase(FramePhase phase);
    void StopComponent(Component& c, ComponentStop why);
    void DestroyPhase();
    void SceneLoadPhase();

    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(Component& c);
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
    std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeSubsystem>>> subsystems_;
    // Deques: a hook that adds a hook must not move the one that is running.
    std::array<std::deque<std::function<void()>>, kFramePhaseCount> phaseHooks_;
    std::deque<std::function<void(const Object&, ComponentStop)>> stopHooks_;
    bool quitRequested_ = false;
    bool stopRequested_ = false;
    std::function<void(const FrameCost&)> frameSink_;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
