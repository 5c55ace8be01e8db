// "Level2" played through real input: four trees taken to the truck, the truck driven out,
// in both stages; the level counted as finished from the second tree on.
#include "game/levels/level2/level2_scene.h"

#include <gtest/gtest.h>

#include "game/levels/site/work_site.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

class Level2Test : public WorkSceneTest {
  protected:
    void LowerTheClaw() { ASSERT_TRUE(Hold("BoomPad/MoveDown", 2.2f)); }
    // Drives with `arrow` until the claw is at a tree.
    void DriveToATree(const std::string& arrow) {
        HoldUntil(
            *child, arrow, "the claw button", [this] { return child->Sees("HookButton"); }, 30);
    }
    // Carries the tree in the claw to the truck until it lies there as tree `n` (0..3).
    void BringToTheTruck(int n, bool* sawClawButton = nullptr) {
        const std::string onTruck = "CraneTrees" + std::to_string(n);
        HoldUntil(
            *child, "Right", onTruck,
            [&] {
                if (sawClawButton && IsShown("HookButton")) *sawClawButton = true;
                return IsShown(onTruck);
            },
            30);
    }
    int TreesOnTheTruck() const {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += IsShown("CraneTrees" + std::to_string(i));
        return n;
    }
};

class Level2BothStages : public Level2Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level2BothStages, ThePlaybookFinishesTheLevelAndRecordsItForItsStageOnly) {
    const int stage = GetParam();
    OpenLevel("Level2", stage, 1);
    ASSERT_NO_THROW(PlayLevel2(*child)) << console.Joined();
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 1));
    EXPECT_FALSE(Completed(1 - stage, 1));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level2/Completed"));
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level2BothStages, ::testing::Values(0, 1));

TEST_F(Level2Test, TheLevelCountsAsFinishedFromTheSecondTreeAndEndsWithTheTruckFull) {
    OpenLevel("Level2", 1, 1);
    ASSERT_TRUE(LoadingDone());
    EXPECT_TRUE(IsShown("tapIndicator")) << "the hand shows how to lower the claw";
    EXPECT_FALSE(IsShown("SkipButton"));

    LowerTheClaw();
    EXPECT_FALSE(IsShown("tapIndicator"));
    DriveToATree("Right");
    EXPECT_FALSE(IsShown("Right")) << "the crane stops at the tree";
    // Lifting the claw off the tree takes the claw button away; lowering it brings it back.
    ASSERT_TRUE(Hold("BoomPad/MoveUp", 1.0f));
    EXPECT_FALSE(IsShown("HookButton"));
    ASSERT_TRUE(Hold("BoomPad/MoveDown", 2.2f));
    ASSERT_TRUE(IsShown("HookButton"));

    ASSERT_TRUE(Tap("HookButton"));
    ASSERT_TRUE(WaitFor([] { return IsShown("Tree"); }, 2, "the tree in the claw"));
    EXPECT_FALSE(IsShown("PickTree0/PickTree"));
    EXPECT_TRUE(IsShown("PickTree0/Base")) << "the stump stays behind";
    EXPECT_TRUE(IsShown("Indicator")) << "the arrow shows where the tree goes";
    // On the way the lowered claw brushes the other trees: a full claw takes none of them.
    bool offered = false;
    BringToTheTruck(0, &offered);
    EXPECT_FALSE(offered);
    EXPECT_FALSE(IsShown("Indicator"));
    EXPECT_FALSE(IsShown("Tree"));
    EXPECT_EQ(TreesOnTheTruck(), 1);
    EXPECT_TRUE(IsShown("tapdownIndicator")) << "the hand shows how to lower the claw again";
    EXPECT_FALSE(Completed(1, 1)) << "one tree is not enough";

    // Back to the truck with an empty claw: nothing happens there.
    ASSERT_TRUE(WaitFor([] { return IsShown("Left"); }, 2, "the drive arrows"));
    ASSERT_TRUE(Hold("Left", 1.5f));
    ASSERT_TRUE(Hold("Right", 2.5f));
    player().Wait(2.5f);
    EXPECT_EQ(TreesOnTheTruck(), 1);
    EXPECT_FALSE(IsShown("HookButton"));

    for (int tree = 1; tree < 4; ++tree) {
        LowerTheClaw();
        DriveToATree("Left");
        ASSERT_TRUE(Tap("HookButton"));
        BringToTheTruck(tree);
        if (tree == 1) {
            EXPECT_TRUE(Completed(1, 1)) << "saved after the second tree";
            EXPECT_TRUE(WaitFor([] { return IsShown("SkipButton"); }, 3, "Skip in the bar"));
            EXPECT_EQ(ActiveSceneName(), "Level2") << "and the level goes on";
        }
    }
    EXPECT_EQ(TreesOnTheTruck(), 4);
    EXPECT_FALSE(IsShown("tapdownIndicator")) << "no arm hint while the truck drives away";
    EXPECT_TRUE(Reported("User/House-Level2/Completed") == false) << "reported at the end only";
    HoldUntil(
        *child, "Right", "the washing scene", [this] { return ActiveSceneName() == "WashScene"; },
        30);
    EXPECT_TRUE(Reported("User/House-Level2/Completed"));
}

}  // namespace
}  // namespace workscenetest
