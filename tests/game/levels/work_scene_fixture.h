#pragma once
// The work scenes' tests: a run of the game (scenetest::SceneTest) opened on one level's work
// scene in one stage, as the fueling scene would load it, with a pretend child who closes
// full-screen ads as they come (the autoplay's reflex). Everything else goes through the
// child's real input.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "engine/camera.h"
#include "engine/playbook.h"
#include "engine/scene_kit.h"
#include "game/core/event_manager.h"
#include "game/core/level_status.h"
#include "game/core/singleton.h"
#include "game/flow/main_menu.h"
#include "tests/support/scene_test.h"

namespace workscenetest {

inline const char* StageName(int stage) {
    return stage == 0 ? "Building" : "House";
}

class WorkSceneTest : public scenetest::SceneTest {
  protected:
    // The level `levelIndex` of `stage` has been chosen, and its work scene opens behind the
    // loading overlay.
    void OpenLevel(const std::string& scene, int stage, int levelIndex) {
        StartRun();
        // Until the washing scene is in the game, a bare one stands in for it: the tests only
        // see that it loads.
        if (!rt().HasScene("WashScene"))
            rt().RegisterScene("WashScene", [](engine::Scene& s) {
                s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
            });
        MainMenu::SelectedLevel = stage;
        Singleton::SelectedLevel = levelIndex;
        child = std::make_unique<engine::Child>(player());
        child->AddReflex([](engine::Child& c) {
            if (c.CanPress("SimAdClose")) c.Tap("SimAdClose");
        });
        EventManager::Instance->OnLoadingComplete.AddListener([this] { ++loadings; });
        Open(scene);
    }
    // Waits for the loading overlay to end; false (and a failure) when it does not.
    bool LoadingDone() {
        return WaitFor([this] { return loadings > 0; }, 5, "the loading overlay to end");
    }

    bool Completed(int stage, int levelIndex) const {
        return SavedProgress().Status(stage).Get(levelIndex);
    }
    bool Reported(const std::string& event) const {
        const auto events = ProgressEvents();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    std::unique_ptr<engine::Child> child;
    int loadings = 0;
};

}  // namespace workscenetest
