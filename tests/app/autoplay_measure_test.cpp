// What autoplay measures besides playing: the frame stats of every scene it went through,
// and the contact sheet made of the pictures it took.

#include "app/autoplay_measure.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/autoplay.h"
#include "app/autoplay_pictures.h"
#include "app/scene_registry.h"
#include "backends/sdl/png.h"
#include "engine/playbook.h"
#include "tests/app/chain_run_test.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace apptest {
namespace {

using FrameStatsTest = ChainRunTest;

// One line per scene, in the order they came, and the whole run's line; the frames counted
// leave out each scene's first frame, which belongs to its load.
TEST_F(FrameStatsTest, EveryScenePlayedHasItsFramesAndItsLoad) {
    StartChainRun();
    app::AutoplayOptions options;
    options.frameStats = true;
    std::ostringstream out;
    ASSERT_EQ(PlayChain({{0, 8}, {0, 9}}, options, out), 0) << out.str();
    const std::string text = out.str();
    const std::regex line(R"(  (\S+): (\d+) frames, longest \d+\.\d{3} ms \(\d+\.\d{3} ms\), )"
                          R"(99th percentile \d+\.\d{3} ms \(\d+\.\d{3} ms\); load \d+\.\d\d ms )"
                          R"(\(\d+\.\d\d ms(\), longest of (\d+))?\)?)");
    std::vector<std::string> scenes;
    long frames = 0;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        scenes.push_back(m[1]);
        frames += std::stol(m[2]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Splash", "MainMenu", "AssemblingScene", "Fueling",
                                                "Level9", "WashScene", "Level10"}))
        << text;
    std::smatch whole;
    ASSERT_TRUE(std::regex_search(text, whole, std::regex(R"(  the whole run: (\d+) frames, )")))
        << text;
    EXPECT_EQ(std::stol(whole[1]), frames);
    std::smatch menu;
    ASSERT_TRUE(std::regex_search(text, menu, std::regex(R"(  MainMenu: [^\n]*)"))) << text;
    EXPECT_NE(menu.str().find("longest of 2"), std::string::npos)
        << "its third load, the return, has not had its first frame: " << menu.str();
}

// Two pictures on one sheet, each shrunk to its cell with its label under it.
TEST(ContactSheet, PicturesInAGridOfCells) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("bricklane-sheet-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    backends::sdl::Image red{64, 36, {}}, blue{64, 36, {}};
    for (int i = 0; i < 64 * 36; ++i) {
        red.rgba.insert(red.rgba.end(), {230, 40, 40, 255});
        blue.rgba.insert(blue.rgba.end(), {40, 40, 230, 255});
    }
    ASSERT_TRUE(backends::sdl::WritePng(dir / "a.png", red));
    ASSERT_TRUE(backends::sdl::WritePng(dir / "b.png", blue));
    std::string error;
    ASSERT_TRUE(app::WriteContactSheet({{"Level1", dir / "a.png"}, {"Level2", dir / "b.png"}},
                                       dir / "sheet.png", error))
        << error;
    auto sheet = backends::sdl::ReadPng(dir / "sheet.png");
    ASSERT_TRUE(sheet);
    EXPECT_GT(sheet->width, 2 * 320);
    EXPECT_GT(sheet->height, 180);
    auto at = [&](int x, int y) {
        return &sheet->rgba[(static_cast<size_t>(y) * sheet->width + x) * 4];
    };
    EXPECT_GT(at(14 + 160, 14 + 90)[0], 200) << "the first cell is red";
    EXPECT_GT(at(14 + 334 + 160, 14 + 90)[2], 200) << "the second blue";

    EXPECT_FALSE(app::WriteContactSheet({{"gone", dir / "missing.png"}}, dir / "s2.png", error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    EXPECT_FALSE(app::WriteContactSheet({}, dir / "s3.png", error));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace apptest
