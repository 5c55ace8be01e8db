// The assembling scene through real input: every level's vehicle put together on the lift
// and driven out, and what a child's fingers can do to the parts on the way (let go too
// soon, hold a part over its slot too briefly, scroll the strip while holding).

#include <string>

#include "art/rig.h"
#include "game/prep/prep_vehicles.h"
#include "tests/game/prep/prep_fixture.h"

namespace preptest {
namespace {

class AssemblingTest : public PrepTest {
  protected:
    // The level's vehicle, its rig and the place of part `i` in the strip and on the vehicle.
    void Into(int level, LevelStatus save = Save()) {
        level_ = level;
        rig_ = art::FindRig(prep::kVehicleRigs[level]);
        ASSERT_NE(rig_, nullptr);
        EnterLevel(0, level, save);
        PastThePanel();
        ASSERT_TRUE(WaitFor([] { return IsShown("DragController"); }, 5, "the parts to be free"));
        player().Wait(1.6f);  // the lift up
    }
    std::string Part(int i) const {
        return "AssemblingScenesItems" + std::to_string(level_) + "/Part" + std::to_string(i);
    }
    std::string Slot(int i) const { return std::string(rig_->looseParts[i]); }
    // The finger's place that keeps part `i`, floating a unit above the finger, over its slot.
    engine::Vector2 UnderSlot(int i) {
        engine::Vector2 at = ScreenOf(Slot(i));
        return {at.x, at.y - Unit()};
    }
    // Press part `i` and hold it until it comes loose.
    void PickUp(int i) {
        Press(Part(i));
        player().Wait(0.5f);
        ASSERT_TRUE(IsShown("Detector")) << "part " << i << " came loose";
    }
    void Steps(int physicsSteps) { player().Wait(0.02f * static_cast<float>(physicsSteps)); }

