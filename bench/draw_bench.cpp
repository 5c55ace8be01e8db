// What an offscreen frame costs, both ways side by side in one run:
//   triangles   every sprite's triangles filled each frame (how frames were drawn before)
//   textures    each sprite's picture made once at the scale it is shown, then copied
//
// Scenes:
//   Yard      the development scene two seconds in, the truck idling
//   the game  every scene of the game's list, two seconds in (BM_GameSceneFrame)
//   Busy      a work scene as busy as the game gets: scenery, three machines (one big,
//           arms raised, wheels turning), a few hundred props of the art library at many
//           sizes, turns, tints and alphas (some spinning, some mirrored), dust and
//           confetti, and a HUD of buttons, a progress bar, a shade and labels.
//
// BM_*Frame          a steady frame at 1280x720 (the game steps 1/60 s between frames); a
//                    second of frames each way, so both ways draw the very same frames
// BM_YardScreenshot  a screenshot as the headless backend takes it: before, triangles at
//                    twice the size averaged down; now, textures at the screen's size
// BM_BusyFirstFrame  the first frame, every picture made (a scene's first frame)
// BM_BusyZooming     frames of the window's policy while the camera zooms back and forth
//                    between 5 and 4.3 (the driving zoom): pictures stretched while the zoom
//                    moves, made anew when it rests; counters show the memory stays flat.
//                    At the window's budget (32 MB at 1280x720) and at half as much again.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/scene_registry.h"
#include "art/art.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "art/rig.h"
#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/offscreen_renderer.h"
#include "backends/sdl/png.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui.h"

