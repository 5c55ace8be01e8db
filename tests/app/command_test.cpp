// The `bricklane` executable itself: options, exit statuses, screenshots, scripts, and the
// real window under a virtual X server.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sdl/png.h"
#include "engine/ui_rect_transform.h"
#include "tests/app/yard_fixture.h"
#include "tests/support/scratch_folder.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string errors;  // standard error
};

std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

backends::CapturedFrame::Pixel PixelOfPng(const backends::sdl::Image& image, Pixel p) {
    const std::uint8_t* q = image.rgba.data() + (static_cast<size_t>(p.y) * image.width + p.x) * 4;
    return {q[0], q[1], q[2], q[3]};
}

class CommandTest : public ::testing::Test {
  protected:
    // Runs the game with `args` (and its data in the test's folder); `prefix` goes before
    // the executable (environment settings, a wrapper).
    Outcome Run(const std::string& args, const std::string& prefix = "") {
        fs::path err = dir / "stderr.txt";
        std::string cmd = prefix + " " + Quoted(BRICKLANE_EXE) + " --data-dir " +
                          Quoted((dir / "data").string()) + " " + args + " >/dev/null 2>" +
                          Quoted(err.string());
        int raw = std::system(cmd.c_str());
        Outcome o;
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(err);
        std::stringstream all;
        all << in.rdbuf();
        o.errors = all.str();
        return o;
    }
    std::string Write(const char* name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return Quoted(p.string());
    }

    testsupport::ScratchFolder scratch{"command"};
    const fs::path dir = scratch.path();
};

TEST_F(CommandTest, BadOptionsGetOneLineAndStatusTwo) {
    const char* cases[] = {"--frames zero", "--frames -3", "--warp",
                           "--scene",       "--seed x",    "--headless --scene Nowhere"};
    for (const char* args : cases) {
        Outcome o = Run(args);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_EQ(std::count(o.errors.begin(), o.errors.end(), '\n'), 1)
            << args << ": " << o.errors;
    }
}

TEST_F(CommandTest, HelpListsTheOptions) {
    fs::path out = dir / "help.txt";
    std::string cmd = Quoted(BRICKLANE_EXE) + " --help >" + Quoted(out.string());
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* option : {"--headless", "--frames", "--screenshot", "--scene", "--script",
                               "--expect-scene", "--seed", "--data-dir", "--fullscreen"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

// The picture the command writes matches the yard as a test runtime sees it at that frame.
TEST_F(CommandTest, AHeadlessYardRunWritesAFullSizeScreenshot) {
    fs::path png = dir / "yard.png";
    Outcome o = Run("--headless --scene Yard --frames 120 --screenshot " + Quoted(png.string()));
    ASSERT_EQ(o.status, 0) << o.errors;
    auto image = backends::sdl::ReadPng(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1280);
    EXPECT_EQ(image->height, 720);

    backends::HeadlessBackend* backend = nullptr;
    engine::Runtime rt(HeadlessOptions(backend));
    app::SetUpRuntime(rt);
    rt.LoadSceneImmediate("Yard");
    rt.Step(120);
    auto cabin = engine::GameObject::Find("Vehicles0/MovingParts0");
    auto right = engine::GameObject::Find("Right");
    ASSERT_TRUE(cabin && right);
    Pixel door =
        PixelOfWorld(engine::Vector2(cabin->transform()->position()) + engine::Vector2{0, -0.6f});
    Pixel arrow = PixelOfScreen(*engine::ScreenCenterOfUI(*right));
    auto pixel = [&](Pixel p) { return PixelOfPng(*image, p); };
    EXPECT_TRUE(Orangeish(pixel(door))) << Describe(pixel(door));
    EXPECT_TRUE(Greenish(pixel(arrow))) << Describe(pixel(arrow));
}

TEST_F(CommandTest, AScriptDrivesTheYardAndAMissingObjectFailsWithItsLine) {
    fs::path shot = dir / "mid.png";
    std::string good = Write("good.txt", "# roll a little\nwait 0.2\nhold Right 0.5\nscreenshot " +
                                             shot.string() + "\n");
    Outcome ok = Run("--headless --scene Yard --script " + good);
    EXPECT_EQ(ok.status, 0) << ok.errors;
    EXPECT_TRUE(fs::exists(shot));

    std::string bad = Write("bad.txt", "wait 0.1\ntap Bulldozer\n");
    Outcome failed = Run("--headless --scene Yard --script " + bad);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.errors.find("line 2"), std::string::npos) << failed.errors;
    EXPECT_NE(failed.errors.find("Bulldozer"), std::string::npos) << failed.errors;
}

// The take-out of the yard through the real executable: the vehicle drives out past the
// flag, the controller's segment event lights the first star and the finish throws its
// confetti; the yard opened on its own starts no ad package.
TEST_F(CommandTest, AYardScriptDrivesATakeOutToTheCelebratingFinish) {
    fs::path shot = dir / "finish.png";
    std::string script = Write("takeout.txt",
                               "wait 0.3\ntap TakeOutMode\npress Right\n"
                               "waitfor Stars0 12\nwait 0.4\nscreenshot " +
                                   shot.string() + "\nrelease\n");
    Outcome o = Run("--headless --scene Yard --script " + script);
    ASSERT_EQ(o.status, 0) << o.errors;
    auto image = backends::sdl::ReadPng(shot);
    ASSERT_TRUE(image);
    Pixel star{1280 - 400, 64};  // the first star's place in the top bar
    EXPECT_TRUE(Yellowish(PixelOfPng(*image, star))) << Describe(PixelOfPng(*image, star));
    int confetti = 0;  // red cards in the sky between the buttons: nothing else there is red
    for (int y = 0; y < 500; ++y)
        for (int x = 300; x < 1130; ++x)
            if (Reddish(PixelOfPng(*image, {x, y}))) ++confetti;
    EXPECT_GT(confetti, 15);
    std::ifstream log(dir / "data" / "logs" / "monetization.log");
    std::string adLog((std::istreambuf_iterator<char>(log)), {});
    EXPECT_EQ(adLog.find("Initializing"), std::string::npos) << adLog;
}

// On the normal track the same drive ends at the end stop, and no star comes.
TEST_F(CommandTest, OnTheYardsNormalTrackNoSegmentEndsAndTheScriptWaitsInVain) {
    std::string script =
        Write("normal.txt", "wait 0.3\ntap NormalMode\npress Right\nwaitfor Stars0 10\n");
    Outcome o = Run("--headless --scene Yard --script " + script);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.errors.find("Stars0"), std::string::npos) << o.errors;
}

