// "Level1" played through real input: the drill, the lifter's two loads, the trolley driven
// out, in both stages; and what the child sees on the way (hints, hidden controls).
#include "game/levels/level1/level1_scene.h"

#include <gtest/gtest.h>

#include "game/levels/site/work_site.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

class Level1Test : public WorkSceneTest {
  protected:
    void HoldTill(const std::string& control, const std::string& shown, float seconds = 30) {
        HoldUntil(
            *child, control, shown, [&] { return child->Sees(shown); }, seconds);
    }
};

class Level1BothStages : public Level1Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level1BothStages, ThePlaybookFinishesTheLevelAndRecordsItForItsStageOnly) {
    const int stage = GetParam();
    OpenLevel("Level1", stage, 0);
    ASSERT_NO_THROW(PlayLevel1(*child)) << console.Joined();
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 0));
    EXPECT_FALSE(Completed(1 - stage, 0));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level1/Completed"));
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level1BothStages, ::testing::Values(0, 1));

TEST_F(Level1Test, TheChildIsShownEachNextPressAndNeverADeadControl) {
    OpenLevel("Level1", 0, 0);
    ASSERT_TRUE(LoadingDone());
    EXPECT_TRUE(IsShown("Right"));
    EXPECT_FALSE(IsShown("JoyPad"));

    HoldTill("Right", "JoyPad/MoveDown");
    EXPECT_TRUE(IsShown("TapIndicatior")) << "the hand shows the drill's down button";
    EXPECT_FALSE(IsShown("Right"));
    HoldTill("JoyPad/MoveDown", "DrillButton");
    EXPECT_FALSE(IsShown("TapIndicatior"));
    EXPECT_FALSE(IsShown("JoyPad")) << "the pad goes once the bit is on the rock";
    EXPECT_TRUE(IsShown("Progressbar"));
    HoldUntil(
        *child, "DrillButton", "the rock broken", [] { return !IsShown("DrillButton"); }, 15);
    EXPECT_TRUE(IsShown("Stones")) << "the rock bursts into a pile of stones";

    // No drive arrow from the drill's end until the lifter stands ready two seconds later.
    EXPECT_FALSE(IsShown("Left") || IsShown("Right"));
    player().Wait(1.8f);
    EXPECT_FALSE(IsShown("Left") || IsShown("Right"));
    ASSERT_TRUE(WaitFor([] { return IsShown("Right"); }, 1, "the drive arrows back"));
    EXPECT_TRUE(IsShown("StoneLifterCrane"));
    EXPECT_TRUE(IsShown("Trali"));
    EXPECT_FALSE(IsShown("DrillCrane"));
    EXPECT_FALSE(IsShown("Progressbar"));

    // The child keeps a finger where the arrow was: the lifter stays at the stones. (First
    // the child closes the ad asked for between the two machines.)
    child->Watch(2);
    child->WaitUntil(
        "the forward arrow", [this] { return child->CanPress("Right"); }, 10);
    ASSERT_TRUE(player().Press(engine::ScriptTarget::Named("Right")));
    ASSERT_TRUE(WaitFor([] { return IsShown("ContainerButton"); }, 20, "the bucket button"));
    EXPECT_FALSE(IsShown("Right")) << "the lifter works on the spot";
    const float atThePile = Find("StoneLifterCrane")->transform()->position().x;
    player().Wait(1);
    EXPECT_EQ(Find("StoneLifterCrane")->transform()->position().x, atThePile);
    ASSERT_TRUE(player().Release());
    // The arm hints alternate, starting with up.
    for (int pick = 1; pick <= 4; ++pick) {
        ASSERT_TRUE(Tap("ContainerButton"));
        if (pick == 4) break;
        ASSERT_TRUE(WaitFor([] { return IsShown("Crane2Joypad"); }, 3, "the arm pad"))
            << "pick " << pick;
        const bool up = pick % 2 == 1;
        EXPECT_EQ(IsShown("TapupIndicatior"), up) << "pick " << pick;
        EXPECT_EQ(IsShown("TapDownIndicator"), !up) << "pick " << pick;
        HoldTill(up ? "Crane2Joypad/MoveUp" : "Crane2Joypad/MoveDown", "ContainerButton", 10);
    }
    // The job is done: the trolley is driven away, with no arm hint left over.
    ASSERT_TRUE(WaitFor([] { return IsShown("Right"); }, 2, "the drive arrows for the trolley"));
    EXPECT_FALSE(IsShown("TapDownIndicator"));
    EXPECT_FALSE(IsShown("TapupIndicatior"));
    EXPECT_FALSE(IsShown("Crane2Joypad"));
    EXPECT_FALSE(Completed(0, 0)) << "not before the trolley is out";
    HoldUntil(
        *child, "Right", "the washing scene", [this] { return ActiveSceneName() == "WashScene"; },
        30);
    EXPECT_TRUE(Completed(0, 0));
}

}  // namespace
}  // namespace workscenetest
