#pragma once
// A tiny work scene for the machines that tip, pour and level (the dig-filling truck, the
// stones loader, the leveler): the event hub, the sound manager, a camera, a canvas for the
// machines' buttons and a driving controller, plus whatever the test spawns. Machines are
// driven with the controller's own commands, as the drive arrows would; events are recorded
// in the order they are raised.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "tests/game/machines/machines_fixture.h"

namespace machinestest {

class WorkMachineTest : public MachinesTest {
  protected:
    // Builds the scene `sceneName` (the machines' rules depend on it): the common objects,
    // then `spawn`; runs the first frame and lets the loading overlay finish.
    void Build(const std::string& sceneName, std::function<void(engine::Scene&)> spawn) {
        rt().RegisterScene(sceneName, [this, spawn](engine::Scene& s) {
            s.Spawn("EventManager").Add<EventManager>();
            s.Spawn("AudioManager")
                .Add<AudioManager>()
                ->AssignNamedClips(engine::Runtime::Current().Subsystem<engine::AudioSystem>());
            auto cam = s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
            cam.Add<engine::Camera>();
            camera = cam.transform();
            canvas = engine::SpawnCanvas(s, "Canvas").object();
            controller = s.Spawn("VehicleController").Add<VehicleController>();
            controller->Camera = camera;
            spawn(s);
        });
        ASSERT_TRUE(rt().LoadSceneImmediate(sceneName));
        rt().Step();
        Record();
        EventManager::Instance->OnLoadingComplete.Invoke();
    }

    // A control on the canvas (a button doing nothing: the tests call the operations).
    engine::Ref<engine::GameObject> Control(engine::Scene& s, const std::string& name, bool shown) {
        auto control = s.Spawn(name, canvas->transform()).Anchor({0.5f, 0}, {0, 100}, {100, 100});
        control.Panel(engine::Color::white()).Button([] {});
        control.Active(shown);
        return control;
    }

    // A vehicle on the track at `x` with its end point, animated by a FourWheeler with one
    // rocking part (so Idle, Forward and Reverse do something).
    engine::ObjectBuilder SpawnVehicle(engine::Scene& s, const std::string& name, float x,
                                       float endPoint) {
        auto root = s.Spawn(name).At(x, 0);
        root.Add<Vehicle>()->EndPoint = endPoint;
        root.Add<FourWheeler>()->RotationParts = {root.Child("Beacon").transform()};
        return root;
    }

    void Seconds(float seconds) { rt().StepSeconds(seconds); }
    // Drives forward until `arrived` holds or the vehicle has stopped (at most `seconds`).
    void DriveForwardUntil(const std::function<bool()>& arrived, float seconds = 10) {
        controller->MoveForward();
        for (int i = 0; i < static_cast<int>(seconds * 50) && !arrived() && controller->isRight;
             ++i)
            Steps(1);
    }

    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Transform>& o) {
        return o && o->gameObject()->activeSelf();
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }

    engine::Ref<engine::GameObject> canvas;
    std::vector<std::string> events;

  private:
    void Record() {
        EventManager& hub = *EventManager::Instance;
        auto add = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        hub.OnDigFillingComplete.AddListener(add("DigFilled"));
        hub.OnLevelerStart.AddListener(add("LevelerStart"));
        hub.OnLevelerCompleted.AddListener(add("LevelerDone"));
        hub.OnSegmnentCompleted.AddListener(add("Segment"));
    }
};

}  // namespace machinestest
