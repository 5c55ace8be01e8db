// Loading each scene of the game: its build, its objects' Awake and OnEnable, the
// scene-loaded listeners and its first frame (every Start), on a runtime set up as the game
// sets itself up, with the persistent objects of the first scene and the ad package started.
// Every scene of the registry is listed, so a scene added later is measured without an edit
// here. A scene of the chain is measured in every (stage, level) that plays it: the
// preparation scenes show each level's vehicle, and the House stage dresses some work scenes
// its own way.
//
//   build/bench/bench/scene_load_bench
//
// Time is the wall time of the load, measured by hand around it (the previous scene is
// taken down outside it); `first_ms` is the first load of that scene in the process, which
// also pays for what is made once and kept (sprite meshes, clips).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/scene_registry.h"
#include "backends/headless/headless_backend.h"
#include "engine/camera.h"
#include "engine/runtime.h"
#include "engine/scene_kit.h"
#include "game/ads/ads_manager.h"
#include "game/core/singleton.h"
#include "game/flow/main_menu.h"
#include "game/flow/persistent_objects.h"
#include "game/flow/scene_flow.h"
#include "services/device/platform.h"
#include "services/device/sim_config.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kBoot = "SceneLoadBenchBoot";
constexpr const char* kBlank = "SceneLoadBenchBlank";

// One run of the game for the whole process: the persistent objects made by a boot scene as
// the splash makes them, the simulated ads quick and the ad package started.
class Game {
  public:
    Game() {
        std::string pattern = (fs::temp_directory_path() / "bricklane-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
        std::ofstream(folder_ / services::kSimConfigFileName)
            << services::SimConfigToJson(services::SimConfig::QuickAds());
        engine::RuntimeOptions options;
        options.dataPath = folder_;
        options.backend = std::make_unique<backends::HeadlessBackend>();
        rt_ = std::make_unique<engine::Runtime>(std::move(options));
        app::SetUpRuntime(*rt_);
        rt_->RegisterScene(kBoot, [](engine::Scene& s) { SpawnPersistentObjects(s); });
        rt_->RegisterScene(kBlank, [](engine::Scene& s) {
            s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
        });
        rt_->LoadSceneImmediate(kBoot);
        rt_->Step(2);
        if (AdsManager::Instance) AdsManager::Instance->Initialize_AdNetworks();
        auto platform = services::Platform::Current();
        for (int frame = 0; frame < 600; ++frame) {
            rt_->Step();
            if (frame > 180 && platform &&
                platform->dialogs().Current() == services::SimDialog::None)
                break;
        }
    }
    ~Game() {
        rt_.reset();
        app::TearDownServices();
        std::error_code ec;
        if (folder_ != fs::temp_directory_path()) fs::remove_all(folder_, ec);
    }

    // Build, awake and first frame of `scene`, played as level `level` of `stage`; the
    // previous scene goes before the clock starts. Seconds; negative when it cannot be built.
    double Load(const std::string& scene, int stage, int level) {
        rt_->LoadSceneImmediate(kBlank);
        rt_->Step();
        MainMenu::SelectedLevel = stage;
        Singleton::SelectedLevel = level;
        const auto start = Clock::now();
        const bool built = rt_->LoadSceneImmediate(scene);
        rt_->Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return built ? seconds : -1;
    }

  private:
    fs::path folder_;
    std::unique_ptr<engine::Runtime> rt_;
};

Game& TheGame() {
    static Game game;
    return game;
}

struct Play {
    int stage = 1, level = 0;  // the selection as it is before the child picks (House, 1)
    std::string Name() const {
        return (stage == 0 ? "building:" : "house:") + std::to_string(level + 1);
    }
};

// Where the chain plays `scene`: every level for the preparation scenes (no washing after
// the last), the levels whose work scene it is (the crusher: level 4's); nothing else.
std::vector<Play> PlaysOf(const std::string& scene) {
    std::vector<Play> plays;
    for (int stage = 0; stage < scenes::kStages; ++stage) {
        for (int level = 0; level < scenes::kLevelsPerStage; ++level) {
            const std::string work = scenes::WorkScene(stage, level);
            const bool prep = scene == scenes::AssemblingScene || scene == scenes::Fueling ||
                              (scene == scenes::WashScene && level < scenes::kLevelsPerStage - 1);
            const bool crusher =
                scenes::IsWorkScene(scene) && level == 3 && scene.rfind(work + ".", 0) == 0;
            if (prep || scene == work || crusher) plays.push_back({stage, level});
        }
    }
    return plays;
}

void LoadScene(benchmark::State& state, const std::string& scene, Play play) {
    static std::set<std::string> loaded;
    Game& game = TheGame();
    const bool first = loaded.insert(scene).second;
    for (auto _ : state) {
        const double seconds = game.Load(scene, play.stage, play.level);
        if (seconds < 0) {
            state.SkipWithError(("the scene " + scene + " cannot be built").c_str());
            return;
        }
        if (first && !state.counters.count("first_ms")) state.counters["first_ms"] = seconds * 1000;
        state.SetIterationTime(seconds);
    }
}

void RegisterEveryScene() {
    for (const app::SceneEntry& entry : app::GameScenes()) {
        std::vector<Play> plays = PlaysOf(entry.name);
        const bool inChain = !plays.empty();
        if (!inChain) plays.push_back({});
        for (const Play& play : plays) {
            std::string name = "Load/";
            name += entry.name;
            if (inChain) name.append("/").append(play.Name());
            benchmark::RegisterBenchmark(name.c_str(), LoadScene, entry.name, play)
                ->UseManualTime()
                ->Iterations(10)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterEveryScene();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
