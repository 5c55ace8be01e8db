// "Level7" played through real input in both stages: two loads into the mixer, the bag, three pump
// strokes, the mixer driven out, the full mixer pouring into the hole of the stage and driven out.

#include "game/levels/level7/level7_scene.h"

#include <gtest/gtest.h>

#include "game/levels/site/work_site.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

class Level7Test : public WorkSceneTest {};

class Level7BothStages : public Level7Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level7BothStages, ThePlaybookFinishesTheLevelAndRecordsItForItsStageOnly) {
    const int stage = GetParam();
    OpenLevel("Level7", stage, 6);
    ASSERT_NO_THROW(PlayLevel7(*child)) << console.Joined();
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 6));
    EXPECT_FALSE(Completed(1 - stage, 6));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level7/Completed"));
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level7BothStages, ::testing::Values(0, 1));

// The in-level bar is there while the cement is made and gone from the change to the pouring
// to the end of the level; at the hole only the pour button is offered.
TEST_F(Level7Test, TheBarIsHiddenForTheWholePouring) {
    OpenLevel("Level7", 0, 6);
    bool barInMixing = false, barInPouring = false, pouring = false, arrowsAtTheHole = false;
    child->AddReflex([&](engine::Child&) {
        if (IsShown("CementFillScene")) {
            pouring = true;
            barInPouring = barInPouring || IsShown("Hud");
            if (IsShown("FillButton"))
                arrowsAtTheHole = arrowsAtTheHole || IsShown("Right") || IsShown("Left");
        } else if (loadings > 0) {
            barInMixing = barInMixing || IsShown("Hud");
        }
    });
    ASSERT_NO_THROW(PlayLevel7(*child)) << console.Joined();
    EXPECT_TRUE(barInMixing);
    EXPECT_TRUE(pouring);
    EXPECT_FALSE(barInPouring);
    EXPECT_FALSE(arrowsAtTheHole) << "the full mixer stays at the hole while its button shows";
    EXPECT_TRUE(Completed(0, 6));
}

}  // namespace
}  // namespace workscenetest
