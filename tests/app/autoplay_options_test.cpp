// The measuring options of `bricklane autoplay` on the command line, and the moments its
// contact sheet picks from a timed run.

#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay.h"
#include "app/command_line.h"

namespace apptest {
namespace {

app::Command Parse(const std::string& line) {
    std::vector<std::string> args = {"autoplay"};
    std::istringstream words(line);
    for (std::string w; words >> w;) args.push_back(w);
    return app::ParseCommandLine(args);
}

TEST(AutoplayOptions, LoopsFrameStatsResumeAndTheContactSheet) {
    auto parsed = Parse("--loops 20 --frame-stats --resume --data-dir d");
    ASSERT_TRUE(std::holds_alternative<app::AutoplayCommand>(parsed));
    const auto& c = std::get<app::AutoplayCommand>(parsed);
    EXPECT_EQ(c.loops, 20);
    EXPECT_TRUE(c.frameStats);
    EXPECT_TRUE(c.resume);
    EXPECT_FALSE(std::get<app::AutoplayCommand>(Parse("")).loops) << "no loops: no counts";

    auto sheet = Parse("--contact-sheet docs/scenes.png --stage both");
    ASSERT_TRUE(std::holds_alternative<app::AutoplayCommand>(sheet));
    EXPECT_EQ(std::get<app::AutoplayCommand>(sheet).contactSheet, "docs/scenes.png");

    for (const char* bad : {"--loops", "--loops 0", "--loops 1001", "--loops x", "--contact-sheet",
                            "--contact-sheet s.png --window", "--contact-sheet s.png --data-dir d",
                            "--contact-sheet s.png --loops 2", "--contact-sheet s.png --resume"})
        EXPECT_TRUE(std::holds_alternative<app::CommandLineError>(Parse(bad))) << bad;
}

// Half way through the first visit of each scene, and of each work scene once per stage;
// visits still open or seen before get none.
TEST(AutoplayOptions, PicturesAreTakenHalfWayThroughTheFirstVisitOfEachScene) {
    const std::vector<app::SceneVisit> visits = {
        {"Splash", -1, -1, 0, 4},   {"MainMenu", 0, 0, 4, 10},    {"AssemblingScene", 0, 0, 10, 30},
        {"Level1", 0, 0, 30, 90},   {"MainMenu", 0, 1, 90, 100},  {"Level1", 1, 0, 100, 150},
        {"Level1", 1, 0, 150, 160}, {"WashScene", 1, 0, 160, -1},
    };
    const auto moments = app::PictureMoments(visits, "pics");
    ASSERT_EQ(moments.size(), 5u);
    EXPECT_EQ(moments[0].scene, "Splash");
    EXPECT_DOUBLE_EQ(moments[0].after, 2);
    EXPECT_EQ(moments[3].visit, 3u);
    EXPECT_DOUBLE_EQ(moments[3].after, 30);
    EXPECT_EQ(moments[3].label, "Level1 \xc2\xb7 Building");
    EXPECT_EQ(moments[4].visit, 5u) << "the same scene in the other stage";
    EXPECT_EQ(moments[4].label, "Level1 \xc2\xb7 House");
    EXPECT_EQ(moments[4].file.parent_path(), "pics");
}

}  // namespace
}  // namespace apptest
