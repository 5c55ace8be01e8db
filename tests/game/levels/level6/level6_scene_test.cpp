// "Level6" played through real input in both stages: the leveler flattens the heap and is
// driven out, every rod of the stage dragged into its cage, the empty truck driven out.

#include "game/levels/level6/level6_scene.h"

#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "game/levels/site/work_site.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

class Level6Test : public WorkSceneTest {
  protected:
    // The leveler's job through real input, up to the rod truck standing at the cage.
    void ToTheCage() {
        ASSERT_TRUE(LoadingDone());
        HoldUntil(
            *child, "Right", "the flatten button", [] { return IsShown("FlatternButton"); }, 30);
        EXPECT_FALSE(IsShown("Right")) << "the arrows go while the leveler works";
        HoldUntil(
            *child, "FlatternButton", "the ground flat", [] { return !IsShown("FlatternButton"); },
            15);
        EXPECT_FALSE(IsShown("ProgressBar"));
        HoldUntil(
            *child, "Right", "the rod truck", [] { return IsShown("crane5"); }, 30);
        child->Watch(2.5f);
        EXPECT_FALSE(IsShown("Indicator"));
        HoldUntil(
            *child, "Right", "the hand", [] { return IsShown("Indicator"); }, 30);
        EXPECT_FALSE(IsShown("Right")) << "the truck stays at the cage";
        child->Watch(1.5f);
    }
    static float SlotAlpha(const std::string& path) {
        return engine::GameObject::Find(path)->GetComponent<engine::SpriteRenderer>()->color.a;
    }
};

class Level6BothStages : public Level6Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level6BothStages, ThePlaybookFinishesTheLevelAndRecordsItForItsStageOnly) {
    const int stage = GetParam();
    OpenLevel("Level6", stage, 5);
    ASSERT_NO_THROW(PlayLevel6(*child)) << console.Joined();
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 5));
    EXPECT_FALSE(Completed(1 - stage, 5));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level6/Completed"));
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level6BothStages, ::testing::Values(0, 1));

TEST_F(Level6Test, TheHouseCageTakesSeventeenRodsOneSlotAtATimeAndAMissGoesBack) {
    OpenLevel("Level6", 1, 5);
    ToTheCage();
    EXPECT_TRUE(IsShown("HouseCage"));
    EXPECT_FALSE(IsShown("Cage"));
    // Let go on the ground: the rod goes back on the truck and the slot stays empty.
    ASSERT_TRUE(player().Drag(engine::ScriptTarget::Named("TruckCollider"),
                              engine::ScriptTarget::World(-7, -3.3f), 0.6f));
    EXPECT_FALSE(IsShown("Indicator")) << "the first press takes the hand away";
    EXPECT_TRUE(IsShown("crane5/MovingParts0/ExtraRods0"));
    EXPECT_FLOAT_EQ(SlotAlpha("HouseCage/CageRodsHouse0"), 0);
    for (int i = 0; i < 17; ++i) {
        const std::string slot = "HouseCage/CageRodsHouse" + std::to_string(i);
        EXPECT_FALSE(IsShown("Right")) << "before rod " << i + 1;
        ASSERT_TRUE(Drag("TruckCollider", slot, 0.8f));
        EXPECT_FLOAT_EQ(SlotAlpha(slot), 1) << "rod " << i + 1 << " in its slot";
        EXPECT_FALSE(IsShown("crane5/MovingParts0/ExtraRods" + std::to_string(i)));
    }
    EXPECT_TRUE(IsShown("Right")) << "the empty truck may go";
    EXPECT_FALSE(IsShown("Indicator"));
    // Presses on the empty truck change nothing.
    ASSERT_TRUE(Drag("TruckCollider", "HouseCage/CageRodsHouse0", 0.5f));
    EXPECT_FALSE(IsShown("DraggedItem"));
    EXPECT_FALSE(Completed(1, 5)) << "not before the truck is out";
    HoldUntil(
        *child, "Right", "the washing scene", [this] { return ActiveSceneName() == "WashScene"; },
        30);
    EXPECT_TRUE(Completed(1, 5));
}

}  // namespace
}  // namespace workscenetest