namespace {

using namespace engine;
using backends::sdl::SpritePath;

constexpr int kWidth = 1280, kHeight = 720;

class Spin : public Component {
  public:
    float degreesPerSecond = 90;
    void Update() override {
        Vector3 e = transform()->localEulerAngles();
        e.z += degreesPerSecond * Time::deltaTime();
        transform()->SetLocalEulerAngles(e);
    }
};

Ref<SpriteRenderer> Paint(GameObject& go, const Sprite& sprite, int order,
                          Color tint = Color::white()) {
    auto sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = &sprite;
    sr->sortingOrder = order;
    sr->color = tint;
    return sr;
}

// A machine built from its rig as the scene builders build one: an object a part, under
// its parent part, in the pose named; wheels turn.
void Machine(Scene& scene, const char* rigName, const char* poseName, Vector2 at, float scale,
             int order, bool mirrored = false) {
    const art::Rig* rig = art::FindRig(rigName);
    if (!rig) return;
    const art::Pose* pose = nullptr;
    for (const art::Pose& p : rig->poses)
        if (poseName && p.name == poseName) pose = &p;
    auto root = scene.Spawn(rigName).At(at.x, at.y).Scale(mirrored ? -scale : scale, scale);
    std::vector<std::pair<std::string_view, Ref<Transform>>> placed;
    for (const art::Part& part : rig->parts) {
        art::PartPose moved{part.role};
        if (pose)
            for (const art::PartPose& p : pose->parts)
                if (p.role == part.role) moved = p;
        Ref<Transform> parent = root.transform();
        for (const auto& [role, t] : placed)
            if (role == part.parent) parent = t;
        auto piece = scene.Spawn(std::string(part.role), parent)
                         .At(part.offset.x + moved.shift.x, part.offset.y + moved.shift.y)
                         .Rotation(moved.degrees)
                         .Scale(moved.scale.x, moved.scale.y);
        placed.emplace_back(part.role, piece.transform());
        if (moved.hidden) continue;
        Paint(*piece.object(), art::Get(moved.sprite.empty() ? part.sprite : moved.sprite),
              order + part.order);
        if (std::string_view(part.sprite).find("Wheel") != std::string_view::npos)
            piece.Add<Spin>()->degreesPerSecond = mirrored ? 120 : -120;
    }
}

void Scenery(Scene& scene) {
    Paint(*scene.Spawn("Sky").At(0, 2).object(), art::Sky(), -100);
    Paint(*scene.Spawn("Sun").At(-6.2f, 3.6f).object(), art::Sun(), -95);
    const float clouds[] = {-4.f, 1.5f, 6.f};
    for (int i = 0; i < 3; ++i)
        Paint(*scene.Spawn("Cloud" + std::to_string(i))
                   .At(clouds[i], 3.4f + clouds[i] * 0.05f)
                   .object(),
              art::Cloud(), -90);
    Paint(*scene.Spawn("Hills").At(4, -0.55f).object(), art::Hills(), -80);
    Paint(*scene.Spawn("Ground").At(6, -4).object(), art::Ground(), -20);
    const float trees[][2] = {{-8, 0.9f}, {-5.5f, 1.1f}, {-2, 0.7f},
                              {3, 0.85f}, {7.5f, 1.0f},  {9, 0.6f}};
    for (int i = 0; i < 6; ++i)
        Paint(*scene.Spawn("Tree" + std::to_string(i))
                   .At(trees[i][0], -0.9f)
                   .Scale(trees[i][1])
                   .object(),
              art::Tree(), -30);
}

// Props scattered over the view: what a busy work scene's loose parts, stones, signs and
// effects add up to.
void Props(Scene& scene, int count) {
    const std::vector<std::string> names = {
        "Rock",          "Tree",        "Cloud",          "Bubble",   "Lock",
        "MeterBar",      "GaugeNeedle", "FuelGauge",      "HandHint", "Wheel",
        "LoaderWheel",   "DrillBit",    "FuelPumpNozzle", "Sun",      "WheelLoaderBucket",
        "DumpTruckCabin"};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    const Color tints[] = {art::palette::Red, art::palette::Yellow, art::palette::Blue,
                           art::palette::Green, Color(0.5f, 0.5f, 0.5f, 1)};
    for (int i = 0; i < count; ++i) {
        const std::string& name = names[static_cast<size_t>(i) % names.size()];
        float scale = 0.12f + 0.55f * unit(rng) * unit(rng);
        auto go = scene.Spawn("Prop" + std::to_string(i))
                      .At(-8.5f + 17 * unit(rng), -4.5f + 8.5f * unit(rng), -unit(rng));
        go.Scale(scale);
        if (unit(rng) < 0.4f) go.Rotation(360 * unit(rng));
        Color tint = Color::white();
        if (unit(rng) < 0.3f) tint = tints[static_cast<size_t>(i) % 5];
        if (unit(rng) < 0.2f) tint.a = 0.3f + 0.6f * unit(rng);
        auto sr = Paint(*go.object(), art::Get(name), static_cast<int>(unit(rng) * 30) - 5, tint);
        sr->flipX = unit(rng) < 0.1f;
        if (unit(rng) < 0.1f) go.Add<Spin>()->degreesPerSecond = 40 + 100 * unit(rng);
    }
}

void Effects(Scene& scene) {
    auto dust = scene.Spawn("Dust").At(-1, -2.6f).Add<ParticleSystem>();
    dust->looping = true;
    dust->rate = 30;
    dust->lifetime = 1.2f;
    dust->speed = 1.4f;
    dust->directionDegrees = 150;
    dust->gravity = -0.5f;
    dust->size = 0.22f;
    dust->startColor = Color::Hex(0xe2c49a, 0.8f);
    dust->endColor = Color::Hex(0xe2c49a, 0);
    dust->sortingOrder = 5;
    dust->Play();
    auto sparks = scene.Spawn("Sparks").At(3, 1).Add<ParticleSystem>();
    sparks->looping = true;
    sparks->rate = 50;
    sparks->lifetime = 1.5f;
    sparks->speed = 4;
    sparks->spreadDegrees = 120;
    sparks->size = 0.12f;
    sparks->startColor = art::palette::Yellow;
    sparks->endColor = Color(1, 0.5f, 0, 0.5f);
    sparks->sortingOrder = 40;
    sparks->Play();
}

Ref<GameObject> UIElement(Scene& scene, const std::string& name, Ref<Transform> canvas,
                          Vector2 anchor, Vector2 at, Vector2 size) {
    auto go = scene.Spawn(name, canvas).object();
    auto rect = RectTransform::Of(*go);
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    go->transformRef().SetLocalPosition({at.x, at.y, 0});
    return go;
}

void Hud(Scene& scene) {
    auto canvasObject = scene.Spawn("Canvas");
    canvasObject.Add<Canvas>();
    canvasObject.Add<CanvasScaler>();
    Ref<Transform> canvas = canvasObject.transform();
    auto shade = UIElement(scene, "Shade", canvas, {0.5f, 0}, {0, 40}, {1280, 80});
    shade->AddComponent<Image>()->color = Color(0, 0, 0, 0.3f);
    const char* buttons[] = {"ButtonHome", "ButtonSoundOn", "ButtonBack",  "ButtonSkip",
                             "ButtonUp",   "ButtonDown",    "ButtonDrill", "ButtonPlay"};
    for (int i = 0; i < 8; ++i) {
        auto go = UIElement(scene, buttons[i], canvas, {i < 4 ? 0.f : 1.f, 1},
                            {(i < 4 ? 80.f : -80.f) + (i % 4) * (i < 4 ? 115.f : -115.f), -70},
                            {100, 100});
        go->AddComponent<Image>()->sprite = &art::Get(buttons[i]);
        go->AddComponent<Button>()->interactable = i != 3;
    }
    for (auto [name, x] : {std::pair{"ArrowLeft", 150.f}, std::pair{"ArrowRight", -150.f}}) {
        auto go = UIElement(scene, name, canvas, {x > 0 ? 0.f : 1.f, 0}, {x, 120}, {178, 150});
        go->AddComponent<Image>()->sprite = &art::Get(name);
        go->AddComponent<Button>();
    }
    auto frame = UIElement(scene, "Progress", canvas, {0.5f, 1}, {0, -160}, {270, 46});
    frame->AddComponent<Image>()->sprite = &art::ProgressBarFrame();
    auto fill = UIElement(scene, "ProgressFill", canvas, {0.5f, 1}, {0, -160}, {246, 26});
    auto fillImage = fill->AddComponent<Image>();
    fillImage->sprite = &art::ProgressBarFill();
    fillImage->SetFillAmount(0.6f);
    const char* labels[] = {"Level 3", "Stones: 12", "Time 0:42", "Well done!"};
    for (int i = 0; i < 4; ++i) {
        auto go = UIElement(scene, "Label" + std::to_string(i), canvas, {0.5f, 0.5f},
                            {-450.f + 300 * i, 200}, {260, 60});
        auto text = go->AddComponent<Text>();
        text->text = labels[i];
        text->fontSize = 36;
        text->alignment = TextAnchor::MiddleCenter;
        text->color = i == 3 ? art::palette::Yellow : art::palette::White;
    }
}

void BuildBusyScene(Scene& scene) {
    auto cam = scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
    cam.Add<Camera>()->backgroundColor = art::palette::Sky;
    Scenery(scene);
    Machine(scene, "TowerCrane", nullptr, {-1.5f, -3.2f}, 0.9f, -60);
    Machine(scene, "DrillCrane", "drilling", {1.2f, -1.7f}, 1.45f, 10);
    Machine(scene, "DumpTruck", "tipping", {-5.2f, -2.6f}, 0.75f, 20);
    Machine(scene, "WheelLoader", "lifting", {6.2f, -2.5f}, 0.8f, 30, true);
    Props(scene, 280);
    Effects(scene);
    Hud(scene);
}

struct World {
    Runtime rt;
    bool loaded = false;
    explicit World(const char* scene) {
        app::SetUpRuntime(rt);
        rt.Subsystem<InputSystem>().SetScreenSize(kWidth, kHeight);
        rt.RegisterScene("Busy", BuildBusyScene);
        loaded = rt.LoadSceneImmediate(scene);
        rt.Step(120);
    }
};

SpritePath PathOf(const benchmark::State& state) {
    return state.range(0) ? SpritePath::Textures : SpritePath::Triangles;
}

void Report(benchmark::State& state, const backends::sdl::OffscreenRenderer& renderer) {
    if (!renderer.frame()) return;
    auto stats = renderer.frame()->pictures().stats();
    state.counters["pictures"] = stats.pictures;
    state.counters["picture_MB"] = static_cast<double>(stats.bytes) / (1 << 20);
}

void Frames(benchmark::State& state, const char* scene, int supersample) {
    World world(scene);
    if (!world.loaded) return state.SkipWithError("the scene did not load");
    backends::sdl::OffscreenRenderer renderer(kWidth, kHeight, supersample, PathOf(state));
    if (!renderer.valid()) return state.SkipWithError("no offscreen target");
    for (int i = 0; i < 2; ++i) {  // pictures made as a running game has them: still
        world.rt.Step();           // sprites' on the first frame, moving ones' by the next
        renderer.Render(world.rt);
    }
    long long madeBefore = renderer.frame() ? renderer.frame()->pictures().stats().made : 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.rt.Step();
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.Render(world.rt));
    }
    Report(state, renderer);
    if (renderer.frame())
        state.counters["made_per_frame"] =
            static_cast<double>(renderer.frame()->pictures().stats().made - madeBefore) /
            static_cast<double>(state.iterations());
}