    int level_ = 0;
    const art::Rig* rig_ = nullptr;
};

// All ten vehicles stand in the scene, one shown: each level's parts snap into the shown
// vehicle's slots, the vehicle is complete once, and the lift sends it on to fueling.
class AssembleEveryVehicle : public AssemblingTest, public ::testing::WithParamInterface<int> {};

TEST_P(AssembleEveryVehicle, IsPutTogetherOnTheLiftAndDrivesOutToFueling) {
    const int level = GetParam();
    ASSERT_NO_FATAL_FAILURE(Into(level));
    EXPECT_FALSE(IsShown("SkipButton")) << "never assembled before";
    const int parts = static_cast<int>(rig_->looseParts.size());
    ASSERT_GE(parts, 2);
    ASSERT_LE(parts, 5);
    for (int i = 0; i < parts; ++i) {
        SCOPED_TRACE("part " + std::to_string(i) + ", slot " + Slot(i));
        EXPECT_NE(PictureOf(Slot(i)).find(".Slot"), std::string::npos)
            << "the slot shows its shadow";
        ASSERT_NO_FATAL_FAILURE(PickUp(i));
        EXPECT_NEAR(OpacityOf(Slot(i)), 0.5f, 1e-4f) << "the slot previews the part";
        SlideTo(UnderSlot(i));
        ASSERT_TRUE(WaitFor([] { return !IsShown("Detector"); }, 1, "the snap"));
        Lift();
        player().Wait(0.2f);
        EXPECT_FALSE(IsShown(Part(i))) << "the part has left the strip";
        EXPECT_EQ(PictureOf(Slot(i)).find(".Slot"), std::string::npos) << "the part is on";
        EXPECT_NEAR(OpacityOf(Slot(i)), 1, 1e-4f);
    }
    EXPECT_EQ(Buzzes(), 0);
    EXPECT_FALSE(IsShown("Scroll")) << "the strip goes once the vehicle is whole";
    ASSERT_TRUE(WaitForScene(scenes::Fueling, 12));
    EXPECT_TRUE(SavedProgress().AssemblingStatus);
    const std::string done =
        "User/Building-Level" + std::to_string(level + 1) + "-Assembling/completed";
    EXPECT_TRUE(HasEvent(done)) << done;
    EXPECT_EQ(console.Count("Assembling Truck Completed!"), 1)
        << "complete once, whatever the count";
}

INSTANTIATE_TEST_SUITE_P(TenLevels, AssembleEveryVehicle, ::testing::Range(0, prep::kVehicleCount));

TEST_F(AssemblingTest, APartHeldOverItsSlotForFewerThanTenStepsIsAMiss) {
    ASSERT_NO_FATAL_FAILURE(Into(2));
    ASSERT_NO_FATAL_FAILURE(PickUp(0));
    SlideTo(UnderSlot(0), 0.05f);
    Steps(6);
    // Off the slot for a moment: the count starts again.
    const engine::Vector2 under = UnderSlot(0);
    SlideTo({under.x + 4 * Unit(), under.y}, 0.02f);
    SlideTo(under, 0.02f);
    Steps(6);
    EXPECT_TRUE(IsShown("Detector")) << "six and six steps are not ten in a row";
    Lift();
    player().Wait(0.1f);
    EXPECT_TRUE(IsShown(Part(0))) << "the part goes back to the strip";
    EXPECT_NE(PictureOf(Slot(0)).find(".Slot"), std::string::npos)
        << "the slot shows its shadow again";
    EXPECT_NEAR(OpacityOf(Slot(0)), 1, 1e-4f);
    EXPECT_EQ(Buzzes(), 1);
    EXPECT_TRUE(Playing("ItemMiss"));

    // The same part held there long enough snaps.
    ASSERT_NO_FATAL_FAILURE(PickUp(0));
    SlideTo(UnderSlot(0), 0.05f);
    Steps(12);
    EXPECT_FALSE(IsShown("Detector"));
    Lift();
    player().Wait(0.1f);
    EXPECT_FALSE(IsShown(Part(0)));
    EXPECT_EQ(Buzzes(), 1);
}

TEST_F(AssemblingTest, LettingGoBeforeThePartComesLooseChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Into(0));
    const std::string shadow = PictureOf(Slot(1));
    ASSERT_TRUE(player().Hold(engine::ScriptTarget::Named(Part(1)), 0.2f));
    player().Wait(0.5f);
    EXPECT_TRUE(IsShown(Part(1)));
    EXPECT_FALSE(IsShown("Detector"));
    EXPECT_EQ(PictureOf(Slot(1)), shadow);
    EXPECT_EQ(Buzzes(), 0);
    EXPECT_FALSE(Playing("ItemMiss"));
    EXPECT_FALSE(Playing("ItemPick"));
    // A hold long enough afterwards still picks it.
    ASSERT_NO_FATAL_FAILURE(PickUp(1));
    Lift();
}

TEST_F(AssemblingTest, ScrollingLeftWhileHoldingCancelsThePickAndScrollingRightSlowlyDoesNot) {
    ASSERT_NO_FATAL_FAILURE(Into(4));
    const engine::Vector2 start = ScreenOf(Part(1));
    Press(Part(1));
    SlideTo({start.x - 150, start.y}, 0.1f);
    player().Wait(0.6f);
    EXPECT_FALSE(IsShown("Detector")) << "a scroll to the left never picks";
    EXPECT_LT(ScreenOf(Part(1)).x, start.x - 100) << "the strip scrolled";
    Lift();
    player().Wait(1.5f);  // the strip coasts to rest

    const engine::Vector2 from = ScreenOf(Part(2));
    Press(Part(2));
    SlideTo({from.x + 30, from.y}, 0.5f);
    player().Wait(0.3f);
    EXPECT_TRUE(IsShown("Detector")) << "a slow scroll to the right still picks";
    Lift();
    player().Wait(0.3f);
    EXPECT_TRUE(IsShown(Part(2))) << "dropped nowhere: back in the strip";
}

TEST_F(AssemblingTest, NoPartCanBePickedBeforeThePanelEnds) {
    EnterLevel(0, 1);
    ASSERT_TRUE(IsShown("LoadingScene"));
    ASSERT_TRUE(player().Press(engine::ScriptTarget::Named("AssemblingScenesItems1/Part0")));
    player().Wait(0.6f);
    EXPECT_FALSE(IsShown("Detector"));
    player().Release();
}

TEST_F(AssemblingTest, UntappedThePanelEndsAfterItsCountdownAndFreesTheParts) {
    EnterLevel(0, 5);
    ASSERT_TRUE(IsShown("LoadingScene"));
    player().Wait(8);  // 500 frames are 8.3 s at 60 frames a second
    EXPECT_TRUE(IsShown("LoadingScene"));
    EXPECT_FALSE(IsShown("DragController"));
    ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingScene"); }, 1, "the countdown's end"));
    EXPECT_TRUE(IsShown("DragController")) << "the parts can be picked";
}

TEST_F(AssemblingTest, SkipAppearsOnceAssemblingWasFinishedAndLeavesForFueling) {
    ASSERT_NO_FATAL_FAILURE(Into(3, Save(/*assembled=*/true)));
    ASSERT_TRUE(IsShown("SkipButton"));
    ASSERT_TRUE(Tap("SkipButton"));
    ASSERT_TRUE(WaitForScene(scenes::Fueling, 2));
    EXPECT_TRUE(HasEvent("User/Building-Level4-Assembling/skip"));
}

TEST_F(AssemblingTest, HomeGoesBackToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(Into(6));
    ASSERT_TRUE(Tap("Home"));
    ASSERT_TRUE(WaitForScene(scenes::MainMenu, 2));
    EXPECT_TRUE(HasEvent("User/Building-Level7-Assembling/home"));
    EXPECT_FALSE(SavedProgress().AssemblingStatus);
}

}  // namespace
}  // namespace preptest
