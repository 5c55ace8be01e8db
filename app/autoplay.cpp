/*
 * Runs the game from its first scene through a list of levels without a person, and reports by
 * text and exit status. RunAutoplay picks either a plain run or the two runs of a contact sheet;
 * each goes through RunOnce, which prepares a data folder and a face, then Autoplay, which builds
 * the runtime, then PlayLevels. There a Run hands every scene to its playbook and waits for the
 * next one, noting each visit's times, until the menu is back and the save file shows the level
 * done. One run's visit times become the next run's picture moments.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_measure.h"
#include "app/autoplay_pictures.h"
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
    // An existing file wins over the command's seed too: on a second run in the same data folder
    // the ads keep the settings written first.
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
        // One card at most is tapped per call, the consent form first; the ad above is looked at
        // on its own, so a call may tap both an ad and a card.
        if (c.CanPress("SimConsentButton"))
            c.Tap("SimConsentButton");
        else if (c.CanPress("SimDialogClose"))
            c.Tap("SimDialogClose");
    });
}

// Whatever covers the scene for a picture: the loading overlay, a full-screen ad, the phone's
// own cards (the consent form).
bool Covered(const Child& child) {
    return child.IsThere("Laodingcanvas/LoadingPanel") || child.IsThere("SimAdCard") ||
           child.IsThere("SimDialog");
}

// Plays scenes on a runtime whose first scene must be on before Play is called. It holds
// references to the caller's screenshot function, playbook lookup and options, so these must
// outlive it.
class Run {
  public:
    Run(engine::Runtime& rt, const ScreenshotFn& screenshot, const std::filesystem::path& folder,
        std::ostream& out, const PlaybookLookup& playbooks, const AutoplayOptions& options)
        : rt_(rt),
          screenshot_(screenshot),
          folder_(folder),
          out_(out),
          playbooks_(playbooks),
          options_(options),
          player_(rt),
          child_(player_) {
        ChildReflexes(child_);
        if (!options_.pictures.empty()) child_.AddReflex([this](Child& c) { TakeDuePicture(c); });
    }

    FrameStats* frameStats() { return options_.frameStats ? &frames_ : nullptr; }

    int Play(const std::vector<LevelToPlay>& levels) {
        const auto wall0 = Clock::now();
        try {
            // The first scene belongs to no level: it is played once, before a stage or level is
            // wanted, so its visit has -1 for both. Later loops start from the menu, where the
            // last level ended.
            PlayScene();
            int done = 0;
            for (int loop = 1; loop <= options_.loops; ++loop) {
                const double game0 = rt_.time().unscaledTime;
                const auto loopWall0 = Clock::now();
                for (const LevelToPlay& l : levels) {
                    if (!PlayLevel(l)) return 1;
                    ++done;
                }
                if (options_.liveCounts) ReportLoop(loop, levels.size(), game0, loopWall0);
            }
            const double game = rt_.time().unscaledTime;
            const double wall = Seconds(wall0);
            // The speed is game seconds over wall seconds, rounded: 90 s played in 0.5 s prints
            // 180x. A wall time of 0 prints 0 instead of dividing.
            out_ << "autoplay: " << done << (done == 1 ? " level" : " levels") << " completed"
                 << (options_.loops > 1 ? " in " + std::to_string(options_.loops) + " loops" : "")
                 << ", " << Fixed(game, 1) << " s of game time, " << Fixed(wall, 1) << " s wall, "
                 << static_cast<long long>(std::llround(wall > 0 ? game / wall : 0))
                 << "x real time\n";
            MissedPictures(options_.pictures.size());
            if (options_.frameStats) frames_.Print(out_);
            return 0;
        } catch (const engine::PlaybookStuck& stuck) {
            ReportStuck(stuck);
            out_ << "autoplay: stuck after " << Fixed(rt_.time().unscaledTime, 1)
                 << " s of game time, " << Fixed(Seconds(wall0), 1) << " s wall\n";
        } catch (const engine::PlaybookStopped&) {
            out_ << "autoplay: the window was closed\n";
        }
        if (options_.frameStats) frames_.Print(out_);  // as far as it got
        return 1;
    }

  private:
    static double Seconds(Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    }

    // Hands the scene to its playbook and waits until the scene has changed.
    void PlayScene() {
        const std::string scene = child_.Scene();
        BeginVisit(scene);
        const engine::Playbook* playbook = playbooks_(scene);
        if (!playbook)
            throw engine::PlaybookStuck(
                "hand " + scene + " to its playbook", "look up",
                "a playbook for the scene " + scene + " (none is registered)");
        (*playbook)(child_);
        // A playbook may return with its scene already gone; only if the same scene is still on
        // does the child wait for it to leave, for up to kSceneChangePatience.
        if (child_.Scene() == scene) {
            child_.Step("let " + scene + " end");
            child_.LeaveScene(kSceneChangePatience);
        }
        // Set only once the scene has gone. A playbook that throws leaves the end at -1, and
        // PictureMoments skips such a visit.
        visits_.back().end = rt_.time().unscaledTime;
        // Copied after every scene, not at the end of the run, so the caller has the finished
        // visits even when a later scene gets stuck.
        if (options_.visits) *options_.visits = visits_;
    }

    // Plays one level from the menu back to the menu. The wanted stage and level are set first,
    // since BeginVisit copies them from the child into every visit that follows. l.level counts
    // from 0 and the printed name from 1, so level 4 is shown as level 5.
    bool PlayLevel(const LevelToPlay& l) {
        const std::string name =
            scenes::StageName(l.stage) + " level " + std::to_string(l.level + 1);
        child_.Want("stage", l.stage);
        child_.Want("level", l.level);
        const double game0 = rt_.time().unscaledTime;
        const auto wall0 = Clock::now();
        int passed = 0;
        // The body comes first because a level starts on the menu: that visit is scene one of the
        // chain, and a test up front would end the loop before anything was played.
        do {
            PlayScene();
            ++passed;
            // Forty scenes are allowed and the 41st throws, so a chain that goes round in circles
            // ends with a stuck report instead of playing on.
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
        if (options_.liveCounts) out_ << "  back at the menu: " << LiveCountsLine(rt_) << "\n";
        out_.flush();      // whoever watches the run sees each level as it ends
        console_.Clear();  // a stuck report quotes the level it is stuck in; a soak keeps none
        return true;
    }

    void ReportLoop(int loop, std::size_t levels, double game0, Clock::time_point wall0) {
        out_ << "autoplay: loop " << loop << " of " << options_.loops << ": " << levels
             << (levels == 1 ? " level, " : " levels, ")
             << Fixed(rt_.time().unscaledTime - game0, 1) << " s of game time, "
             << Fixed(Seconds(wall0), 1) << " s wall; memory " << Fixed(ResidentMegabytes(), 1)
             << " MB, at most " << Fixed(PeakResidentMegabytes(), 1) << " MB\n";
    }

    // As a tester reads it: the save file on disk.
    bool Completed(const LevelToPlay& l) const {
        // LoadEntries gets a pointer to this local record, not to the running game's, so being
        // back on the menu is not enough: the level must have reached the disk.
        LevelStatus record = LevelStatus::Initial();
        std::vector<LevelStatus*> entries{&record};
        LoadEntries(folder_, PersistableSO::kDefaultPersisterName, entries);
        return record.Status(l.stage).Get(l.level);
    }

    // Opens the visit that PlayScene closes. The new visit is now the last in visits_, so moments
    // planned for a smaller index can no longer be taken and are reported as missed.
    void BeginVisit(const std::string& scene) {
        SceneVisit visit;
        visit.scene = scene;
        visit.stage = child_.Wants("stage", -1);
        visit.level = child_.Wants("level", -1);
        visit.start = rt_.time().unscaledTime;
        visits_.push_back(visit);
        MissedPictures(visits_.size() - 1);
    }

    // The moments planned for visits before `visit` that never came.
    void MissedPictures(std::size_t visit) {
        // Relies on the moments being in visit order, as the loop stops at the first one still
        // possible. With open moments for visits 0, 2 and 5, the start of visit 3 gives up the
        // first two and keeps the third.
        for (; nextPicture_ < options_.pictures.size() &&
               options_.pictures[nextPicture_].visit < visit;
             ++nextPicture_)
            out_ << "autoplay: no picture of " << options_.pictures[nextPicture_].scene
                 << " (covered until it ended)\n";
    }

    // Runs as a reflex and returns without a picture until the next moment is due: its visit must
    // be the current one, its delay over and the scene uncovered. A visit begun at 12 s with a
    // delay of 4 s is due from 16 s; if an ad covers it until 20 s, the picture waits until a call
    // after that.
    void TakeDuePicture(Child& c) {
        if (nextPicture_ >= options_.pictures.size() || visits_.empty()) return;
        const PictureMoment& moment = options_.pictures[nextPicture_];
        const SceneVisit& visit = visits_.back();
        if (moment.visit != visits_.size() - 1) return;
        if (rt_.time().unscaledTime - visit.start < moment.after || Covered(c)) return;
        // Moved on before the picture is tried, so a wrong scene or a failed screenshot costs one
        // line of output and isn't tried again on every later call.
        ++nextPicture_;
        if (moment.scene != visit.scene) {
            out_ << "autoplay: no picture of " << moment.scene << ": this run is in " << visit.scene
                 << " there\n";
            return;
        }
        if (!screenshot_ || !screenshot_(rt_, moment.file))
            out_ << "autoplay: no picture of " << moment.scene << " (this build cannot draw)\n";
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
    const AutoplayOptions& options_;
    engine::LogCapture console_{/*silent=*/true};
    engine::ScriptedPlayer player_;
    Child child_;
    FrameStats frames_;
    std::vector<SceneVisit> visits_;
    // The first moment neither taken nor given up. It only goes up, so a moment gets at most one
    // picture.
    std::size_t nextPicture_ = 0;
};

