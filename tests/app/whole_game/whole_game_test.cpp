// The whole game, every level of both stages, played by `bricklane autoplay` from a fresh
// data folder through real input, and checked from the outside as a tester would: the exit
// status and the printed lines, every completion entry and preparation flag of the save
// file, and the progress events of every level in order in the analytics records. Then the
// same with ads that come late, fail to load or fail to show; a run killed at a random moment
// and started again on its folder; and three loops on one process whose live counts must
// come back on every return to the menu.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/core/level_status.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "services/device/sim_config.h"
#include "tests/app/soak_check.h"
#include "tests/support/scratch_folder.h"

extern char** environ;

namespace wholegame {
namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 10;

fs::path Executable() {
    if (const char* exe = std::getenv("BRICKLANE_EXE")) return exe;
    return BRICKLANE_DEFAULT_EXE;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool StartsWith(const std::string& s, const std::string& start) {
    return s.rfind(start, 0) == 0;
}

std::string Stage(int stage) {
    return stage == 0 ? "Building" : "House";
}

// The game, its standard output in `out` and its console in `console`.
class Game {
  public:
    Game(const std::vector<std::string>& args, const fs::path& out, const fs::path& console) {
        std::vector<std::string> all{Executable().string(), "autoplay"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Game() {
        if (pid_ > 0) Kill();
    }
    bool started() const { return pid_ > 0; }
    // The exit status; -1 when it did not exit by itself.
    int Wait() {
        int raw = 0;
        if (pid_ <= 0 || waitpid(pid_, &raw, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // As the battery dies or the system ends the app: no chance to save anything more.
    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    bool Running() {
        int raw = 0;
        return pid_ > 0 && waitpid(pid_, &raw, WNOHANG) == 0;
    }

  private:
    pid_t pid_ = -1;
};

struct Outcome {
    int status = -1;
    std::string out;
};

class WholeGameTest : public ::testing::Test {
  protected:
    WholeGameTest() { fs::create_directories(data()); }
    fs::path data() const { return dir / "data"; }
    fs::path output(int run) const { return dir / ("out-" + std::to_string(run) + ".txt"); }
    fs::path console(int run) const { return dir / ("console-" + std::to_string(run) + ".txt"); }

    // Both stages, every level, in this test's data folder.
    std::vector<std::string> WholeGame(std::vector<std::string> more = {}) const {
        std::vector<std::string> args{"--stage", "both",       "--levels",
                                      "1-10",    "--data-dir", data().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    Outcome Play(const std::vector<std::string>& args) {
        const int run = runs++;
        Game game(args, output(run), console(run));
        Outcome o;
        if (!game.started()) {
            ADD_FAILURE() << "cannot start " << Executable();
            return o;
        }
        o.status = game.Wait();
        o.out = Read(output(run));
        for (const std::string& line : Lines(o.out))  // the summary, for the log
            if (StartsWith(line, "autoplay: ") && line.find("completed") != std::string::npos)
                std::cout << line << "\n";
        if (o.status != 0)
            ADD_FAILURE() << "autoplay exited with " << o.status << ":\n"
                          << o.out << "(its console: " << console(run) << ")";
        return o;
    }

    LevelStatus Saved(LoadFailure* failure = nullptr) const {
        LevelStatus record = LevelStatus::Initial();
        LoadEntries(data(), PersistableSO::kDefaultPersisterName, {&record}, failure);
        return record;
    }

    void ExpectEveryLevelPlayed(const std::string& out, int loops = 1) const {
        int levelLines = 0;
        for (const std::string& line : Lines(out)) {
            if (StartsWith(line, "Building level ") || StartsWith(line, "House level "))
                ++levelLines;
            EXPECT_FALSE(StartsWith(line, "autoplay: stuck")) << line;
        }
        EXPECT_EQ(levelLines, 2 * kLevels * loops) << out;
        EXPECT_NE(out.find("levels completed"), std::string::npos) << out;
    }

    void ExpectEverythingSaved() const {
        LoadFailure failure;
        const LevelStatus saved = Saved(&failure);
        EXPECT_TRUE(failure.reason.empty()) << failure.file << ": " << failure.reason;
        for (int stage = 0; stage < 2; ++stage)
            for (int level = 0; level < kLevels; ++level) {
                EXPECT_TRUE(saved.Status(stage).Get(level))
                    << Stage(stage) << " level " << level + 1 << " not completed in the save file";
                EXPECT_TRUE(saved.Levels(stage).Get(level))
                    << Stage(stage) << " level " << level + 1 << " not open";
            }
        EXPECT_TRUE(saved.AssemblingStatus);
        EXPECT_TRUE(saved.FuelingStatus);
        EXPECT_TRUE(saved.WashingStatus);
        for (const auto& entry : fs::directory_iterator(data()))
            EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos)
                << entry.path() << ": a file the game could not read";
    }

    // Each level's progress events, in the order its scenes come, and the levels in the
    // order they were played, among the design events the game sent to GameAnalytics.
    void ExpectProgressEventsInOrder() const {
        std::vector<std::string> events;
        std::istringstream in(Read(data() / "analytics" / "gameanalytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            const auto call = nlohmann::json::parse(line, nullptr, false);
            if (call.is_object() && call.value("call", "") == "NewDesignEvent")
                events.push_back(call["args"].value("eventId", ""));
        }
        size_t at = 0;
        for (int stage = 0; stage < 2; ++stage) {
            for (int n = 1; n <= kLevels; ++n) {
                const std::string level = Stage(stage) + "-Level" + std::to_string(n);
                std::vector<std::string> expected = {
                    "User:" + Stage(stage) + ":Level" + std::to_string(n),
                    "User:" + level + "-Assembling:completed",
                    "User:" + level + "-Fueling:Completed",
                };
                if (n == 4) expected.push_back("User:" + level + ".1:Completed");
                expected.push_back("User:" + level + ":Completed");
                if (n < kLevels) expected.push_back("User:" + level + "-Washing:Completed");
                for (const std::string& e : expected) {
                    auto found = std::find(events.begin() + static_cast<long>(at), events.end(), e);
                    ASSERT_NE(found, events.end()) << e << " missing or out of order (after event "
                                                   << at << " of " << events.size() << ")";
                    at = static_cast<size_t>(found - events.begin()) + 1;
                }
            }
        }
    }

    testsupport::ScratchFolder scratch{"whole-game"};
    const fs::path dir = scratch.path();
    int runs = 0;
};

TEST_F(WholeGameTest, EveryLevelOfBothStagesFromAFreshFolder) {
    const Outcome o = Play(WholeGame());
    ASSERT_EQ(o.status, 0);
    ExpectEveryLevelPlayed(o.out);
    ExpectEverythingSaved();
    ExpectProgressEventsInOrder();
}

// The networks at their default timings (the close button after 5 s, a video paying after
// 15 s, loads taking a second or more) and worse: half the interstitials and videos of one
// network never fill, the other network's interstitials fail when shown, no AppLovin banner
// ever comes, and the medium rectangle comes late. The game waits on no ad it cannot get.
TEST_F(WholeGameTest, TheSameRunWithAdsThatComeLateFailToLoadOrFailToShow) {
    using services::SimAdFormat;
    services::SimConfig config;
    config.seed = 7;
    config.admob.Format(SimAdFormat::Interstitial).fill = 0.5;
    config.admob.Format(SimAdFormat::Rewarded).fill = 0.5;
    config.admob.Format(SimAdFormat::MREC).loadLatencyMs = 6000;
    config.applovin.Format(SimAdFormat::Interstitial).failToShow = true;
    config.applovin.Format(SimAdFormat::Rewarded).failToShow = true;
    config.applovin.Format(SimAdFormat::Banner).fill = 0;
    std::ofstream(data() / services::kSimConfigFileName) << services::SimConfigToJson(config);
    const Outcome o = Play(WholeGame());
    ASSERT_EQ(o.status, 0);
    ExpectEveryLevelPlayed(o.out);
    ExpectEverythingSaved();
    ExpectProgressEventsInOrder();
    const std::string placements = Read(data() / "analytics" / "appmetrica.jsonl");
    EXPECT_NE(placements.find(R"({\"Interstitial\" : \")"), std::string::npos)
        << "the interstitials that did fill and show were seen";
}

// Killed after a random number of levels and a random part of the next one (the moment is
// printed; BRICKLANE_KILL_SEED plays it again), then started again with --resume: the save
// file reads, every level completed before the kill is still completed, and the rest is
// played.
TEST_F(WholeGameTest, ARunKilledAtARandomMomentCarriesOnFromTheSavedProgress) {
    const char* seedText = std::getenv("BRICKLANE_KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10))
                                   : std::random_device{}();
    std::mt19937 random(seed);
    const int afterLevels = std::uniform_int_distribution<int>(0, 2 * kLevels - 2)(random);
    const double partOfNext = std::uniform_real_distribution<double>(0, 1)(random);
    std::cout << "killing after " << afterLevels << " levels and " << partOfNext
              << " of the next (BRICKLANE_KILL_SEED=" << seed << ")\n";

    int completedAtKill = 0;
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        Game game(WholeGame(), output(0), console(0));
        ASSERT_TRUE(game.started());
        const auto levelLines = [&] {
            int n = 0;
            for (const std::string& line : Lines(Read(output(0))))
                n += StartsWith(line, "Building level ") || StartsWith(line, "House level ");
            return n;
        };
        while (game.Running() && levelLines() < afterLevels)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A level takes about as long as the levels before it did (the first one: a guess).
        const auto perLevel = afterLevels > 0 ? (Clock::now() - start) / afterLevels
                                              : Clock::duration(std::chrono::seconds(3));
        const auto until =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(perLevel * partOfNext);
        while (game.Running() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(game.Running()) << "the run ended before the kill:\n" << Read(output(0));
        completedAtKill = levelLines();  // each of these was in the save file when printed
        game.Kill();
    }
    LoadFailure failure;
    const LevelStatus atKill = Saved(&failure);
    if (fs::exists(SaveFilePath(data(), PersistableSO::kDefaultPersisterName, 0)))
        EXPECT_TRUE(failure.reason.empty()) << "after the kill: " << failure.reason;
    int saved = 0;
    for (int stage = 0; stage < 2; ++stage)
        for (int level = 0; level < kLevels; ++level) saved += atKill.Status(stage).Get(level);
    EXPECT_GE(saved, completedAtKill) << "a level completed before the kill is lost";

    runs = 1;
    const Outcome o = Play(WholeGame({"--resume"}));
    ASSERT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("resuming: " + std::to_string(saved) + " of the 20 levels"),
              std::string::npos)
        << o.out;
    int played = 0;
    for (const std::string& line : Lines(o.out))
        played += StartsWith(line, "Building level ") || StartsWith(line, "House level ");
    EXPECT_EQ(played, 2 * kLevels - saved) << o.out;
    ExpectEverythingSaved();
}

// Three loops of the whole game on one process, whose live counts come back loop after loop
// on every return to the menu (tests/app/soak_check.h).
TEST_F(WholeGameTest, ThreeLoopsComeBackToTheSameLiveCountsOnEveryReturnToTheMenu) {
    const Outcome o = Play(WholeGame({"--loops", "3"}));
    ASSERT_EQ(o.status, 0);
    ExpectEveryLevelPlayed(o.out, 3);
    soakcheck::ExpectEveryLoopComesBack(o.out, 2 * kLevels, 3);
}

}  // namespace
}  // namespace wholegame
