#pragma once
// A tiny work scene for the components of levels 5 to 7: the machines' work scene (the event
// hub, the sound manager with short silent clips, a camera, a canvas and a driving
// controller, the loading overlay finished) under the level's scene name and in a chosen
// stage, with the washing scene to go to, and a scripted player that presses and drags
// through the real input path. The tests raise the machines' events on the hub themselves,
// as the machines would.

#include <functional>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/scripted_player.h"
#include "engine/sprite_renderer.h"
#include "game/flow/main_menu.h"
#include "tests/game/machines/work_machine_fixture.h"

namespace levelstest {

class LevelUnitTest : public machinestest::WorkMachineTest {
  protected:
    // Builds the scene `sceneName` in `stage` (0 Building, 1 House) and runs its first frame.
    void Build(const std::string& sceneName, int stage, std::function<void(engine::Scene&)> spawn) {
        MainMenu::SelectedLevel = stage;
        rt().RegisterScene("WashScene", [](engine::Scene& s) {
            s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
        });
        WorkMachineTest::Build(sceneName, std::move(spawn));
        player = std::make_unique<engine::ScriptedPlayer>(rt());
    }

    static float Alpha(const engine::Ref<engine::GameObject>& o) {
        return o->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    std::unique_ptr<engine::ScriptedPlayer> player;
};

}  // namespace levelstest
