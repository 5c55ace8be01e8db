// The desktop face in numbers:
//   - CPU time of one offscreen frame of the yard at 1280x720 (drawn at window size, as
//     screenshots are, and at twice the size averaged down), and of one game frame without
//     drawing; draw_bench compares the ways of drawing;
//   - one game frame of the yard with each vehicle of the fleet driving forward (the driving
//     controller, its FourWheeler or RailingVehicle, the camera, the dust and the screen);
//   - time from process start to the end of the first frame, for a headless `bricklane`;
//   - peak memory of 10-second runs (600 frames) of the yard and the ad test bench, headless
//     and in a window (SDL's dummy video driver: the window's drawing without a display).
// The last two start the real executable: BRICKLANE_EXE, else ../app/bricklane next to this
// benchmark's folder. Peak memory is read by /usr/bin/time where there is one: the figure
// the kernel gives a parent for a child it spawned also counts the parent's own memory up
// to the child's start, so without it the figures are upper bounds (marked so).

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
    renderer.Render(yard.rt);  // the sprites' pictures are made on the first frame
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
    bool exactPeak = false;
};

const char* kTime = "/usr/bin/time";

ProcessRun RunGame(const std::vector<std::string>& args, bool window = false) {
    const fs::path peakFile =
        fs::temp_directory_path() / ("bricklane-bench-peak-" + std::to_string(getpid()));
    const bool timed = access(kTime, X_OK) == 0;
    std::vector<std::string> all;
    if (timed) all = {kTime, "-f", "%M", "-o", peakFile.string()};
    all.push_back(Executable().string());
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (window) env.insert(env.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKilobytes = usage.ru_maxrss;
    run.exactPeak = false;
    if (timed) {
        if (FILE* f = std::fopen(peakFile.c_str(), "r")) {
            long kb = 0;
            if (std::fscanf(f, "%ld", &kb) == 1) {
                run.peakKilobytes = kb;
                run.exactPeak = true;
            }
            std::fclose(f);
        }
        std::error_code ec;
        fs::remove(peakFile, ec);
    }
    return run;
}

void ReportProcessFigures() {
    fs::path data = fs::temp_directory_path() / ("bricklane-bench-" + std::to_string(getpid()));
    auto args = [&data](const char* scene, const char* frames) {
        return std::vector<std::string>{"--scene",     scene,      "--data-dir",
                                        data.string(), "--frames", frames};
    };
    std::vector<double> firstFrame;
    for (int i = 0; i < 7; ++i) {
        auto a = args("Yard", "1");
        a.insert(a.begin(), "--headless");
        ProcessRun r = RunGame(a);
        if (!r.ok) {
            std::printf("cannot run %s\n", Executable().c_str());
            return;
        }
        firstFrame.push_back(r.seconds);
    }
    std::sort(firstFrame.begin(), firstFrame.end());
    std::printf("\nbricklane (%s)\n", Executable().c_str());
    std::printf(
        "  headless Yard, process start to end of first frame (and exit), median of 7: "
        "%.1f ms\n",
        firstFrame[firstFrame.size() / 2] * 1000);
    std::printf("  peak memory of a 10-second run (600 frames):\n");
    for (bool window : {false, true})
        for (const char* scene : {"Yard", "TestAds"}) {
            auto a = args(scene, "600");
            if (!window) a.insert(a.begin(), "--headless");
            ProcessRun r = RunGame(a, window);
            if (!r.ok) {
                std::printf("    %-8s %-8s did not run\n", window ? "window" : "headless", scene);
                continue;
            }
            std::printf("    %-8s %-8s %s%.1f MB, took %.2f s\n", window ? "window" : "headless",
                        scene, r.exactPeak ? "" : "at most ",
                        static_cast<double>(r.peakKilobytes) / 1024, r.seconds);
        }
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
