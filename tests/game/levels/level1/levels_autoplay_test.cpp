// `bricklane autoplay --levels 1-3 --stage both` as far as the game has scenes: the child's
// loop from the splash through the menu into each of the first three levels of both stages,
// with the preparation scenes not yet in the game stood in for.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/scene_registry.h"
#include "tests/game/levels/levels_round.h"

namespace levelstest {
namespace {

TEST_F(LevelsRoundTest, TheFirstThreeLevelsOfBothStagesArePlayedToTheEnd) {
    ASSERT_TRUE(app::PlaybookFor("Level1") && app::PlaybookFor("Level2") &&
                app::PlaybookFor("Level3"));
    std::ostringstream out;
    ASSERT_EQ(PlayRound(BothStages({0, 1, 2}), out), 0) << out.str();
    std::cout << out.str();  // the autoplay's own lines: scenes, game time and wall time per level
    EXPECT_NE(out.str().find("autoplay: 6 levels completed"), std::string::npos) << out.str();
    const LevelStatus saved = SavedProgress();
    for (int level : {0, 1, 2}) {
        EXPECT_TRUE(saved.BuildingStatus.Get(level)) << level;
        EXPECT_TRUE(saved.HouseStatus.Get(level)) << level;
    }
}

}  // namespace
}  // namespace levelstest
