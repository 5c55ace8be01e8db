// `bricklane autoplay --levels 8-10 --stage both` as far as the game has scenes: the child's
// loop from the splash through the menu into levels 8, 9 and 10 of both stages (opening the
// locked ones with the video), with the scenes not yet in the game stood in for.
#include <gtest/gtest.h>

#include "app/scene_registry.h"
#include "tests/game/levels/levels_round.h"

namespace levelstest {
namespace {

TEST_F(LevelsRoundTest, LevelsEightToTenOfBothStagesArePlayedToTheEnd) {
    for (const char* scene :
         {"Level8", "Level9", "Level10", "HouseConstruction", "HousePaint", "HouseDescoration"})
        ASSERT_TRUE(app::PlaybookFor(scene)) << scene;
    PlayBothStages({7, 8, 9});
}

}  // namespace
}  // namespace levelstest
