// `bricklane autoplay --levels 5-7 --stage both` as far as the game has scenes: levels 5, 6
// and 7 of both stages from the splash, each opened with its video and played to the end.

#include <gtest/gtest.h>

#include "app/scene_registry.h"
#include "tests/game/levels/levels_round.h"

namespace levelstest {
namespace {

TEST_F(LevelsRoundTest, LevelsFiveToSevenOfBothStagesArePlayedToTheEnd) {
    ASSERT_TRUE(app::PlaybookFor("Level5") && app::PlaybookFor("Level6") &&
                app::PlaybookFor("Level7"));
    PlayBothStages({4, 5, 6});
}

}  // namespace
}  // namespace levelstest
