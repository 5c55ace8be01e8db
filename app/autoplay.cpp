#include "app/autoplay.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/face.h"
#include "app/game_setup.h"
#include "app/scene_registry.h"
#include "engine/log.h"
#include "engine/playbook.h"
#include "engine/runtime.h"
#include "engine/scripted_player.h"
#include "game/core/level_status.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "game/flow/scene_flow.h"
#include "services/device/sim_config.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
using engine::Child;

// A scene whose playbook has ended but which is still on (a short celebration before the
// next scene loads) gets this long to go.
constexpr float kSceneChangePatience = 60;
constexpr int kMostScenesPerLevel = 40;  // the longest chain has eight; a loop is a fault

std::filesystem::path FreshFolder() {
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() /
                  ("bricklane-autoplay-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Quick ads that always fill, unless the tester keeps a world of their own there.
void PrepareServices(const std::filesystem::path& folder, const AutoplayCommand& c) {
    const auto file = folder / services::kSimConfigFileName;
    if (std::filesystem::exists(file)) return;
    services::SimConfig config = services::SimConfig::QuickAds();
    if (c.seed) config.seed = *c.seed;
    std::ofstream(file) << services::SimConfigToJson(config);
}

std::string Fixed(double value, int decimals) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << value;
    return s.str();
}

// What a child does whatever the scene: closes a full-screen ad once it can (a rewarded
// video only once its bar is full, so the reward is earned), and answers the phone's
// consent form and closes its other cards.
void ChildReflexes(Child& child) {
    child.AddReflex([](Child& c) {
        if (c.CanPress("SimAdClose")) {
            const bool video = c.IsThere("SimAdProgress");
            if (!video || c.FillOf("SimAdProgressFill") >= 1) c.Tap("SimAdClose");
        }
        if (c.CanPress("SimConsentButton"))
            c.Tap("SimConsentButton");
        else if (c.CanPress("SimDialogClose"))
            c.Tap("SimDialogClose");
    });
}

class Run {
  public:
    Run(engine::Runtime& rt, const ScreenshotFn& screenshot, const std::filesystem::path& folder,
        std::ostream& out, const PlaybookLookup& playbooks)
        : rt_(rt),
          screenshot_(screenshot),
          folder_(folder),
          out_(out),
          playbooks_(playbooks),
          player_(rt),
          child_(player_) {
        ChildReflexes(child_);
    }

    int Play(const std::vector<LevelToPlay>& levels) {
        const auto wall0 = Clock::now();
        try {
            PlayScene();
            int done = 0;
            for (const LevelToPlay& l : levels) {
                if (!PlayLevel(l)) return 1;
                ++done;
            }
            const double game = rt_.time().unscaledTime;
            const double wall = Seconds(wall0);
            out_ << "autoplay: " << done << (done == 1 ? " level" : " levels") << " completed, "
                 << Fixed(game, 1) << " s of game time, " << Fixed(wall, 1) << " s wall, "
                 << static_cast<long long>(std::llround(wall > 0 ? game / wall : 0))
                 << "x real time\n";
            return 0;
        } catch (const engine::PlaybookStuck& stuck) {
            ReportStuck(stuck);
            out_ << "autoplay: stuck after " << Fixed(rt_.time().unscaledTime, 1)
                 << " s of game time, " << Fixed(Seconds(wall0), 1) << " s wall\n";
        } catch (const engine::PlaybookStopped&) {
            out_ << "autoplay: the window was closed\n";
        }
        return 1;
    }

  private:
    static double Seconds(Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    }

    // Hands the scene to its playbook and waits until the scene has changed.
    void PlayScene() {
        const std::string scene = child_.Scene();
        const engine::Playbook* playbook = playbooks_(scene);
        if (!playbook)
            throw engine::PlaybookStuck(
                "hand " + scene + " to its playbook", "look up",
                "a playbook for the scene " + scene + " (none is registered)");
        (*playbook)(child_);
        if (child_.Scene() == scene) {
            child_.Step("let " + scene + " end");
            child_.LeaveScene(kSceneChangePatience);
        }
    }

    bool PlayLevel(const LevelToPlay& l) {
        const std::string name =
            scenes::StageName(l.stage) + " level " + std::to_string(l.level + 1);
        child_.Want("stage", l.stage);
        child_.Want("level", l.level);
        const double game0 = rt_.time().unscaledTime;
        const auto wall0 = Clock::now();
        int passed = 0;
        do {
            PlayScene();
            ++passed;
            if (passed > kMostScenesPerLevel)
                throw engine::PlaybookStuck(
                    "play " + name, "count the scenes",
                    "the chain to come back to " + std::string(scenes::MainMenu));
        } while (child_.Scene() != scenes::MainMenu);
        if (!Completed(l)) {
            out_ << "autoplay: " << name << " came back to the menu without being completed in "
                 << (folder_ / "Progress_0.pso").string() << "\n";
            return false;
        }
        out_ << name << ": " << passed << " scenes, " << Fixed(rt_.time().unscaledTime - game0, 1)
             << " s of game time, " << std::llround(Seconds(wall0) * 1000) << " ms wall\n";
        return true;
    }

    // As a tester reads it: the save file on disk.
    bool Completed(const LevelToPlay& l) const {
        LevelStatus record = LevelStatus::Initial();
        std::vector<LevelStatus*> entries{&record};
        LoadEntries(folder_, PersistableSO::kDefaultPersisterName, entries);
        return record.Status(l.stage).Get(l.level);
    }

    void ReportStuck(const engine::PlaybookStuck& stuck) {
        out_ << "autoplay: stuck in " << child_.Scene() << " at step \"" << stuck.step() << "\" ("
             << stuck.action() << "): waited for " << stuck.waitedFor() << "\n";
        for (const engine::LogLine& line : console_.lines())
            if (line.message.find("couldn't be loaded") != std::string::npos)
                out_ << "autoplay: the game said: " << line.message << "\n";
        const auto picture = folder_ / "autoplay-stuck.png";
        if (screenshot_ && screenshot_(rt_, picture))
            out_ << "autoplay: screenshot " << picture.string() << "\n";
        else
            out_ << "autoplay: no screenshot (this build cannot draw offscreen)\n";
    }

    engine::Runtime& rt_;
    const ScreenshotFn& screenshot_;
    std::filesystem::path folder_;
    std::ostream& out_;
    const PlaybookLookup& playbooks_;
    engine::LogCapture console_{/*silent=*/true};
    engine::ScriptedPlayer player_;
    Child child_;
};

int Autoplay(Face& face, const AutoplayCommand& c, const std::filesystem::path& folder,
             std::ostream& out) {
    engine::RuntimeOptions options;
    options.dataPath = folder;
    if (c.seed) options.seed = *c.seed;
    options.backend = std::move(face.backend);
    engine::Runtime rt(std::move(options));
    rt.AddInputHook([&rt] {
        if (rt.quitRequested()) rt.RequestStop();
    });
    SetUpRuntime(rt);
    face.AttachTo(rt);
    const int status = PlayLevels(rt, face.screenshot, folder, LevelsOf(c), out, PlaybookFor);
    face.DetachFrom(rt);
    return status;
}

}  // namespace

