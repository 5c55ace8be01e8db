#pragma once
// A headless runtime set up as the game sets it up, with the yard loaded, and the few
// helpers the yard tests share: finding the driving ground's pieces, counting the segment
// events, and reading colours of drawn frames.

#include <gtest/gtest.h>

#include <string>

#include "app/game_setup.h"
#include "app/yard/yard_ground.h"
#include "app/yard/yard_scene.h"
#include "backends/headless/headless_backend.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/scripted_player.h"
#include "game/core/event_manager.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"
#include "tests/support/scene_test.h"

namespace apptest {

inline engine::RuntimeOptions HeadlessOptions(backends::HeadlessBackend*& backend) {
    engine::RuntimeOptions options;
    auto owned = std::make_unique<backends::HeadlessBackend>();
    backend = owned.get();
    options.backend = std::move(owned);
    return options;
}

// The yard opened in a run of the game, as `bricklane --scene Yard` opens it: no splash
// before it, so the ad package stays idle.
class YardTest : public scenetest::SceneTest {
  protected:
    void SetUp() override {
        startAdPackage = false;
        Open(app::yard::kSceneName);
        ASSERT_TRUE(EventManager::Instance);
        // Listening only: the count of what the controller raised.
        EventManager::Instance->OnSegmnentCompleted.AddListener([this] { ++segmentEvents; });
    }

    engine::Ref<app::yard::YardGround> Ground() {
        return Find<app::yard::YardGround>("YardGround");
    }
    engine::Ref<VehicleController> Controller() {
        return Find<VehicleController>("VehicleController");
    }
    engine::Ref<engine::Transform> Driven() { return Controller()->Vehicle; }
    float DrivenX() { return Driven()->position().x; }
    float EndPoint() { return Driven()->GetComponent<Vehicle>()->EndPoint; }
    engine::Ref<engine::Transform> Camera() { return Find("Main Camera")->transform(); }

    // Through the garage button and the vehicle's card.
    void PickVehicle(int index) {
        ASSERT_TRUE(Tap("OpenPicker"));
        ASSERT_TRUE(Tap("Pick" + std::to_string(index)));
    }
    // Holds the forward arrow until the segment event has come (or fails after `seconds`).
    bool DriveOut(float seconds = 12) {
        int before = segmentEvents;
        if (!player().Press(engine::ScriptTarget::Named("Right"))) return false;
        bool out = WaitFor([&] { return segmentEvents > before; }, seconds, "the segment event");
        return out;
    }

    void Play(const std::string& script) {
        engine::ScriptError e = engine::RunScript(script, player());
        ASSERT_TRUE(e.ok()) << e.Text();
    }

    int segmentEvents = 0;
};

struct Pixel {
    int x = 0, y = 0;  // from the top-left corner, as pictures count
};

// Where a world point is drawn in a picture of the current screen.
inline Pixel PixelOfWorld(engine::Vector2 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {static_cast<int>(s.x), engine::Screen::height() - 1 - static_cast<int>(s.y)};
}

inline Pixel PixelOfScreen(engine::Vector2 screen) {
    return {static_cast<int>(screen.x), engine::Screen::height() - 1 - static_cast<int>(screen.y)};
}

// Rough colour families of the yard's palette, wide enough for shading and outlines nearby.
inline bool Reddish(backends::CapturedFrame::Pixel p) {
    return p.r > 170 && p.g < 110 && p.b < 110;
}
inline bool Greenish(backends::CapturedFrame::Pixel p) {
    return p.g > 150 && p.g > p.r + 40 && p.g > p.b + 40;
}
inline bool Yellowish(backends::CapturedFrame::Pixel p) {
    return p.r > 200 && p.g > 150 && p.b < 110;
}
inline bool Orangeish(backends::CapturedFrame::Pixel p) {
    return p.r > 200 && p.g > 90 && p.g < 175 && p.b < 90;
}
inline bool Brownish(backends::CapturedFrame::Pixel p) {
    return p.r > p.g && p.g > p.b && p.r > 120 && p.b < 120;
}
inline bool SkyBlue(backends::CapturedFrame::Pixel p) {
    return p.b > 200 && p.b > p.r + 40;
}

inline std::string Describe(backends::CapturedFrame::Pixel p) {
    return "rgb(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
           ")";
}

}  // namespace apptest
