#include "app/game_main.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <type_traits>
#include <vector>

#include "app/autoplay.h"
#include "app/face.h"
#include "app/game_setup.h"
#include "app/progress_command.h"
#include "app/scene_registry.h"
#include "backends/headless/headless_backend.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/runtime.h"
#include "engine/scripted_player.h"

namespace app {

namespace {

constexpr float kFrameTime = 1.f / 60;
constexpr int kDefaultHeadlessFrames = 300;  // a headless run with no end of its own: 5 s

bool ReadScript(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Say("cannot read script " + path.string());
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    std::vector<engine::ScriptStep> steps;
    engine::ScriptError e = engine::ParseScript(text, steps);
    if (!e.ok()) {
        Say(path.string() + ": " + e.Text());
        return false;
    }
    return true;
}

// Stops the run at the start of a frame, before anything of it has run: once the window is
// closed or the game quits, once the frames asked for have run, or as soon as the expected
// scene is active. A script that is waiting then ends quietly.
struct RunLimits {
    std::optional<int> frames;
    std::string expectScene;
    bool reachedScene = false;

    bool SceneReached(const engine::Runtime& rt) const {
        return !expectScene.empty() && rt.activeScene() && rt.activeScene()->name() == expectScene;
    }
    void Check(engine::Runtime& rt) {
        if (SceneReached(rt)) reachedScene = true;
        if (reachedScene || rt.quitRequested() || (frames && rt.time().frameCount > *frames))
            rt.RequestStop();
    }
};

// Plays the frames until something stops the run. A window takes the time that really
// passed (the backend paces the frames); headless frames are 1/60 s each, as fast as the
// machine can go.
void RunFrames(engine::Runtime& rt, bool realTime) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!rt.stopRequested()) {
        float dt = kFrameTime;
        if (realTime) {
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        rt.Frame(dt);
    }
}

// 0 when the script played to its end, 1 (with the failing line said) otherwise.
int PlayScript(engine::Runtime& rt, const std::string& name, const std::string& text,
               const ScreenshotFn& screenshot) {
    engine::ScriptedPlayer player(rt);
    engine::ScriptCallbacks callbacks;
    callbacks.screenshot = [&rt, &screenshot](const std::string& path) {
        return screenshot(rt, path);
    };
    engine::ScriptError e = engine::RunScript(text, player, callbacks);
    if (e.ok()) return 0;
    Say(name + ": " + e.Text());
    return 1;
}

struct RunSetup {
    const PlayOptions& options;
    const std::string& script;
    Face& face;
};

int Run(engine::Runtime& rt, RunLimits& limits, const RunSetup& s) {
    const PlayOptions& o = s.options;
    int status = 0;
    limits.Check(rt);  // the first scene may be the one expected
    if (!o.script.empty()) {
        status = PlayScript(rt, o.script.string(), s.script, s.face.screenshot);
        // A headless script run ends with its script unless frames were asked for.
        if (status != 0 || (!s.face.realTime && !o.frames)) rt.RequestStop();
    }
    RunFrames(rt, s.face.realTime);
    if (!o.screenshot.empty() && !s.face.screenshot(rt, o.screenshot)) status = 1;
    if (!limits.expectScene.empty() && !limits.reachedScene) {
        Say("scene '" + limits.expectScene + "' was not reached");
        status = 1;
    }
    return status;
}

int PlayWith(Face& face, const PlayOptions& o, const std::string& script) {
    engine::RuntimeOptions options;
    options.dataPath = engine::ResolvePersistentDataPath(o.dataDir);
    if (o.seed) options.seed = *o.seed;
    options.backend = std::move(face.backend);
    engine::Runtime rt(std::move(options));
    RunLimits limits;
    limits.frames = o.frames;
    if (!o.frames && o.headless && o.script.empty()) limits.frames = kDefaultHeadlessFrames;
    limits.expectScene = o.expectScene;
    // First of all hooks: a run that ends stops before anything of the next frame happens.
    rt.AddInputHook([&rt, &limits] { limits.Check(rt); });

    SetUpRuntime(rt);
    face.AttachTo(rt);
    std::string first = o.scene.empty() ? FirstScene() : o.scene;
    int status = 2;
    if (!rt.HasScene(first)) {
        Say("no scene named '" + first + "'");
    } else {
        rt.LoadSceneImmediate(first);
        status = Run(rt, limits, {o, script, face});
    }
    face.DetachFrom(rt);  // the device goes before the runtime's last sources
    return status;
}

}  // namespace

int Play(const PlayOptions& o) {
    std::string script;
    if (!o.script.empty() && !ReadScript(o.script, script)) return 2;
    int status = 1;
    {
        Face face;
        bool ready = true;
        if (o.headless)
            face = HeadlessFace();
        else
            ready = WindowFace(o.fullscreen, face);
        if (ready) status = PlayWith(face, o, script);
        TearDownServices();  // after the runtime: its components talk to them as they go
    }
    CloseWindowSystem(!o.headless);
    return status;
}

int Main(const Command& command) {
    return std::visit(
        [](const auto& c) -> int {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, HelpRequest>) {
                std::fputs(UsageText().c_str(), stdout);
                return 0;
            } else if constexpr (std::is_same_v<T, CommandLineError>) {
                Say(c.message);
                return 2;
            } else if constexpr (std::is_same_v<T, ProgressCommand>) {
                return RunProgressCommand(c);
            } else if constexpr (std::is_same_v<T, AutoplayCommand>) {
                return RunAutoplay(c);
            } else {
                return Play(c);
            }
        },
        command);
}

}  // namespace app
