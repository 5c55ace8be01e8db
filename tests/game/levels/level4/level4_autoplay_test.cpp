// `bricklane autoplay --levels 4-4 --stage both` as far as the game has scenes: the splash,
// the menu, the level page (level 4 opened with the video), and level 4's own playbooks for
// both visits and the crusher; the preparation scenes that do not exist yet are stand-ins
// that finish as the real ones would.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scene_registry.h"
#include "tests/game/levels/levels_round.h"

namespace levelstest {
namespace {

TEST_F(LevelsRoundTest, BothStagesOfLevel4PlayThroughTheCrusherAndEndCompleted) {
    ASSERT_TRUE(app::PlaybookFor("Level4"));
    ASSERT_TRUE(app::PlaybookFor("Level4.1"));
    ASSERT_NO_FATAL_FAILURE(PlayBothStages({3}));
    EXPECT_NE(lines.find("Building level 4: "), std::string::npos) << lines;
    EXPECT_NE(lines.find("House level 4: "), std::string::npos) << lines;
    const auto events = ProgressEvents();
    for (const char* e : {"User/Building-Level4.1/Completed", "User/Building-Level4/Completed",
                          "User/House-Level4.1/Completed", "User/House-Level4/Completed"})
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
}

}  // namespace
}  // namespace levelstest
