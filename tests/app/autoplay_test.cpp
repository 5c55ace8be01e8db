// `bricklane autoplay`: its command line, the pretend child's playbook verbs, a run round the
// chain with stand-ins for the scenes after the menu, and the real executable on a fresh
// data folder, as far round the chain as the game has scenes.

#include "app/autoplay.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/command_line.h"
#include "app/scene_registry.h"
#include "backends/headless/headless_backend.h"
#include "engine/playbook.h"
#include "game/core/save_file.h"
#include "game/flow/scene_flow.h"
#include "services/device/sim_config.h"
#include "tests/app/chain_run_test.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"
#include "tests/support/scratch_folder.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

TEST(AutoplayCommandLine, TakesStagesLevelsFolderWindowAndSeed) {
    auto parsed = app::ParseCommandLine({"autoplay", "--stage", "house", "--levels", "3-5",
                                         "--data-dir", "d", "--window", "--seed", "7"});
    ASSERT_TRUE(std::holds_alternative<app::AutoplayCommand>(parsed));
    const auto& c = std::get<app::AutoplayCommand>(parsed);
    EXPECT_FALSE(c.building);
    EXPECT_TRUE(c.house);
    EXPECT_EQ(c.firstLevel, 3);
    EXPECT_EQ(c.lastLevel, 5);
    EXPECT_EQ(c.dataDir, "d");
    EXPECT_TRUE(c.window);
    EXPECT_EQ(c.seed, 7u);
    // The command line counts levels from 1 with both ends included, while LevelsOf counts stages
    // and levels from 0: "3-5" for the house becomes stage 1, levels 2, 3 and 4.
    auto levels = app::LevelsOf(c);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels.front().stage, 1);
    EXPECT_EQ(levels.front().level, 2);

    // With no options both stages are played in full, so entries 0 to 9 are Building and entry 10
    // is the first House level.
    auto all = std::get<app::AutoplayCommand>(app::ParseCommandLine({"autoplay"}));
    EXPECT_EQ(app::LevelsOf(all).size(), 20u) << "both stages, all ten levels";
    EXPECT_EQ(app::LevelsOf(all)[10].stage, 1) << "Building first";

    // In turn: a range starting below level 1, a reversed one, one running past level 10, one that
    // is no number, an unknown stage, an option without its value and an unknown option. Each must
    // give an error, not fall back to a default.
    for (const char* bad : {"--levels 0-2", "--levels 4-2", "--levels 9-11", "--levels x",
                            "--stage castle", "--seed", "--jump"}) {
        std::vector<std::string> args = {"autoplay"};
        std::istringstream words(bad);
        for (std::string w; words >> w;) args.push_back(w);
        EXPECT_TRUE(std::holds_alternative<app::CommandLineError>(app::ParseCommandLine(args)))
            << bad;
    }
}

// Puts a pretend child in front of the open main menu. The scene is opened before the child is
// made from its player, and each test gets a new pair.
class ChildTest : public scenetest::SceneTest {
  protected:
    void SetUp() override {
        Open(scenes::MainMenu);
        child = std::make_unique<engine::Child>(player());
    }
    std::unique_ptr<engine::Child> child;
};

// Nothing called Bulldozer is on the menu, so the tap waits out the child's patience and then
// throws. The exception is caught by hand because its fields are what the test checks.
TEST_F(ChildTest, AStuckStepSaysTheStepTheActionAndWhatItWaitedFor) {
    child->Step("find the bulldozer");
    // Keeps the test short, and reappears in the message below as "(0.5 s)".
    child->patience = 0.5f;
    try {
        child->Tap("Bulldozer");
        FAIL() << "a tap on nothing cannot be played";
    } catch (const engine::PlaybookStuck& stuck) {
        EXPECT_EQ(stuck.step(), "find the bulldozer");
        EXPECT_EQ(stuck.action(), "tap Bulldozer");
        EXPECT_EQ(stuck.waitedFor(), "Bulldozer to be shown (0.5 s)");
    }
    // The optional tap reports a missing target by returning false, after its own shorter wait,
    // where Tap would throw.
    EXPECT_FALSE(child->TapIfShown("Bulldozer", 0.2f));
}