int Autoplay(Face& face, const AutoplayCommand& c, const std::filesystem::path& folder,
             const std::vector<LevelToPlay>& levels, const AutoplayOptions& options,
             std::ostream& out) {
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataPath = folder;
    if (c.seed) runtimeOptions.seed = *c.seed;
    runtimeOptions.backend = std::move(face.backend);
    engine::Runtime rt(std::move(runtimeOptions));
    rt.AddInputHook([&rt] {
        if (rt.quitRequested()) rt.RequestStop();
    });
    SetUpRuntime(rt);
    face.AttachTo(rt);
    const int status = PlayLevels(rt, face.screenshot, folder, levels, out, PlaybookFor, options);
    face.DetachFrom(rt);
    return status;
}

// With --resume, the levels still to do as the save file in `folder` has them.
std::vector<LevelToPlay> LevelsToPlay(const AutoplayCommand& c, const std::filesystem::path& folder,
                                      std::ostream& out) {
    std::vector<LevelToPlay> levels = LevelsOf(c);
    if (!c.resume) return levels;
    LevelStatus record = LevelStatus::Initial();
    std::vector<LevelStatus*> entries{&record};
    LoadEntries(folder, PersistableSO::kDefaultPersisterName, entries);
    // Counted before the erase to tell how many were dropped: 20 asked for with 7 done prints 7 of
    // the 20 and leaves 13, still in order. An empty list is no error: the run still plays the
    // first scene.
    const std::size_t asked = levels.size();
    std::erase_if(levels,
                  [&](const LevelToPlay& l) { return record.Status(l.stage).Get(l.level); });
    out << "autoplay: resuming: " << asked - levels.size() << " of the " << asked
        << " levels asked for already completed in "
        << SaveFilePath(folder, PersistableSO::kDefaultPersisterName, 0).string() << "\n";
    return levels;
}