void BM_YardFrame(benchmark::State& state) {
    Frames(state, "Yard", 1);
}
constexpr int kSecondOfFrames = 60;

// Triangles, then textures, over the same second of frames.
void BothWays(benchmark::internal::Benchmark* b) {
    b->ArgName("textures")->Arg(0)->Arg(1)->Iterations(kSecondOfFrames);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_YardFrame)->Apply(BothWays);

// Every scene of the game, two seconds in (the first argument: its place in the game's list).
void BM_GameSceneFrame(benchmark::State& state) {
    const std::string& name = app::GameScenes()[static_cast<size_t>(state.range(1))].name;
    state.SetLabel(name);
    Frames(state, name.c_str(), 1);
}
BENCHMARK(BM_GameSceneFrame)
    ->ArgNames({"textures", "scene"})
    ->ArgsProduct(
        {{0, 1}, benchmark::CreateDenseRange(0, static_cast<int>(app::GameScenes().size()) - 1, 1)})
    ->Iterations(kSecondOfFrames)
    ->Unit(benchmark::kMillisecond);

void BM_BusyFrame(benchmark::State& state) {
    Frames(state, "Busy", 1);
}
BENCHMARK(BM_BusyFrame)->Apply(BothWays);

void BM_YardScreenshot(benchmark::State& state) {
    Frames(state, "Yard", state.range(0) ? 1 : 2);
}
BENCHMARK(BM_YardScreenshot)->Apply(BothWays);