// A child sees what is drawn on top: a panel over the menu hides its buttons, though they
// are still there.
TEST_F(ChildTest, WhatIsCoveredIsThereButNotSeen) {
    EXPECT_TRUE(child->Sees("Play"));
    // Back on the menu brings up the panel that covers Play; closing it further down must make
    // Play visible again.
    child->Back();
    EXPECT_TRUE(child->Sees("ExistPanel/ClosePanel"));
    EXPECT_TRUE(child->IsThere("Play"));
    EXPECT_FALSE(child->Sees("Play"));
    EXPECT_FALSE(child->Shows("Pagination/Bullet1/On")) << "on a hidden page";
    child->Tap("ExistPanel/ClosePanel");
    EXPECT_TRUE(child->Sees("Play"));
}

TEST_F(ChildTest, ReflexesRunOnEveryFrameTheChildWaits) {
    int looks = 0;
    // Counts the calls: a watch of one second has to give exactly 60, one for each frame at 60
    // frames a second.
    child->AddReflex([&](engine::Child&) { ++looks; });
    child->Watch(1);
    EXPECT_EQ(looks, 60);
    child->Tap("Play");  // its wait for Play runs them too
    EXPECT_GT(looks, 60);
}

// Closing the window while the child waits ends its playbook at once, not at its patience.
TEST_F(ChildTest, AStopOfTheRunEndsTheWaitInProgress) {
    int frames = 0;
    child->AddReflex([&](engine::Child&) {
        if (++frames == 30) rt().RequestStop();
    });
    // The condition never comes true, so only the stop or the patience of 60 s can end this wait.
    // The stop is asked for on frame 30, and the limit of 32 below leaves two frames for it to
    // take effect; waiting out the patience would take thousands.
    EXPECT_THROW(child->WaitUntil(
                     "the sky to fall", [] { return false; }, 60),
                 engine::PlaybookStopped);
    EXPECT_LE(frames, 32);
}

// The whole loop round stand-ins for the scenes after the menu: a locked level opened with
// the video, the last level of a stage, and the other stage.
using AutoplayRunTest = ChainRunTest;

TEST_F(AutoplayRunTest, PlaysEveryLevelAskedForRoundTheChainAndEndsWithTheSummary) {
    StartChainRun();
    app::PlaybookLookup playbooks = [](const std::string& scene) -> const engine::Playbook* {
        static const engine::Playbook standIn = stubchain::Play;
        if (const engine::Playbook* own = app::PlaybookFor(scene)) return own;
        return &standIn;
    };
    std::ostringstream out;
    // Pairs of stage and level, both counted from 0: Building 9, Building 10 and House 1.
    const std::vector<app::LevelToPlay> levels = {{0, 8}, {0, 9}, {1, 0}};
    const int status = app::PlayLevels(rt(), {}, dataFolder(), levels, out, playbooks);
    const std::string text = out.str();
    ASSERT_EQ(status, 0) << text;
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One line for each of the three levels, then the summary.
    ASSERT_EQ(lines.size(), 4u) << text;
    // rfind from position 0 matches only at the start of the line, so this checks the prefix and
    // leaves the rest of the line, which follows the scene count, open.
    EXPECT_EQ(lines[0].rfind("Building level 9: 5 scenes, ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Building level 10: 4 scenes, ", 0), 0u) << "no washing after 10";
    EXPECT_EQ(lines[2].rfind("House level 1: 5 scenes, ", 0), 0u) << lines[2];
    EXPECT_TRUE(std::regex_match(
        lines[3],
        std::regex(
            R"(autoplay: 3 levels completed, \d+\.\d s of game time, \d+\.\d s wall, \d+x real time)")))
        << lines[3];
    // Read back from the save, with indexes from 0: the Status fields hold the levels completed,
    // the Levels fields those opened.
    const LevelStatus saved = SavedProgress();
    EXPECT_TRUE(saved.BuildingStatus.Get(8) && saved.BuildingStatus.Get(9));
    EXPECT_TRUE(saved.HouseStatus.Get(0));
    EXPECT_TRUE(saved.BuildingLevels.Get(8)) << "opened with the video";
}

// ---- the real executable

struct Outcome {
    // Stays -1 unless the command exited normally, so it cannot be mistaken for a real exit code.
    int status = -1;
    std::string out;
};

