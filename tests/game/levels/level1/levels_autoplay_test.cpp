// `bricklane autoplay --levels 1-3 --stage both` as far as the game has scenes: the child's
// loop from the splash through the menu into each of the first three levels of both stages,
// with the preparation scenes not yet in the game stood in for.
#include <gtest/gtest.h>

#include "app/scene_registry.h"
#include "tests/game/levels/levels_round.h"

namespace levelstest {
namespace {

TEST_F(LevelsRoundTest, TheFirstThreeLevelsOfBothStagesArePlayedToTheEnd) {
    ASSERT_TRUE(app::PlaybookFor("Level1") && app::PlaybookFor("Level2") &&
                app::PlaybookFor("Level3"));
    PlayBothStages({0, 1, 2});
}

}  // namespace
}  // namespace levelstest
