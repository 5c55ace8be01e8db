// The desktop face in numbers:
//   - CPU time of one offscreen frame of the yard at 1280x720 (drawn at window size, and
//     supersampled twice over as the screenshots are), and of one game frame without drawing;
//   - one game frame of the yard with each vehicle of the fleet driving forward (the driving
//     controller, its FourWheeler or RailingVehicle, the camera, the dust and the screen);
//   - time from process start to the end of the first frame, for a headless `bricklane`;
//   - peak memory of a 10-second headless run of the yard.
// The last two start the real executable: BRICKLANE_EXE, else ../app/bricklane next to this
// benchmark's folder.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/yard/yard_ground.h"
#include "app/yard/yard_scene.h"
#include "backends/headless/headless_backend.h"
#include "backends/sdl/offscreen_renderer.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "game/machines/vehicle_controller.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The yard two seconds in, the first vehicle idling at the start.
struct Yard {
    engine::Runtime rt;
    Yard() {
        app::SetUpRuntime(rt);
        rt.LoadSceneImmediate("Yard");
        rt.Step(120);
    }
};

void BM_YardOffscreenFrame(benchmark::State& state) {
    Yard yard;
    backends::sdl::OffscreenRenderer renderer(1280, 720, static_cast<int>(state.range(0)));
    if (!renderer.valid()) {
        state.SkipWithError("no offscreen target");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Render(yard.rt));
}
BENCHMARK(BM_YardOffscreenFrame)
    ->ArgName("supersample")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_YardGameFrame(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) yard.rt.Step();
}
BENCHMARK(BM_YardGameFrame)->Unit(benchmark::kMicrosecond);

// The yard with vehicle `index` of the fleet driving forward on the take-out track, past the
// zoom and with its animation running. Each time it nears the track end it is put back at
// the start, so every measured frame is a driving one.
void BM_YardFrameDriving(benchmark::State& state) {
    engine::Runtime rt;
    app::SetUpRuntime(rt);
    rt.LoadSceneImmediate("Yard");
    rt.Step(2);
    auto ground = engine::GameObject::Find("YardGround");
    auto yard = ground ? ground->GetComponent<app::yard::YardGround>() : nullptr;
    if (!yard || !yard->Controller) {
        state.SkipWithError("the yard did not build");
        return;
    }
    yard->Pick(static_cast<int>(state.range(0)));
    rt.Step(60);  // past the engine start
    VehicleController& controller = *yard->Controller;
    controller.MoveForward();
    rt.Step(60);  // past the zoom
    engine::Ref<engine::Transform> vehicle = controller.Vehicle;
    const float restart = app::yard::kTakeOutEnd - 1;
    int frames = 0;
    for (auto _ : state) {
        rt.Step();
        engine::Vector3 p = vehicle->position();
        if (p.x > restart) vehicle->SetPosition({app::yard::kTrackStart, p.y, p.z});
        ++frames;
    }
    if (!controller.isRight || !yard->driving()) state.SkipWithError("the vehicle stopped driving");
    state.SetLabel(std::string(app::yard::kFleet[static_cast<size_t>(state.range(0))]));
    state.counters["tweens"] = engine::DOTween::TotalActiveTweens();
}
BENCHMARK(BM_YardFrameDriving)
    ->ArgName("vehicle")
    ->DenseRange(0, static_cast<int>(app::yard::kFleet.size()) - 1)
    ->Unit(benchmark::kMicrosecond);

fs::path Executable() {
    if (const char* env = std::getenv("BRICKLANE_EXE")) return env;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "bricklane";
}

struct ProcessRun {
    bool ok = false;
    double seconds = 0;
    long peakKilobytes = 0;
};

ProcessRun RunGame(const std::vector<std::string>& args) {
    std::vector<std::string> all{Executable().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

void ReportProcessFigures() {
    fs::path data = fs::temp_directory_path() / ("bricklane-bench-" + std::to_string(getpid()));
    const std::vector<std::string> base{"--headless", "--scene", "Yard", "--data-dir",
                                        data.string()};
    std::vector<double> firstFrame;
    for (int i = 0; i < 7; ++i) {
        auto args = base;
        args.insert(args.end(), {"--frames", "1"});
        ProcessRun r = RunGame(args);
        if (!r.ok) {
            std::printf("cannot run %s\n", Executable().c_str());
            return;
        }
        firstFrame.push_back(r.seconds);
    }
    std::sort(firstFrame.begin(), firstFrame.end());
    auto tenSeconds = base;
    tenSeconds.insert(tenSeconds.end(), {"--frames", "600"});
    ProcessRun ten = RunGame(tenSeconds);
    std::printf("\nbricklane --headless --scene Yard (%s)\n", Executable().c_str());
    std::printf("  process start to end of first frame (and exit), median of 7: %.1f ms\n",
                firstFrame[firstFrame.size() / 2] * 1000);
    std::printf("  peak memory of a 10-second run (600 frames): %.1f MB, took %.2f s\n",
                static_cast<double>(ten.peakKilobytes) / 1024, ten.seconds);
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportProcessFigures();
    return 0;
}