std::vector<LevelToPlay> LevelsOf(const AutoplayCommand& c) {
    std::vector<LevelToPlay> out;
    for (int stage : {0, 1}) {
        if ((stage == 0 && !c.building) || (stage == 1 && !c.house)) continue;
        for (int level = c.firstLevel; level <= c.lastLevel; ++level)
            out.push_back({stage, level - 1});
    }
    return out;
}

int PlayLevels(engine::Runtime& rt, const ScreenshotFn& screenshot,
               const std::filesystem::path& folder, const std::vector<LevelToPlay>& levels,
               std::ostream& out, const PlaybookLookup& playbooks) {
    Run run(rt, screenshot, folder, out, playbooks);
    if (!rt.LoadSceneImmediate(FirstScene())) {
        out << "autoplay: the first scene " << FirstScene() << " cannot be built\n";
        return 1;
    }
    return run.Play(levels);
}

int RunAutoplay(const AutoplayCommand& c, std::ostream& out) {
    const bool fresh = c.dataDir.empty();
    const std::filesystem::path folder = fresh ? FreshFolder() : c.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    PrepareServices(folder, c);
    int status = 1;
    {
        Face face;
        bool ready = true;
        if (c.window)
            ready = WindowFace(false, face);
        else
            face = HeadlessFace();
        if (ready) status = Autoplay(face, c, folder, out);
        TearDownServices();
    }
    CloseWindowSystem(c.window);
    if (fresh && status == 0)
        std::filesystem::remove_all(folder, ec);
    else if (fresh)
        out << "autoplay: the run's files are in " << folder.string() << "\n";
    return status;
}

int RunAutoplay(const AutoplayCommand& c) {
    return RunAutoplay(c, std::cout);
}

}  // namespace app