void BM_BusyFirstFrame(benchmark::State& state) {
    World world("Busy");
    for (auto _ : state) {
        backends::sdl::OffscreenRenderer renderer(kWidth, kHeight, 1, SpritePath::Textures);
        benchmark::DoNotOptimize(renderer.Render(world.rt));
        Report(state, renderer);
    }
}
BENCHMARK(BM_BusyFirstFrame)->Unit(benchmark::kMillisecond);

void BM_BusyZooming(benchmark::State& state) {
    World world("Busy");
    backends::sdl::OffscreenTarget target(kWidth, kHeight);
    backends::sdl::SpriteCache::Options budget;  // the window's policy, at a budget in MB
    budget.budgetBytes = static_cast<std::size_t>(state.range(0)) << 20;
    budget.budgetBytesPerTargetPixel = 0;
    backends::sdl::FrameRenderer frame(target.renderer(), SpritePath::Textures, budget);
    Ref<Camera> camera = Camera::main();
    long long n = 0;
    double worst = 0;
    for (auto _ : state) {
        // A second of zooming in, a second resting, a second out, a second resting.
        float t = static_cast<float>(n++ % 240) / 60;
        float zoom = t < 1 ? 5 - 0.7f * t : t < 2 ? 4.3f : t < 3 ? 4.3f + 0.7f * (t - 2) : 5;
        camera->orthographicSize = zoom;
        auto start = std::chrono::steady_clock::now();
        frame.Draw(world.rt, kWidth, kHeight);
        benchmark::DoNotOptimize(target.Row(0));
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (n > 240) worst = std::max(worst, took.count());  // after the first round trip
    }
    state.counters["worst_frame_ms"] = worst;
    auto stats = frame.pictures().stats();
    state.counters["pictures"] = stats.pictures;
    state.counters["picture_MB"] = static_cast<double>(stats.bytes) / (1 << 20);
    state.counters["made_per_frame"] = static_cast<double>(stats.made) / static_cast<double>(n);
}
BENCHMARK(BM_BusyZooming)
    ->ArgName("budget_MB")
    ->Arg(32)
    ->Arg(48)
    ->Iterations(960)
    ->Unit(benchmark::kMillisecond);

// With BRICKLANE_BENCH_PICTURES=DIR, the pictures the two ways draw of each scene are
// written there first (the triangles supersampled twice over, as screenshots were), to
// look at side by side.
void WritePictures(const std::filesystem::path& dir) {
    std::vector<std::string> scenes{"Busy"};
    for (const auto& entry : app::GameScenes()) scenes.push_back(entry.name);
    for (const std::string& scene : scenes) {
        World world(scene.c_str());
        for (bool textures : {false, true}) {
            backends::sdl::OffscreenRenderer renderer(
                kWidth, kHeight, textures ? 1 : 2,
                textures ? SpritePath::Textures : SpritePath::Triangles);
            std::string name = scene + (textures ? "_textures.png" : "_triangles.png");
            backends::sdl::WritePng(dir / name, renderer.Render(world.rt));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* dir = std::getenv("BRICKLANE_BENCH_PICTURES")) WritePictures(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