TEST_F(CommandTest, ExpectSceneEndsTheRunAsSoonAsItIsActive) {
    EXPECT_EQ(Run("--headless --scene Yard --expect-scene Yard --frames 100000").status, 0);
    Outcome missed = Run("--headless --scene Yard --expect-scene Level1 --frames 10");
    EXPECT_EQ(missed.status, 1);
    EXPECT_NE(missed.errors.find("Level1"), std::string::npos) << missed.errors;
}

// SDL's "disk" sound driver stands in for a sound card: what the game mixed lands in a file.
float MeanLoudness(const fs::path& rawFloats) {
    std::ifstream in(rawFloats, std::ios::binary);
    std::vector<float> samples;
    float v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(std::fabs(v));
    if (samples.empty()) return 0;
    return std::accumulate(samples.begin(), samples.end(), 0.f) /
           static_cast<float>(samples.size());
}

TEST_F(CommandTest, UnderAVirtualDisplayTheRealWindowIsPhotographedAndTheEngineHeard) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    fs::path png = dir / "window.png", sound = dir / "sound.raw";
    // The X and GL libraries keep a few allocations until exit; they are not ours to free.
    Outcome o = Run("--scene Yard --frames 20 --screenshot " + Quoted(png.string()),
                    "env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + Quoted(sound.string()) +
                        " ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24'");
    ASSERT_EQ(o.status, 0) << o.errors;
    auto image = backends::sdl::ReadPng(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1280);
    EXPECT_EQ(image->height, 720);
    const std::uint8_t* sky = image->rgba.data() + (static_cast<size_t>(240) * 1280 + 640) * 4;
    EXPECT_TRUE(SkyBlue({sky[0], sky[1], sky[2], sky[3]}));
    EXPECT_GT(MeanLoudness(sound), 0.02f) << "the idle engine rumbles from the first frame";
}

// The ad test scene through the real executable: the shipped script shows three rewarded
// videos; the console, the ad log and the analytics log of the data folder tell the story.
TEST_F(CommandTest, TheAdTestSceneShowsThreeRewardedVideosFromAScript) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "services.json")
        << R"({"fullScreen": {"closeCountdownMs": 500, "rewardedDurationMs": 1000, "autoCloseMs": 1500}})";
    std::string script = Quoted(
        (fs::path(BRICKLANE_SOURCE_ROOT) / "tests/game/ads/scene/three_rewarded.script").string());
    Outcome o = Run("--headless --scene TestAds --script " + script);
    ASSERT_EQ(o.status, 0) << o.errors;
    EXPECT_NE(o.errors.find("Reward Count : 3"), std::string::npos) << o.errors;
    EXPECT_EQ(o.errors.find("Reward Count : 4"), std::string::npos);

    std::ifstream log(dir / "data" / "logs" / "monetization.log");
    std::string text((std::istreambuf_iterator<char>(log)), {});
    size_t at = 0;
    for (const char* line :
         {"Initializing Ads v3.0.0", "Consent is gathered with status",
          "Applying Consent Settings.", "Initializing Applovin...", "Initializing Admob..."}) {
        size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in order in\n" << text;
        at = found;
    }
    std::ifstream metrica(dir / "data" / "analytics" / "appmetrica.jsonl");
    std::string events((std::istreambuf_iterator<char>(metrica)), {});
    int rewarded = 0;
    for (size_t p = events.find("TestAds_Count"); p != std::string::npos;
         p = events.find("TestAds_Count", p + 1))
        ++rewarded;
    EXPECT_EQ(rewarded, 3) << events;
}

}  // namespace
}  // namespace apptest
