#pragma once
// A tiny work scene for the components of levels 5 to 7: the event hub, the sound manager
// with short silent clips, a camera, a canvas and a driving controller, plus whatever the
// test spawns, under the level's scene name and in a chosen stage. A scripted player
// presses and drags through the real input path; the tests raise the machines' events on
// the hub themselves, as the machines would.

#include <functional>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene_kit.h"
#include "engine/scripted_player.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/vehicle.h"
#include "tests/game/machines/machines_fixture.h"

namespace levelstest {

class LevelUnitTest : public machinestest::MachinesTest {
  protected:
    // Builds the scene `sceneName` in `stage` (0 Building, 1 House): the common objects,
    // then `spawn`; runs its first frame. The loading overlay has not finished yet.
    void Build(const std::string& sceneName, int stage, std::function<void(engine::Scene&)> spawn) {
        MainMenu::SelectedLevel = stage;
        rt().RegisterScene(sceneName, [this, spawn](engine::Scene& s) {
            s.Spawn("EventManager").Add<EventManager>();
            s.Spawn("AudioManager")
                .Add<AudioManager>()
                ->AssignNamedClips(engine::Runtime::Current().Subsystem<engine::AudioSystem>());
            auto cam = s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
            cam.Add<engine::Camera>();
            camera = cam.transform();
            canvas = engine::SpawnCanvas(s, "Canvas");
            controller = s.Spawn("VehicleController").Add<VehicleController>();
            controller->Camera = camera;
            spawn(s);
        });
        // Where the level goes when it is done.
        rt().RegisterScene("WashScene", [](engine::Scene& s) {
            s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
        });
        ASSERT_TRUE(rt().LoadSceneImmediate(sceneName));
        rt().Step();
        player = std::make_unique<engine::ScriptedPlayer>(rt());
    }
    void FinishLoading() { EventManager::Instance->OnLoadingComplete.Invoke(); }

    // A control on the canvas (a plain button: the tests press what they need themselves).
    engine::ObjectBuilder Control(const std::string& name, bool shown = true) {
        auto control = canvas.Child(name).Anchor({0.5f, 0}, {0, 100}, {100, 100});
        control.Panel(engine::Color::white()).Button([] {});
        control.Active(shown);
        return control;
    }
    // A vehicle on the track at `x`, animated by a FourWheeler with one rocking part.
    engine::ObjectBuilder SpawnVehicle(engine::Scene& s, const std::string& name, float x,
                                       float endPoint) {
        auto root = s.Spawn(name).At(x, 0);
        root.Add<Vehicle>()->EndPoint = endPoint;
        root.Add<FourWheeler>()->RotationParts = {root.Child("Beacon").transform()};
        return root;
    }

    void Seconds(float seconds) { rt().StepSeconds(seconds); }
    static bool Shown(const engine::Ref<engine::GameObject>& o) {
        return o && o->activeInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::Transform>& o) {
        return o && o->gameObject()->activeInHierarchy();
    }
    static float Alpha(const engine::Ref<engine::GameObject>& o) {
        return o->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }

    engine::ObjectBuilder canvas{nullptr};
    std::unique_ptr<engine::ScriptedPlayer> player;
};

}  // namespace levelstest
