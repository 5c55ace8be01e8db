/*
 * Runs the game: owns the scenes and the clock, and takes each frame through a fixed order of
 * phases. A component goes through Awake, OnEnable and a queued Start, with flags that record how
 * far it has come so that nested calls do not repeat a callback. ScheduleDestroy and
 * RequestSceneLoad queue their work for the end of Frame, while LoadSceneImmediate swaps scenes on
 * the spot. Modules join in through phase hooks and stop hooks. User callbacks may change the
 * lists being walked, so the loops here work on copies, moved-out batches or indexes.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "engine/guarded.h"
#include "engine/log.h"

namespace engine {

namespace {
// The runtime that Current() returns. Each constructor saves the one before it and each destructor
// puts that back, so nested runtimes must end in reverse order of creation.
Runtime* g_current = nullptr;

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal would read past the end of a
    // shorter b. The casts matter too: tolower on a negative char is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The backend of a bare runtime (unit tests): no input, no picture, and web addresses go
// nowhere.
class NullBackend : public Backend {
  public:
    void OpenURL(const std::string&) override {}
    const char* Name() const override { return "null"; }
};

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bricklane-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in the string's own buffer, so afterwards
    // pattern holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

// Callbacks may keep making more of the work being done: a Start that adds components that
// need starting, a destroy callback that destroys more. Such work runs in rounds until none
// is left, at most this many in one go; then the rest waits (for the next pass, or for the
// dying scene to free it without callbacks) and one console line says so.
constexpr int kMaxCascadeRounds = 16;

void ReportCascadeCap(const std::string& what) {
    Debug::LogWarning(what + " kept making more of themselves; the rest waits after " +
                          std::to_string(kMaxCascadeRounds) + " rounds",
                      "Runtime");
}

// Visits `go` and its descendants, parents first.
template <class F>
void VisitTree(GameObject& go, F&& f) {
    // Runs before the child list is read, so children that f adds to this object are visited as
    // well.
    f(go);
    auto children = go.transformRef().children();  // copy: callbacks may reparent
    for (Transform* child : children) VisitTree(*child->gameObject().get(), f);
}
}  // namespace

// ---------------------------------------------------------------- construction

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      backend_(std::move(options_.backend)),
      random_(options_.seed),
      frameTime_(options_.frameTime) {
    if (!backend_) backend_ = std::make_unique<NullBackend>();
    if (options_.dataPath.empty()) {
        // Remembered as owned so that the destructor deletes it; a folder given through dataPath
        // is left in place.
        ownedTempFolder_ = MakeTempFolder();
        device_.persistentDataPath = ownedTempFolder_;
    } else {
        device_.persistentDataPath = options_.dataPath;
        std::error_code ec;
        std::filesystem::create_directories(options_.dataPath, ec);
    }
    prefs_ = std::make_unique<PlayerPrefsStore>(device_.persistentDataPath / "playerprefs.json");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    // Objects go first, while hooks, modules, preferences and Current() still work for their last
    // callbacks.
    if (active_) DestroySceneObjects(*active_);
    DestroySceneObjects(*persistent_);
    // Hooks can point into modules, as those of RoutineScheduler capture its this pointer, so they
    // are dropped before the modules are freed.
    for (auto& hooks : phaseHooks_) hooks.clear();
    stopHooks_.clear();
    // Newest first: a module may use the ones that were there before it.
    while (!subsystems_.empty()) subsystems_.pop_back();
    // Comes after the objects and modules are gone, so preferences they set while closing are
    // saved too.
    prefs_->Save();
    g_current = previous_;
    if (!ownedTempFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedTempFolder_, ec);
    }
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no runtime is running");
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

void Runtime::OpenURL(const std::string& url) {
    auto colon = url.find(':');
    std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    bool controlChars = std::any_of(url.begin(), url.end(),
                                    [](unsigned char ch) { return ch < 0x20 || ch == 0x7f; });
    if ((scheme != "http" && scheme != "https" && scheme != "market") || controlChars) {
        Debug::LogWarning("refused to open \"" + url + "\": only http, https and market links",
                          "Application");
        return;
    }
    backend_->OpenURL(url);
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& e : sceneRegistry_) {
        if (e.name == name) {
            // Replacing the builder in place keeps the entry's position, and with it the scene's
            // build index.
            e.builder = std::move(builder);
            return;
        }
    }
    sceneRegistry_.push_back({name, std::move(builder)});
}

bool Runtime::HasScene(const std::string& name) const {
    return std::any_of(sceneRegistry_.begin(), sceneRegistry_.end(),
                       [&](const SceneEntry& e) { return SameNameIgnoringCase(e.name, name); });
}

std::vector<std::string> Runtime::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& e : sceneRegistry_) names.push_back(e.name);
    return names;
}

// Only notes the index; SceneLoadPhase does the loading at the end of the frame. A later request
// replaces an earlier one, but an unknown name logs an error and leaves the earlier one standing.
void Runtime::RequestSceneLoad(const std::string& name) {
    for (size_t i = 0; i < sceneRegistry_.size(); ++i) {
        if (SameNameIgnoringCase(sceneRegistry_[i].name, name)) {
            pendingLoad_ = static_cast<int>(i);
            return;
        }
    }
    Debug::LogError("Scene '" + name + "' couldn't be loaded: no scene of that name is registered",
                    "SceneManager");
}

void Runtime::RequestSceneLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneRegistry_.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                            " couldn't be loaded: there are " +
                            std::to_string(sceneRegistry_.size()) + " scenes",
                        "SceneManager");
        return;
    }
    pendingLoad_ = buildIndex;
}

bool Runtime::LoadSceneImmediate(const std::string& name) {
    // Cleared first so that the test below tells whether this name was found. An earlier request
    // is dropped even if it was not.
    pendingLoad_.reset();
    RequestSceneLoad(name);
    if (!pendingLoad_) return false;
    int index = *pendingLoad_;
    // Cleared again, or SceneLoadPhase would load the same scene a second time.
    pendingLoad_.reset();
    return LoadSceneNow(index);
}

Scene& Runtime::CreationScene() {
    // While a builder runs, new objects belong to the scene being built and not to the one still
    // on screen.
    if (building_) return *building_;
    if (!active_) active_ = std::make_unique<Scene>("Untitled", -1);
    return *active_;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    // The active scene comes before the persistent one, and callers depend on this order:
    // FindObject returns the first match, and the render list breaks ties by it.
    if (active_) out.push_back(active_.get());
    out.push_back(persistent_.get());
    return out;
}

void Runtime::SceneLoadPhase() {
    if (!pendingLoad_) return;
    int index = *pendingLoad_;
    // Cleared before loading, so a request made by an Awake or a scene listener is kept for the
    // next frame.
    pendingLoad_.reset();
    LoadSceneNow(index);
}

bool Runtime::LoadSceneNow(int index) {
    const SceneEntry& entry = sceneRegistry_[static_cast<size_t>(index)];
    // Built beside the current scene, which stays until the new one is complete: a scene
    // that cannot be built leaves the game where it was.
    auto next = std::make_unique<Scene>(entry.name, index);
    // From here until it is reset, attached components are queued in pendingAwake_ instead of
    // waking, because the builder may not have wired their references yet.
    building_ = next.get();
    pendingAwake_.clear();
    std::string failure;
    try {
        entry.builder(*next);
        next->CheckUniquePaths();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    building_ = nullptr;
    if (!failure.empty()) {
        Debug::LogError("scene \"" + entry.name + "\" not built: " + failure, "SceneManager");
        pendingAwake_.clear();
        // Components that were still queued never woke, so DestroyNow gives them neither OnDisable
        // nor OnDestroy.
        DestroySceneObjects(*next);
        return false;
    }
    // active_ still points to the old scene here, so objects made by its last callbacks land in it
    // and are destroyed with it. Only then does the new scene take its place, before any Awake
    // runs.
    if (active_) DestroySceneObjects(*active_);
    active_ = std::move(next);
    // The builder has wired every reference; now the objects wake up, all before any Start.
    auto awaken = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (Component* c : awaken) {
        // Components of inactive objects are left for Activate to wake later. An earlier Awake may
        // also have activated an object and woken its components already, which awakened_ shows.
        if (c->IsDestroying() || !c->gameObject_->activeInHierarchy() || c->awakened_) continue;
        c->awakened_ = true;
        Guarded(c, [c] { c->Awake(); });
        // OnEnable follows directly on the component's own Awake, so it can run before the next
        // component's Awake. Only Start waits until all are awake.
        EnableComponent(*c);
    }
    SceneInfo info{entry.name, index};
    std::erase_if(sceneListeners_,
                  [](const SceneListener& l) { return l.bound && !l.owner->object; });
    // Works on a copy because a listener may add or remove listeners. One removed during the loop
    // is still called this time, and one added waits for the next load.
    auto listeners = sceneListeners_;
    for (auto& l : listeners) {
        // Checked again since an earlier listener may have led to this one's owner being freed.
        if (l.bound && !l.owner->object) continue;
        Guarded("SceneManager", [&] { l.f(info); });
    }
    return true;
}

int Runtime::AddSceneLoadedListener(std::function<void(const SceneInfo&)> f, Component* owner) {
    int id = nextListenerId_++;
    sceneListeners_.push_back(
        {id, std::move(f), owner ? owner->anchor() : nullptr, owner != nullptr});
    return id;
}

void Runtime::RemoveSceneLoadedListener(int id) {
    std::erase_if(sceneListeners_, [id](const SceneListener& l) { return l.id == id; });
}

int Runtime::sceneListenerCount() const {
    return static_cast<int>(std::count_if(
        sceneListeners_.begin(), sceneListeners_.end(),
        [](const SceneListener& l) { return !l.bound || l.owner->object != nullptr; }));
}

int Runtime::frameHookCount() const {
    size_t n = stopHooks_.size();
    for (const auto& hooks : phaseHooks_) n += hooks.size();
    return static_cast<int>(n);
}

Ref<GameObject> Runtime::FindObject(const std::string& name, const std::string* tag) const {
    // "Hud/Home": an object named Home whose parents' names end with Hud.
    bool path = !tag && name.find('/') != std::string::npos;
    for (Scene* s : LoadedScenes()) {
        for (const auto& o : s->objects()) {
            if (!o->activeInHierarchy() || o->IsDestroying()) continue;
            // A given tag is the only test and the name is then ignored. Otherwise a name with a
            // slash is matched as a path, and any other must equal the object's name exactly, case
            // included.
            if (tag ? o->tag == *tag : path ? PathEndsWith(*o, name) : o->name() == name)
                return Ref<GameObject>(o.get());
        }
    }
    return nullptr;
}

void Runtime::MarkDontDestroyOnLoad(GameObject& go) {
    // The whole tree moves, starting from the root, even when go is a child deep inside it.
    GameObject* root = go.transformRef().root()->gameObject().get();
    Scene* from = root->scene_;
    if (from == persistent_.get()) return;
    std::vector<GameObject*> tree;
    VisitTree(*root, [&](GameObject& g) { tree.push_back(&g); });
    for (GameObject* g : tree) {
        Scene* home = g->scene_;
        auto it = std::find_if(home->objects_.begin(), home->objects_.end(),
                               [g](const auto& p) { return p.get() == g; });
        if (it == home->objects_.end()) continue;
        // Only the owning pointer changes lists. The object keeps its address, so raw pointers to
        // it stay good.
        persistent_->objects_.push_back(std::move(*it));
        home->objects_.erase(it);
        g->scene_ = persistent_.get();
    }
}

// ---------------------------------------------------------------- lifecycle

void Runtime::OnComponentAttached(Component& c) {
    // Transforms take no part in the lifecycle: they are not in components_ and get no callbacks.
    if (c.isTransform_) return;
    components_.push_back(&c);
    if (building_ && c.gameObject_->scene_ == building_) {
        pendingAwake_.push_back(&c);
        return;
    }
    // Objects the builder puts in the persistent scene wait for the wiring as well.
    if (building_ && c.gameObject_->scene_ == persistent_.get()) {
        pendingAwake_.push_back(&c);
        return;
    }
    if (!c.gameObject_->activeInHierarchy()) return;  // wakes when first activated
    // Set before the call, so an Awake that switches its own object off and on does not wake the
    // component twice.
    c.awakened_ = true;
    Guarded(&c, [&c] { c.Awake(); });
    EnableComponent(c);
}

void Runtime::EnableComponent(Component& c) {
    // enabledCalled_ is true from OnEnable until the matching OnDisable, which keeps the two in
    // pairs however often the state is reported.
    if (c.enabledCalled_ || !c.awakened_ || !c.isActiveAndEnabled()) return;
    c.enabledCalled_ = true;
    Guarded(&c, [&c] { c.OnEnable(); });
    // Tested after OnEnable, which may have destroyed the component. startQueued_ prevents a
    // second entry when a component is switched off and on before its Start.
    if (!c.started_ && !c.startQueued_ && !c.IsDestroying()) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Runtime::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    Guarded(&c, [&c] { c.OnDisable(); });
}

void Runtime::OnEnabledChanged(Component& c) {
    if (c.isTransform_) return;
    if (c.enabled_)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void Runtime::OnParentChanged(GameObject& go) {
    // An object moved under a parent of another scene now belongs to that scene.
    Transform* parent = go.transform_->parent_;
    // Without a parent the object stays in the scene it is in.
    Scene* target = parent ? parent->gameObject_->scene_ : go.scene_;
    if (target != go.scene_) {
        std::vector<GameObject*> tree;
        VisitTree(go, [&](GameObject& g) { tree.push_back(&g); });
        for (GameObject* g : tree) {
            auto& from = g->scene_->objects_;
            auto it =
                std::find_if(from.begin(), from.end(), [g](const auto& p) { return p.get() == g; });
            if (it == from.end()) continue;
            target->objects_.push_back(std::move(*it));
            from.erase(it);
            g->scene_ = target;
        }
    }
    // The new parent may be active where the old one was not, or the reverse.
    OnActiveChanged(go);
}

void Runtime::OnActiveChanged(GameObject& go) {
    Transform* parent = go.transform_->parent_;
    bool parentActive = !parent || parent->gameObject_->activeInHierarchy_;
    // An object that is on under an inactive parent counts as inactive, so switching its own flag
    // changes nothing in the hierarchy and no callbacks run.
    bool nowActive = go.activeSelf_ && parentActive;
    if (nowActive == go.activeInHierarchy_) return;
    if (nowActive)
        Activate(go);
    else
        Deactivate(go);
}

void Runtime::Activate(GameObject& go) {
    go.activeInHierarchy_ = true;
    // During a build only the flags are set; LoadSceneNow wakes the queued components afterwards.
    bool building = building_ && (go.scene_ == building_ || go.scene_ == persistent_.get());
    if (!building) {
        // Copy: OnEnable may add components.
        std::vector<Component*> comps;
        for (auto& c : go.components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->isTransform_ || c->IsDestroying()) continue;
            if (!c->awakened_) {
                c->awakened_ = true;
                Guarded(c, [c] { c->Awake(); });
            }
            EnableComponent(*c);
        }
    }
    auto children = go.transform_->children_;
    for (Transform* child : children) {
        GameObject& cg = *child->gameObject_;
        // Children switched off themselves stay off with all below them. One that a callback above
        // has already activated is not done twice.
        if (cg.activeSelf_ && !cg.activeInHierarchy_) Activate(cg);
    }
}

void Runtime::Deactivate(GameObject& go) {
    go.activeInHierarchy_ = false;
    std::vector<Component*> comps;
    for (auto& c : go.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->isTransform_) continue;
        DisableComponent(*c);
        // Called for disabled components too, since their routines may still be running.
        StopComponent(*c, ComponentStop::Deactivated);
    }
    auto children = go.transform_->children_;
    for (Transform* child : children) {
        GameObject& cg = *child->gameObject_;
        if (cg.activeInHierarchy_) Deactivate(cg);
    }
}

// ---------------------------------------------------------------- destruction

void Runtime::ScheduleDestroy(Object& target, float delay) {
    if (target.IsDestroying()) return;
    if (auto* c = dynamic_cast<Component*>(&target); c && c->isTransform_) {
        Debug::LogError("a Transform cannot be destroyed; destroy its object instead", c->name());
        return;
    }
    // Without a delay the target counts as destroyed at once, though its callbacks and freeing
    // wait for DestroyPhase. With one it lives on normally: a delay of 2 asked at time 10 falls
    // due at 12.
    if (delay <= 0) MarkDestroying(target);
    destroyQueue_.push_back({target.anchor(), time_.time + std::max(0.f, delay)});
}

void Runtime::DestroyPhase() {
    // Destroy callbacks may destroy more; repeat until nothing due is left.
    for (int round = 0;; ++round) {
        std::vector<Object*> due;
        std::unordered_set<Object*> seen;
        std::vector<DestroyRecord> later;
        for (auto& r : destroyQueue_) {
            Object* o = r.target->object;
            // The object has already been freed, perhaps together with its parent, so the record
            // is dropped.
            if (!o) continue;
            if (o->destroying_ || r.at <= time_.time) {
                // An object may have several records, say a delayed destroy followed by an
                // immediate one; seen lets it into the batch once.
                if (seen.insert(o).second) due.push_back(o);
            } else {
                later.push_back(r);
            }
        }
        if (!due.empty() && round == kMaxCascadeRounds) {
            ReportCascadeCap("Destroy callbacks");
            // destroyQueue_ has not been replaced yet, so the records of this round are all still
            // in it.
            return;  // the rest goes at the end of the next frame
        }
        destroyQueue_ = std::move(later);
        if (due.empty()) return;
        // Mark the whole batch first so handles agree, then run callbacks, then free.
        for (Object* o : due) MarkDestroying(*o);
        for (Object* o : due) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                VisitTree(*go, [this](GameObject& g) {
                    std::vector<Component*> comps;
                    for (auto& c : g.components_) comps.push_back(c.get());
                    for (Component* c : comps) DestroyNow(*c);
                });
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyNow(*c);
            }
        }
        // These lists hold raw pointers, so dying components must leave them before the memory is
        // freed below.
        std::erase_if(components_, [](Component* c) { return c->destroying_; });
        std::erase_if(pendingStarts_, [](Component* c) { return c->destroying_; });
        for (Object* o : due) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // A parent destroyed in the same batch frees its children with it.
                bool parentGoes = false;
                // Looks at every ancestor, not just the direct parent: if a grandparent is in the
                // batch, this object may already be freed when its tree goes.
                for (Transform* p = go->transform_->parent_; p; p = p->parent_)
                    if (seen.contains(p->gameObject_)) parentGoes = true;
                if (!parentGoes) FreeGameObject(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject* owner = c->gameObject_;
                bool ownerGoes = false;
                // Starts at the owner itself, since a component is freed along with its object.
                for (Transform* p = owner->transform_; p; p = p->parent_)
                    if (seen.contains(p->gameObject_)) ownerGoes = true;
                if (!ownerGoes)
                    std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
            }
        }
    }
}

void Runtime::MarkDestroying(Object& target) {
    target.destroying_ = true;
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        // Descendants and their components are marked too, so a handle to a child agrees with one
        // to its parent.
        VisitTree(*go, [](GameObject& g) {
            g.destroying_ = true;
            for (auto& c : g.components_) c->destroying_ = true;
        });
    }
}

// Runs a dying component's last callbacks; its routines and delayed calls end.
void Runtime::DestroyNow(Component& c) {
    if (c.isTransform_) return;
    c.destroying_ = true;
    if (c.enabledCalled_) {
        // Both flags are cleared before their callbacks. A component can be reached twice, once by
        // its own record and once by its object's, and must not get OnDisable or OnDestroy again.
        c.enabledCalled_ = false;
        Guarded(&c, [&c] { c.OnDisable(); });
    }
    StopComponent(c, ComponentStop::Destroyed);
    if (c.awakened_) {
        // A component that never woke gets no OnDestroy.
        c.awakened_ = false;
        Guarded(&c, [&c] { c.OnDestroy(); });
    }
}

void Runtime::FreeGameObject(GameObject& go) {
    // Detached first, so the surviving parent keeps no pointer to a freed child.
    go.transform_->DetachFromParent();
    std::vector<GameObject*> tree;
    VisitTree(go, [&](GameObject& g) { tree.push_back(&g); });
    std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        std::erase_if(s->objects_, [&](const auto& p) { return doomed.contains(p.get()); });
    }
}

void Runtime::DestroySceneObjects(Scene& scene) {
    // Last callbacks may create objects in the dying scene; those go too.
    for (int round = 0; !scene.objects_.empty(); ++round) {
        bool lastCallbacks = round < kMaxCascadeRounds;
        if (!lastCallbacks) ReportCascadeCap("Destroy callbacks of a closing scene");
        // Taken out of the scene, so what is left in scene.objects_ after the callbacks is what
        // they created; the next round handles it.
        auto dying = std::move(scene.objects_);
        scene.objects_.clear();
        for (auto& o : dying) {
            // Objects of another scene parented under these are detached so they survive.
            for (Transform* child : std::vector<Transform*>(o->transform_->children_))
                if (child->gameObject_->scene_ != &scene) child->DetachFromParent();
            o->destroying_ = true;
            for (auto& c : o->components_) c->destroying_ = true;
        }
        if (lastCallbacks) {
            for (auto& o : dying) {
                std::vector<Component*> comps;
                for (auto& c : o->components_) comps.push_back(c.get());
                for (Component* c : comps) DestroyNow(*c);
            }
        }
        std::erase_if(components_, [](Component* c) { return c->destroying_; });
        std::erase_if(pendingStarts_, [](Component* c) { return c->destroying_; });
        for (auto& o : dying) {
            Transform* p = o->transform_->parent_;
            // A parent in another scene outlives this object and must forget it.
            if (p && p->gameObject_->scene_ != &scene) o->transform_->DetachFromParent();
        }
        // Children hold pointers to parents in the same batch: unlink before freeing.
        for (auto& o : dying) {
            o->transform_->parent_ = nullptr;
            o->transform_->children_.clear();
        }
        dying.clear();
        // This last batch was freed without OnDisable, OnDestroy or stop hooks, so the loop ends
        // here.
        if (!lastCallbacks) return;
    }
}

// ---------------------------------------------------------------- module hooks

void Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    phaseHooks_[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Runtime::AddComponentStopHook(std::function<void(const Object&, ComponentStop)> hook) {
    stopHooks_.push_back(std::move(hook));
}

void Runtime::RunPhase(FramePhase phase) {
    auto& hooks = phaseHooks_[static_cast<size_t>(phase)];
    for (size_t i = 0; i < hooks.size(); ++i) {
        hooks[i]();
        // A stop asked for during input skips the remaining input hooks; Frame then returns before
        // any game code of that frame.
        if (phase == FramePhase::Input && stopRequested_) return;
    }
}

void Runtime::StopComponent(Component& c, ComponentStop why) {
    for (size_t i = 0; i < stopHooks_.size(); ++i) stopHooks_[i](c, why);
}

// ---------------------------------------------------------------- the frame

// By index up to the count at the start: components added by the callbacks wait for the next
// pass, and none leaves the list before the end of the frame.
template <class F>
void Runtime::ForEachLiveStarted(bool Component::*leaves, F&& f) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        // leaves selects the flag that takes a component out of this particular pass, so it can
        // skip Update and still get FixedUpdate.
        if (c->*leaves || c->destroying_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        Guarded(c, [&] { f(*c); });
    }
}

// Components made since the last step start first: their first FixedUpdate and their first
// trigger message come after their Start, also when a slow frame runs several steps.
void Runtime::FixedStepPhase() {
    StartPhase();
    // Set after the Starts and held through the FixedStep and Triggers hooks, so those count as
    // part of the step but the Starts do not.
    time_.inFixedTimeStep = true;
    ++time_.fixedStepCount;
    time_.fixedTime += Time::fixedDeltaTime;
    ForEachLiveStarted(&Component::leavesFixedUpdate_, [](Component& c) { c.FixedUpdate(); });
    RunPhase(FramePhase::FixedStep);
    RunPhase(FramePhase::Triggers);
    time_.inFixedTimeStep = false;
}

void Runtime::StartPhase() {
    for (int round = 0; !pendingStarts_.empty(); ++round) {
        if (round == kMaxCascadeRounds) {
            ReportCascadeCap("Starts that add components");
            return;  // the rest start at the next fixed step or Update
        }
        // Components enabled by a Start go into the emptied member and start in the next round of
        // this same call.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Component* c : batch) {
            // Cleared even if the component is skipped below: one that is disabled now can be
            // queued again by its next EnableComponent.
            c->startQueued_ = false;
            if (c->destroying_ || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            Guarded(c, [c] { c->Start(); });
        }
    }
}

namespace {
// Laps of one frame on the wall clock and on the main thread's CPU clock; reads no clock
// when the frames are not measured.
class FrameWatch {
  public:
    explicit FrameWatch(bool on) : on_(on) {
        // Sets the starting point of both clocks; the laps this call returns mean nothing and are
        // dropped.
        if (on_) Lap();
    }
    struct Laps {
        double wall = 0, cpu = 0;
    };
    Laps Lap() {
        if (!on_) return {};
        const auto wall = std::chrono::steady_clock::now();
        timespec cpu{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        const double cpuSeconds = static_cast<double>(cpu.tv_sec) + cpu.tv_nsec * 1e-9;
        Laps laps{std::chrono::duration<double>(wall - wall_).count(), cpuSeconds - cpu_};
        wall_ = wall;
        cpu_ = cpuSeconds;
        return laps;
    }

  private:
    bool on_;
    std::chrono::steady_clock::time_point wall_;
    double cpu_ = 0;
};
}  // namespace

void Runtime::Frame(float unscaledDeltaTime) {
    if (stopRequested_) return;
    FrameWatch watch(static_cast<bool>(frameSink_));
    float dt = std::max(0.f, unscaledDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // Game time is capped and scaled, real time is neither. With a cap of 0.1 and a timeScale of
    // 0.5, a frame of 0.3 s adds 0.3 to unscaledTime but 0.05 to time.
    time_.deltaTime = std::min(dt, Time::maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    backend_->PollInput(*this);
    RunPhase(FramePhase::Input);
    if (stopRequested_) return;
    RunPhase(FramePhase::ScenePresses);
    RunPhase(FramePhase::UIPresses);

    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    const double step = Time::fixedDeltaTime;
    // With a step of 0.02 and 0.05 saved up, two steps run and 0.01 is carried over. The small
    // allowance lets a sum that rounding left just short of a step still count.
    while (time_.fixedAccumulator + 1e-9 >= step) {
        time_.fixedAccumulator -= step;
        // Steps beyond the limit are taken off the accumulator without being run, so a slow frame
        // loses that time and does not burden the next ones.
        if (steps < Time::maxFixedStepsPerFrame) {
            FixedStepPhase();
            ++steps;
        }
    }
    // The allowance above can leave a tiny negative remainder.
    if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;

    // Also needed after the fixed steps: a frame may have none, and a step may have added
    // components, which should start before their first Update.
    StartPhase();
    ForEachLiveStarted(&Component::leavesUpdate_, [](Component& c) { c.Update(); });
    RunPhase(FramePhase::AfterUpdate);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::DelayedCalls);
    ForEachLiveStarted(&Component::leavesLateUpdate_, [](Component& c) { c.LateUpdate(); });
    RunPhase(FramePhase::Late);
    FrameCost cost;
    // Covers everything since the watch was made: input, fixed steps and updates. Drawing is timed
    // apart, and the end of the frame is added to this lap as game time.
    const FrameWatch::Laps update = watch.Lap();
    backend_->Render(*this);
    cost.drawSeconds = watch.Lap().wall;
    RunPhase(FramePhase::EndOfFrame);
    // Follows the EndOfFrame hooks, so objects destroyed during the frame are still in memory for
    // them.
    DestroyPhase();
    const FrameWatch::Laps end = watch.Lap();
    cost.gameSeconds = update.wall + end.wall;
    cost.gameCpuSeconds = update.cpu + end.cpu;
    // Read before SceneLoadPhase clears the request. It tells that a load was tried, not that it
    // succeeded.
    cost.loadedScene = pendingLoad_.has_value();
    SceneLoadPhase();
    const FrameWatch::Laps load = watch.Lap();
    cost.loadSeconds = load.wall;
    cost.loadCpuSeconds = load.cpu;
    if (frameSink_) frameSink_(cost);
}

void Runtime::Step(int frames) {
    for (int i = 0; i < frames && !stopRequested_; ++i) Frame(frameTime_);
}

void Runtime::StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.25 s at 0.1 s a frame takes 3. The small subtraction keeps a
    // quotient like 60.00001 at 60 frames, not 61.
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4));
    Step(std::max(frames, 0));
}

}  // namespace engine
