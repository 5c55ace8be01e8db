// "Level7" played through real input in both stages: two loads into the mixer, the bag, three pump
// strokes, the mixer driven out, the full mixer pouring into the hole of the stage and driven out.

#include "game/levels/level7/level7_scene.h"

#include <gtest/gtest.h>

#include "engine/time.h"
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

// A child who hits the back key while holding the bag: the exit panel comes up over the
// scene, the bag let go over the panel goes back to its place, and once the panel is closed
// the level goes on to its end.
TEST_F(Level7Test, TheBackKeyMidDragLeavesNoBagStuckToTheFinger) {
    OpenLevel("Level7", 1, 6);
    bool tried = false, bagBack = false;
    float offered = -1;
    child->AddReflex([&](engine::Child& c) {
        if (tried || !c.Sees("CementIndicator") || !c.Sees("Cement")) return;
        // Once the ad asked for as the lifter left has come and gone.
        if (offered < 0) offered = engine::Time::time();
        if (engine::Time::time() < offered + 0.6f || c.IsThere("SimAdCard")) return;
        tried = true;
        const engine::Vector3 start = engine::GameObject::Find("Cement")->transform()->position();
        engine::ScriptedPlayer& p = c.player();
        p.Press(engine::ScriptTarget::Named("Cement"));
        p.MoveTo(engine::ScriptTarget::World(-2, 0), 0.3f);
        p.Back();
        p.Release();  // over the exit panel
        bagBack = engine::GameObject::Find("Cement")->transform()->position() == start;
        p.Wait(0.5f);  // the panel opens
        p.Tap(engine::ScriptTarget::Named("ExistPanel/ClosePanel"));
    });
    ASSERT_NO_THROW(PlayLevel7(*child)) << console.Joined();
    EXPECT_TRUE(tried);
    EXPECT_TRUE(bagBack);
    EXPECT_TRUE(Completed(1, 6));
}

}  // namespace
}  // namespace workscenetest
