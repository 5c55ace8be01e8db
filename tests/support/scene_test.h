#pragma once
// SceneTest: the one fixture of every scene test. Each test gets a fresh run of the game on
// a headless runtime, set up as the game sets itself up (app::SetUpRuntime: clips, sprites,
// every registered scene, the simulated outside world reading services.json from a fresh
// data folder), with the game's persistent objects spawned as the first scene spawns them
// and the ad package started as the splash starts it. The simulated ads are quick (close
// button after 0.5 s, reward after 1 s) unless a test sets `serviceConfig` before Open().
//
//   class FuelingTest : public scenetest::SceneTest {};
//   TEST_F(FuelingTest, FourPressesFillTheTank) {
//       Open("Fueling");
//       ASSERT_TRUE(WaitFor([&] { return IsShown("PumpIndicator"); }, 10, "the pump hint"));
//       ASSERT_TRUE(Drag("petrolPumpPipe", "FuelInlet", 1));
//       for (int i = 0; i < 4; ++i) {
//           ASSERT_TRUE(Tap("PetrolPump"));
//           player().Wait(2.5f);
//       }
//       EXPECT_TRUE(SavedProgress().FuelingStatus);
//   }
//
// Everything a test does to the scene goes through the scripted player (real input); what
// it reads is what a child or a tester would see: objects shown, texts, the save file, the
// analytics files, the console.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scripted_player.h"
#include "game/core/level_status.h"
#include "services/device/sim_config.h"
#include "tests/support/scratch_folder.h"

namespace backends {
class HeadlessBackend;
}

namespace scenetest {

class SceneTest : public ::testing::Test {
  protected:
    SceneTest();
    ~SceneTest() override;

    // How the simulated outside world behaves in this test (written to services.json when
    // the run starts): quick, always-filled ads and no app-open ad at start-up.
    services::SimConfig serviceConfig;
    // Whether the run starts the ad package as the splash does (the ad test bench, opened
    // on its own, starts it itself).
    bool startAdPackage = true;

    // Starts the run if it has not started, then loads `scene` as the game does (at the end
    // of a frame) and plays two frames, so its objects have woken and started. Fails the test
    // when the scene is unknown or its build fails.
    void Open(const std::string& scene);
    // Starts the run: the runtime, the persistent objects, the ad package. Open() calls it.
    void StartRun();
    bool started() const { return runtime_ != nullptr; }

    // The active object with this name or path ("Hud/Home"); fails the test when there is
    // none. With T, its component of that type (or a failure).
    template <class T = engine::GameObject>
    engine::Ref<T> Find(const std::string& name) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Find(name);
        EXPECT_TRUE(object) << "no active object named \"" << name << "\" in " << ActiveSceneName();
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return object;
        } else {
            if (!object) return nullptr;
            auto component = object->GetComponent<T>();
            EXPECT_TRUE(component) << "\"" << name << "\" has no component of the asked type";
            return component;
        }
    }
    // Whether an active object with this name or path exists (no failure when not).
    static bool IsShown(const std::string& name);
    std::string ActiveSceneName() const;

    // Real input through the scripted player; each returns false (and fails the test) when
    // its step cannot be played, e.g. when no active object has the name.
    bool Tap(const std::string& name);
    bool Hold(const std::string& name, float seconds);
    bool Drag(const std::string& from, const std::string& to, float seconds);
    bool Back();
    // Steps frames until `predicate` holds; false (and a test failure saying what was waited
    // for) after `seconds` of game time.
    bool WaitFor(const std::function<bool()>& predicate, float seconds, const std::string& what);
    bool WaitForScene(const std::string& scene, float seconds);

    // The progress record as Progress_0.pso holds it now (the initial record when the file
    // does not exist).
    LevelStatus SavedProgress() const;
    // Every call the game made to the analytics services so far, in order, as
    // "service Call {args}" (waits for the services' own threads first).
    std::vector<std::string> AnalyticsCalls() const;
    // Every record the game sent to one analytics service ("appmetrica", "gameanalytics",
    // "firebase", "adjust"), one JSON line each: {"service":...,"call":...,"args":{...}}.
    std::vector<std::string> AnalyticsLines(const std::string& service) const;
    // The progress events so far, in order, as "SelectionName/LevelName/levelstatus".
    std::vector<std::string> ProgressEvents() const;

    engine::Runtime& rt() const { return *runtime_; }
    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    backends::HeadlessBackend& backend() const { return *backend_; }

    engine::ScriptedPlayer& player() { return *player_; }
    engine::LogCapture console;

  private:
    testsupport::ScratchFolder folder_{"scene"};  // first in, last out: after the runtime
    std::unique_ptr<engine::Runtime> runtime_;
    backends::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::ScriptedPlayer> player_;
};

}  // namespace scenetest
