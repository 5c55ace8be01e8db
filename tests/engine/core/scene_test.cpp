/*
 * Checks how scenes replace one another: a requested load takes effect at the end of the frame,
 * objects of the old scene die, and objects marked as persistent live on. Keeper plays the
 * persistent manager that tolerates a second copy of itself, and Loader asks for a scene from
 * inside Update. Register puts the same three scenes into each test's runtime. Keeper::instance is
 * static and shared between the tests, so each one clears it before it creates its runtime.
 */
#include "engine/scene_kit.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"

using namespace engine;

namespace {
// Keeps one instance across scene loads, as the game's persistent managers do.
class Keeper : public Component {
  public:
    static Keeper* instance;
    void Awake() override {
        // A later copy removes only its own component, not its object, and returns before touching
        // instance, so the first one stays in charge.
        if (instance) {
            Destroy(Ref<Object>(this));
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        // The discarded copy runs OnDestroy as well. Without this check it would clear the pointer
        // to the survivor.
        if (instance == this) instance = nullptr;
    }
};
Keeper* Keeper::instance = nullptr;

class Loader : public Component {
  public:
    std::string target;
    // An empty target means do nothing, which lets a test use a Loader as an inert component.
    void Update() override {
        if (!target.empty()) SceneManager::LoadScene(target);
    }
};

// Registration order gives the build index, counted from 0: "Splash" is 0, "MainMenu" is 1,
// "Level4.1" is 2. Reordering these calls breaks the index check below.
void Register(Runtime& rt) {
    rt.RegisterScene("Splash", [](Scene& s) {
        s.Spawn("EventManager").Add<Keeper>();
        s.Spawn("Logo");
    });
    rt.RegisterScene("MainMenu", [](Scene& s) {
        s.Spawn("EventManager").Add<Keeper>();  // a copy placed in a later scene
        s.Spawn("PlayButton");
    });
    rt.RegisterScene("Level4.1", [](Scene& s) { s.Spawn("Crusher"); });
}
}  // namespace

TEST(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    Keeper::instance = nullptr;
    Runtime rt;
    Register(rt);
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](const SceneInfo& s) { loaded.push_back(s.name); });
    ASSERT_TRUE(rt.LoadSceneImmediate("Splash"));
    auto logo = GameObject::Find("Logo");
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);

    // Created while "Splash" is active, so the loader belongs to that scene and dies with it after
    // its single request.
    auto loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->target = "mainmenu";  // letter case does not matter
    rt.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu") << "the scene's own name";
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_FALSE(logo);
    EXPECT_FALSE(loader);
    EXPECT_EQ(Keeper::instance, first) << "the first instance survives";
    EXPECT_TRUE(GameObject::Find("PlayButton"));
    rt.Step(1);
    // After another frame the persistent scene still holds one object: the second "EventManager"
    // was not moved there.
    EXPECT_EQ(rt.persistentScene().objects().size(), 1u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "MainMenu"}));
}

TEST(Scenes, ReloadByBuildIndexAndUnknownNames) {
    Keeper::instance = nullptr;
    Runtime rt;
    Register(rt);
    rt.LoadSceneImmediate("Level4.1");
    auto crusher = GameObject::Find("Crusher");
    // Loading the active scene's own index is a real reload: the old "Crusher" dies and a new one
    // is built.
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
    rt.Step(1);
    EXPECT_FALSE(crusher);
    EXPECT_TRUE(GameObject::Find("Crusher"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level4.1");

    // A bad name or index must leave the current scene running and only log, so both requests are
    // made before one step and checked together.
    LogCapture log;
    SceneManager::LoadScene("Level99");
    SceneManager::LoadScene(17);
    rt.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level4.1");
    EXPECT_TRUE(log.Contains("Scene 'Level99' couldn't be loaded"));
    EXPECT_TRUE(log.Contains("build index 17"));
}

TEST(Scenes, ListenerBoundToAComponentGoesAwayWithIt) {
    Keeper::instance = nullptr;
    Runtime rt;
    Register(rt);
    rt.LoadSceneImmediate("Splash");
    int calls = 0;
    auto owner = GameObject::Find("Logo")->AddComponent<Loader>();
    // The owner passed as the second argument ties the listener's life to that component. calls
    // stays 0 even for the load that destroys the owner, so the listener is gone before it could
    // be told.
    SceneManager::AddSceneLoadedListener([&](const SceneInfo&) { ++calls; }, owner.get());
    rt.LoadSceneImmediate("MainMenu");  // the owner dies with Splash
    rt.LoadSceneImmediate("Splash");
    EXPECT_EQ(calls, 0);
}
