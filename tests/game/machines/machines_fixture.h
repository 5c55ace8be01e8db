#pragma once
// Each test gets a fresh run and a fresh headless runtime stepping one physics step per
// frame, and can open a tiny work scene under any name (the controller's rules depend on
// the scene's name): the event hub, the sound manager with short silent clips, a camera,
// and a truck with four wheels, a bobbing cabin, a stretching body and a rocking bucket,
// driven by a VehicleController.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"
#include "game/run_reset.h"

namespace machinestest {

struct Track {
    float startPoint = 0;
    float endPoint = 3;
    float offsetCamera = 2;
    float cameraX = 0;
    bool sound = true;     // a sound manager in the scene
    bool animated = true;  // the truck carries a FourWheeler
    bool takeOut = false;
};

// Rest values of the truck's parts, all different from a fresh transform's.
inline const engine::Vector3 kWheelRest{0.9f, 0.9f, 1};
inline const engine::Vector3 kCabinRest{1.7f, 1.0f, 0};
inline const engine::Vector3 kBodyRest{1.1f, 1.2f, 1};
inline const engine::Vector3 kBucketRest{0, 0, 10};

class MachinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime_.reset();  // a test may start over in the middle
        ResetGameRunState();
        runtime_ = std::make_unique<engine::Runtime>();
        rt().SetFrameTime(engine::Time::fixedDeltaTime);
        auto& audio = rt().Subsystem<engine::AudioSystem>();
        for (const AudioManager::NamedClip& named : AudioManager::NamedClips()) {
            engine::AudioClip clip;
            clip.name = std::string(named.name);
            clip.sampleRate = 100;
            clip.samples = std::make_shared<const std::vector<float>>(100, 0.f);
            clip.length = 1;
            audio.RegisterClip(std::move(clip));
        }
    }
    void TearDown() override { runtime_.reset(); }

    engine::Runtime& rt() { return *runtime_; }

    // Builds and loads a work scene called `sceneName` and runs its first frame. The
    // loading overlay has not finished yet.
    void Open(const std::string& sceneName, Track track = {}) {
        rt().RegisterScene(sceneName, [this, track](engine::Scene& s) { Build(s, track); });
        ASSERT_TRUE(rt().LoadSceneImmediate(sceneName));
        rt().Step();
    }
    void FinishLoading() { EventManager::Instance->OnLoadingComplete.Invoke(); }
    // Opens the scene and lets the loading overlay finish.
    void Drive(const std::string& sceneName, Track track = {}) {
        Open(sceneName, track);
        FinishLoading();
    }
    // One physics step per frame.
    void Steps(int n) { rt().Step(n); }

    float TruckX() const { return truck->position().x; }
    float CameraX() const { return camera->position().x; }
    float CameraSize() const { return camera->GetComponent<engine::Camera>()->orthographicSize; }

    // The sound manager's source of a clip, or null when the clip never played.
    engine::AudioSource* Source(const std::string& clip) const {
        if (!AudioManager::instance) return nullptr;
        for (engine::Transform* child : AudioManager::instance->transform()->children())
            if (child->name() == clip) return child->GetComponent<engine::AudioSource>().get();
        return nullptr;
    }
    bool Playing(const std::string& clip) const {
        engine::AudioSource* s = Source(clip);
        return s && s->isPlaying();
    }

    // The truck's parts as the scene built them.
    std::vector<engine::Ref<engine::Transform>> wheels;
    engine::Ref<engine::Transform> cabin, body, bucket;
    engine::Ref<engine::Transform> truck, camera;
    engine::Ref<FourWheeler> wheeler;
    engine::Ref<VehicleController> controller;

  private:
    void Build(engine::Scene& s, const Track& track) {
        s.Spawn("EventManager").Add<EventManager>();
        if (track.sound) {
            auto manager = s.Spawn("AudioManager").Add<AudioManager>();
            manager->AssignNamedClips(engine::Runtime::Current().Subsystem<engine::AudioSystem>());
        }
        auto cam = s.Spawn("Main Camera").At(track.cameraX, 0, -10).Tag("MainCamera");
        cam.Add<engine::Camera>();
        camera = cam.transform();

        auto root = s.Spawn("Truck").At(track.startPoint + 5, -1.8f);
        truck = root.transform();
        auto v = root.Add<Vehicle>();
        v->EndPoint = track.endPoint;
        v->offsetCamera = track.offsetCamera;
        wheels.clear();
        for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            auto w = s.Spawn("Wheels" + std::to_string(wheels.size()), truck)
                         .At(x, -0.6f)
                         .Scale(kWheelRest.x, kWheelRest.y);
            wheels.push_back(w.transform());
        }
        // The cabin, the body and the bucket.
        cabin = s.Spawn("MovingParts0", truck).At(kCabinRest.x, kCabinRest.y).transform();
        body = s.Spawn("ScalingParts0", truck).Scale(kBodyRest.x, kBodyRest.y).transform();
        bucket = s.Spawn("RotationParts0", truck).Rotation(kBucketRest.z).transform();
        if (track.animated) {
            wheeler = root.Add<FourWheeler>();
            wheeler->Wheels = wheels;
            wheeler->MovingParts = {cabin};
            wheeler->ScalingParts = {body};
            wheeler->RotationParts = {bucket};
        }

        controller = s.Spawn("VehicleController").Add<VehicleController>();
        controller->Vehicle = truck;
        controller->Camera = camera;
        controller->StartPoint = track.startPoint;
        controller->TakeVehicleOut = track.takeOut;
    }

    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace machinestest