// One run in `c.dataDir`, or in a fresh folder removed after a clean run.
int RunOnce(const AutoplayCommand& c, const AutoplayOptions& options, std::ostream& out) {
    const bool fresh = c.dataDir.empty();
    const std::filesystem::path folder = fresh ? FreshFolder() : c.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    PrepareServices(folder, c);
    const std::vector<LevelToPlay> levels = LevelsToPlay(c, folder, out);
    int status = 1;
    {
        // The face ends with this block, after TearDownServices and before CloseWindowSystem. Keep
        // that order, so that nothing the face holds outlasts the window system.
        Face face;
        bool ready = true;
        if (c.window)
            ready = WindowFace(false, face);
        else
            face = HeadlessFace();
        if (ready) status = Autoplay(face, c, folder, levels, options, out);
        TearDownServices();
    }
    CloseWindowSystem(c.window);
    if (fresh && status == 0)
        std::filesystem::remove_all(folder, ec);
    else if (fresh)
        out << "autoplay: the run's files are in " << folder.string() << "\n";
    return status;
}

bool SameScenes(const std::vector<SceneVisit>& a, const std::vector<SceneVisit>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SceneVisit& x, const SceneVisit& y) { return x.scene == y.scene; });
}

// The runs are identical (the clock is the game's, the seed the same), so the second one
// is where the first one was half way through each scene.
int MakeContactSheet(const AutoplayCommand& c, std::ostream& out) {
    out << "autoplay: contact sheet: a first run times every scene\n";
    std::vector<SceneVisit> timed;
    AutoplayOptions timing;
    timing.visits = &timed;
    if (int status = RunOnce(c, timing, out)) return status;

    // Separate from the data folder, because RunOnce removes a fresh data folder after a clean
    // run, and the pictures are still needed for the sheet.
    const std::filesystem::path folder = FreshFolder();
    AutoplayOptions shooting;
    shooting.pictures = PictureMoments(timed, folder);
    std::vector<SceneVisit> again;
    shooting.visits = &again;
    out << "autoplay: contact sheet: a second run takes " << shooting.pictures.size()
        << " pictures\n";
    int status = RunOnce(c, shooting, out);
    if (status == 0 && !SameScenes(timed, again))
        out << "autoplay: the second run went another way; some pictures may be off their "
               "moment\n";
    // The front and the preparation scenes first, then the work scenes as they came.
    std::vector<SheetPicture> sheet;
    // Two passes over the same moments keep the visit order inside each group. A moment that got
    // no picture has no file and is left out, so the sheet may hold fewer than were planned.
    for (bool work : {false, true})
        for (const PictureMoment& m : shooting.pictures)
            if (scenes::IsWorkScene(m.scene) == work && std::filesystem::exists(m.file))
                sheet.push_back({m.label, m.file});
    if (status == 0) {
        std::string error;
        if (WriteContactSheet(sheet, c.contactSheet, error)) {
            out << "autoplay: contact sheet of " << sheet.size() << " scenes in "
                << c.contactSheet.string() << "\n";
        } else {
            out << "autoplay: no contact sheet: " << error << "\n";
            status = 1;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}

}  // namespace

std::vector<LevelToPlay> LevelsOf(const AutoplayCommand& c) {
    std::vector<LevelToPlay> out;
    for (int stage : {0, 1}) {
        if ((stage == 0 && !c.building) || (stage == 1 && !c.house)) continue;
        // The command counts levels from 1 and LevelToPlay from 0: a first of 3 and a last of 5
        // give 2, 3 and 4. A first above the last gives none.
        for (int level = c.firstLevel; level <= c.lastLevel; ++level)
            out.push_back({stage, level - 1});
    }
    return out;
}

int PlayLevels(engine::Runtime& rt, const ScreenshotFn& screenshot,
               const std::filesystem::path& folder, const std::vector<LevelToPlay>& levels,
               std::ostream& out, const PlaybookLookup& playbooks, const AutoplayOptions& options) {
    Run run(rt, screenshot, folder, out, playbooks, options);
    const auto load0 = Clock::now();
    const double loadCpu0 = ThreadCpuSeconds();
    if (!rt.LoadSceneImmediate(FirstScene())) {
        out << "autoplay: the first scene " << FirstScene() << " cannot be built\n";
        return 1;
    }
    // The first scene is loaded outside any frame, so its cost can't come through the frame
    // callback and is handed in here, as the difference of two readings on each clock.
    if (FrameStats* stats = run.frameStats()) {
        stats->Watch(rt);
        stats->Loaded(FirstScene(), std::chrono::duration<double>(Clock::now() - load0).count(),
                      ThreadCpuSeconds() - loadCpu0);
    }
    const int status = run.Play(levels);
    // The callback set by Watch points into run, which ends with this function, so it must be
    // taken off the runtime first.
    rt.MeasureFrames(nullptr);
    return status;
}

std::vector<PictureMoment> PictureMoments(const std::vector<SceneVisit>& visits,
                                          const std::filesystem::path& folder) {
    std::vector<PictureMoment> moments;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const SceneVisit& v = visits[i];
        const bool isWork = scenes::IsWorkScene(v.scene);
        const std::string label =
            isWork ? v.scene + " \xc2\xb7 " + scenes::StageName(v.stage) : v.scene;
        // The order of the two tests matters: an unfinished visit, its end still -1, is dropped
        // before its label is marked as seen, so it can't take the place of a later finished one.
        if (v.end < v.start || !seen.insert(label).second) continue;
        PictureMoment m;
        m.visit = i;
        m.scene = v.scene;
        m.label = label;
        // A visit from 12 s to 20 s gives 4, counted from the start of the same visit in the next
        // run.
        m.after = (v.end - v.start) / 2;
        // The index keeps the file names apart when a work scene is pictured for both stages.
        m.file = folder / (std::to_string(i) + "-" + v.scene + ".png");
        moments.push_back(m);
    }
    return moments;
}

int RunAutoplay(const AutoplayCommand& c, std::ostream& out) {
    if (!c.contactSheet.empty()) return MakeContactSheet(c, out);
    AutoplayOptions options;
    options.loops = c.loops.value_or(1);
    // Tied to the option being given, not to its value: asking for 1 loop still prints the live
    // counts.
    options.liveCounts = c.loops.has_value();
    options.frameStats = c.frameStats;
    return RunOnce(c, options, out);
}

int RunAutoplay(const AutoplayCommand& c) {
    return RunAutoplay(c, std::cout);
}

}  // namespace app
