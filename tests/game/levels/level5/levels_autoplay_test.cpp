// `bricklane autoplay --levels 5-7 --stage both` as far as the game has scenes: levels 5, 6
// and 7 of both stages from the splash, each opened with its video and played to the end.

#include <gtest/gtest.h>

#include <sstream>

#include "app/scene_registry.h"
#include "tests/game/levels/levels_round.h"

namespace levelstest {
namespace {

TEST_F(LevelsRoundTest, LevelsFiveToSevenOfBothStagesArePlayedToTheEnd) {
    ASSERT_TRUE(app::PlaybookFor("Level5") && app::PlaybookFor("Level6") &&
                app::PlaybookFor("Level7"));
    std::ostringstream out;
    ASSERT_EQ(PlayRound(BothStages({4, 5, 6}), out), 0) << out.str() << console.Joined();
    EXPECT_NE(out.str().find("autoplay: 6 levels completed"), std::string::npos) << out.str();
    const LevelStatus saved = SavedProgress();
    for (int level : {4, 5, 6}) {
        EXPECT_TRUE(saved.BuildingStatus.Get(level)) << level;
        EXPECT_TRUE(saved.HouseStatus.Get(level)) << level;
    }
}

}  // namespace
}  // namespace levelstest