// Runs the built program through the shell on a data folder of its own, then lets the test look at
// its exit code, its output and the files it left. The captured output goes beside the data
// folder, not into it, so the program starts from an empty one.
class AutoplayCommandTest : public ::testing::Test {
  protected:
    AutoplayCommandTest() { fs::create_directories(dir / "data"); }
    Outcome Autoplay(const std::string& args) {
        const fs::path out = dir / "out.txt";
        // The paths are quoted to survive spaces, but args is left bare so that the shell splits
        // it into separate options. Error output is dropped; only standard output is checked.
        std::string cmd = std::string(BRICKLANE_EXE) + " autoplay --data-dir '" +
                          (dir / "data").string() + "' " + args + " >'" + out.string() +
                          "' 2>/dev/null";
        int raw = std::system(cmd.c_str());
        Outcome o;
        // std::system returns a wait status rather than an exit code, so the code has to be
        // unpacked before it is compared with 0 or 1.
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(out);
        o.out.assign(std::istreambuf_iterator<char>(in), {});
        return o;
    }
    // Reads the progress from disk, as the program ran in another process and shares no memory
    // with the test. The record starts from the initial state and is passed by pointer to be
    // filled in.
    LevelStatus Saved() const {
        LevelStatus record = LevelStatus::Initial();
        std::vector<LevelStatus*> entries{&record};
        LoadEntries(dir / "data", "Progress", entries);
        return record;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    // Must stay above dir: members are initialised in the order they are declared, and dir takes
    // its path from this one.
    testsupport::ScratchFolder scratch{"autoplay"};
    const fs::path dir = scratch.path();
};

// From a fresh folder: the policy, the bar, the menu, Play, Building, level 1, and on round
// the whole chain (assembling, fueling, the level, washing) back to the menu.
TEST_F(AutoplayCommandTest, AFreshStartPlaysTheFirstLevelRoundTheChain) {
    Outcome o = Autoplay("--levels 1-1 --stage building");
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_TRUE(Has(o.out, "autoplay: 1 level completed")) << o.out;
    EXPECT_TRUE(fs::exists(dir / "data" / "services.json")) << "written with quick ads";

    std::ifstream design(dir / "data" / "analytics" / "gameanalytics.jsonl");
    std::string events((std::istreambuf_iterator<char>(design)), {});
    // Each search starts where the last event was found, so the events must appear in this order,
    // though others may lie between them. A missing one ends the test, since there is no position
    // to go on from.
    size_t at = 0;
    for (const char* e :
         {"User:Game_Start:Session_Start", "User:Game_Start:PlayClicked",
          "User:GameSelection:Building", "User:Building:Level1",
          "User:Building-Level1-Assembling:completed", "User:Building-Level1-Fueling:Completed",
          "User:Building-Level1-Washing:Completed"}) {
        size_t found = events.find(e, at);
        ASSERT_NE(found, std::string::npos) << e << " in order in\n" << events;
        at = found;
    }
    EXPECT_TRUE(Saved().BuildingLevels.Get(1)) << "washing opened level 2";
}

// Indexes count from 0: level 3 is entry 2, which the video opens, while level 2, entry 1, stays
// locked because it was neither played nor watched for.
TEST_F(AutoplayCommandTest, ALockedLevelIsOpenedByWatchingTheVideo) {
    Outcome o = Autoplay("--levels 3-3 --stage building");
    EXPECT_EQ(o.status, 0) << "past the video and round the chain: " << o.out;
    EXPECT_TRUE(Saved().BuildingLevels.Get(2));
    EXPECT_FALSE(Saved().BuildingLevels.Get(1)) << "only the level watched for";
}

TEST_F(AutoplayCommandTest, WithNoVideoToWatchTheLevelStaysLockedAndTheChildIsStuck) {
    services::SimConfig config = services::SimConfig::QuickAds();
    // Both networks lose their rewarded ads; with only one at zero, the other could still supply
    // the video.
    for (auto network : {services::SimAdNetwork::AdMob, services::SimAdNetwork::AppLovin})
        config.Network(network).Format(services::SimAdFormat::Rewarded).fill = 0;
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the program starts and reads it.
    std::ofstream(dir / "data" / services::kSimConfigFileName) << services::SimConfigToJson(config);
    Outcome o = Autoplay("--levels 3-3 --stage building");
    // A stuck child ends the run with status 1, names the step and what it waited for, and leaves
    // a picture in the data folder.
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(Has(o.out, "at step \"open level 3 with the video\"")) << o.out;
    EXPECT_TRUE(Has(o.out, "waited for the video to open level 3")) << o.out;
    EXPECT_TRUE(fs::exists(dir / "data" / "autoplay-stuck.png")) << o.out;
    EXPECT_FALSE(Saved().BuildingLevels.Get(2));
}

}  // namespace
}  // namespace apptest
