// Cost of one frame (1/60 s) with the busiest driven vehicle: a FourWheeler with four
// wheels and seven moving, scaling and rocking parts driving forward, its controller
// moving it every physics step with the camera following, next to the same scene with the
// vehicle standing idle and a frame of an empty scene. Headless, nothing drawn.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"
#include "game/run_reset.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

void RegisterSilentClips(Runtime& rt) {
    auto& audio = rt.Subsystem<AudioSystem>();
    for (const AudioManager::NamedClip& named : AudioManager::NamedClips()) {
        AudioClip clip;
        clip.name = std::string(named.name);
        clip.sampleRate = 100;
        clip.samples = std::make_shared<const std::vector<float>>(100, 0.f);
        clip.length = 1;
        audio.RegisterClip(std::move(clip));
    }
}

const Sprite& PartSprite() {
    static const Sprite sprite = [] {
        Sprite s("BenchPart");
        s.RoundedRect({0, 0}, {1, 0.6f}, 0.2f, Color::Hex(0xf5b82e)).Outline(0.06f);
        return s;
    }();
    return sprite;
}

Ref<Transform> Part(Scene& s, const std::string& name, Ref<Transform> parent, float x, float y) {
    auto part = s.Spawn(name, parent).At(x, y);
    auto renderer = part.Add<SpriteRenderer>();
    renderer->sprite = &PartSprite();
    return part.transform();
}

void BuildDrivingScene(Scene& s) {
    s.Spawn("EventManager").Add<EventManager>();
    s.Spawn("AudioManager")
        .Add<AudioManager>()
        ->AssignNamedClips(Runtime::Current().Subsystem<AudioSystem>());
    auto cam = s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
    cam.Add<Camera>();

    auto root = s.Spawn("Truck").At(0, -1.8f);
    auto v = root.Add<Vehicle>();
    v->EndPoint = 100000;  // never reached while the benchmark runs
    v->offsetCamera = 2.5f;
    auto wheeler = root.Add<FourWheeler>();
    const float wheelX[] = {-1.8f, -0.6f, 0.6f, 1.8f};
    for (int i = 0; i < 4; ++i)
        wheeler->Wheels.push_back(
            Part(s, "Wheels" + std::to_string(i), root.transform(), wheelX[i], -0.6f));
    auto chassis = Part(s, "Chassis", root.transform(), 0, 0);
    // Cabin, body and ladder bob; tank and exhaust stretch; arm and bucket rock.
    wheeler->MovingParts = {Part(s, "MovingParts0", chassis, 1.7f, 1),
                            Part(s, "MovingParts1", chassis, -1, 0.4f),
                            Part(s, "MovingParts2", chassis, 0, 1.2f)};
    wheeler->ScalingParts = {Part(s, "ScalingParts0", chassis, -1.5f, 0.8f),
                             Part(s, "ScalingParts1", chassis, 1, 1.6f)};
    wheeler->RotationParts = {Part(s, "RotationParts0", chassis, 0.5f, 1),
                              Part(s, "RotationParts1", chassis, 2, 0.5f)};

    auto controller = s.Spawn("VehicleController").Add<VehicleController>();
    controller->Vehicle = root.transform();
    controller->Camera = cam.transform();
}

// A loaded driving scene, the loading overlay finished; null when the scene did not build.
std::unique_ptr<Runtime> OpenDrivingScene(benchmark::State& state) {
    ResetGameRunState();
    auto rt = std::make_unique<Runtime>();
    RegisterSilentClips(*rt);
    rt->RegisterScene("Level1", BuildDrivingScene);
    if (!rt->LoadSceneImmediate("Level1") || !VehicleController::Instance) {
        state.SkipWithError("the driving scene did not build");
        return nullptr;
    }
    rt->Step(2);
    EventManager::Instance->OnLoadingComplete.Invoke();
    return rt;
}

}  // namespace

static void BM_FrameDriving(benchmark::State& state) {
    auto rt = OpenDrivingScene(state);
    if (!rt) return;
    VehicleController::Instance->MoveForward();
    rt->StepSeconds(1);  // past the zoom, the wheels turning and the camera caught up
    const float x0 = VehicleController::Instance->Vehicle->position().x;
    for (auto _ : state) rt->Frame(kFrame);
    if (!(VehicleController::Instance->Vehicle->position().x > x0))
        state.SkipWithError("the truck did not drive");
    state.counters["tweens"] = engine::DOTween::TotalActiveTweens();
}
BENCHMARK(BM_FrameDriving)->Unit(benchmark::kMicrosecond);

static void BM_FrameStandingIdle(benchmark::State& state) {
    auto rt = OpenDrivingScene(state);
    if (!rt) return;
    VehicleController::Instance->Stop();
    rt->StepSeconds(1);
    for (auto _ : state) rt->Frame(kFrame);
    state.counters["tweens"] = engine::DOTween::TotalActiveTweens();
}
BENCHMARK(BM_FrameStandingIdle)->Unit(benchmark::kMicrosecond);

static void BM_FrameEmptyScene(benchmark::State& state) {
    ResetGameRunState();
    Runtime rt;
    rt.RegisterScene("Empty", [](Scene& s) { s.Spawn("Main Camera").Add<Camera>(); });
    rt.LoadSceneImmediate("Empty");
    rt.Step(2);
    for (auto _ : state) rt.Frame(kFrame);
}
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
