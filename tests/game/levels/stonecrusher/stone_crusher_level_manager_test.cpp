// The crusher's manager on its own, told by the hub what the lifter did: the two-load rule
// with its crushing pauses, the lifter already on its mark, and the exact scene name it
// finishes in.
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "tests/game/machines/work_machine_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// Checks the crusher's manager by raising hub events by hand, then looking at which controls show
// and which vehicle the drive controller holds. Open has to come first in each test, since it
// builds the scene and Spawn fills the references that the tests read. Time moves only through
// Seconds, so a check made straight after an event sees what the manager did at once, and one made
// after a wait sees what it put off.
class CrusherManagerTest : public WorkMachineTest {
  protected:
    void Open(const std::string& sceneName = "Level4.1") {
        // Finishing the crusher loads Level4, so a scene of that name is registered before the
        // yard is built.
        rt().RegisterScene("Level4", [](Scene& s) { s.Spawn("Level4Site"); });
        Build(sceneName, [this](Scene& s) { Spawn(s); });
    }
    EventManager& Hub() { return *EventManager::Instance; }

    Ref<StoneCrusherLevelManager> crusher;
    Ref<Transform> lifter, crushedStoneTruck;
    Ref<GameObject> left, right, joypad, containerButton, up, down, indicator;

  private:
    void Spawn(Scene& s) {
        crusher = s.Spawn("StoneCrusherLevelManager").Add<StoneCrusherLevelManager>();
        lifter = SpawnVehicle(s, "Crane2", -8, 0).transform();
        crushedStoneTruck = SpawnVehicle(s, "Crane4", -3, 20).transform();
        left = Control(s, "Left", true);
        right = Control(s, "Right", true);
        joypad = Control(s, "Joypad", false);
        containerButton = Control(s, "ContainerButton", false);
        up = Control(s, "mudtapupIndicator", false);
        down = Control(s, "mudtapdownIndicator", false);
        indicator = Control(s, "Indicator", true);
        crusher->Crane2 = lifter;
        crusher->Crane4 = crushedStoneTruck;
        crusher->Left = left;
        crusher->Right = right;
        crusher->Joypad = joypad;
        crusher->ContainerButton = containerButton;
        crusher->mudtapupIndicator = up;
        crusher->mudtapdownIndicator = down;
        crusher->Indicator = indicator;
        controller->Vehicle = lifter;
        controller->StartPoint = -20;
    }
};

// A load takes two OnCranePickItem events, the scoop and then the tip. Both carry true, so only
// their order tells them apart.
TEST_F(CrusherManagerTest, EachTipIsCrushedForThreeSecondsAndTheSecondLeavesTheDriveOnCrane4) {
    Open();
    Hub().OnCranePickItem.Invoke(true);  // scooped: raise the arm
    EXPECT_TRUE(Shown(up));
    EXPECT_TRUE(Shown(joypad));

    Hub().OnCranePickItem.Invoke(true);  // tipped into the crusher
    EXPECT_FALSE(Shown(up));
    EXPECT_TRUE(Shown(down));
    EXPECT_FALSE(Shown(joypad));
    EXPECT_EQ(controller->Vehicle, crushedStoneTruck);
    // 2.9 s and then 0.2 s more bracket the pause: at 2.9 s the truck still has the drive, at 3.1
    // s the lifter has it back.
    Seconds(2.9f);
    EXPECT_EQ(controller->Vehicle, crushedStoneTruck);
    Seconds(0.2f);
    EXPECT_EQ(controller->Vehicle, lifter) << "the lifter gets the drive back";
    EXPECT_TRUE(Shown(joypad));

    // Both arrows are hidden by hand, so finding them shown at the end proves that the manager
    // turned them on.
    left->SetActive(false);
    right->SetActive(false);
    Hub().OnCranePickItem.Invoke(true);  // the second scoop
    Hub().OnCranePickItem.Invoke(true);  // ... tipped: the lifter marks the job done
    // The test sets this itself, after the second tip and before the three seconds are over. This
    // time the drive stays with the truck and the pad stays hidden.
    crusher->isLevelCmpleted = true;
    Seconds(3.1f);
    EXPECT_EQ(controller->Vehicle, crushedStoneTruck) << "the crushed stone is driven away";
    EXPECT_TRUE(Shown(left));
    EXPECT_TRUE(Shown(right));
    EXPECT_FALSE(Shown(joypad));
}

TEST_F(CrusherManagerTest, ALifterAlreadyAtTheStonesGetsTheBucketButtonAndTheDriveAtOnce) {
    Open();
    // Standing exactly on the mark leaves nothing to align, so the button is expected with no wait
    // after the event.
    lifter->SetLocalPosition({StoneCrusherLevelManager::kStonesX, 0, 0});
    controller->AnimateVehicle = true;
    Hub().OnCraneHitTarget.Invoke(-9.5f);
    EXPECT_TRUE(Shown(containerButton));
    EXPECT_FALSE(Shown(left));
    EXPECT_FALSE(controller->AnimateVehicle);
    Seconds(1);
    // Compared exactly, because a lifter already on its mark must not be moved at all.
    EXPECT_EQ(lifter->localPosition().x, StoneCrusherLevelManager::kStonesX);
}

TEST_F(CrusherManagerTest, ALifterOffItsMarksIsDrivenOntoThemInHalfASecond) {
    Open();
    lifter->SetLocalPosition({-12.1f, 0, 0});
    controller->AnimateVehicle = true;
    Hub().OnCraneHitTarget.Invoke(-9.5f);
    // The button is held back until the lifter stands on its mark; the 0.05 s added to
    // kAlignSeconds below lets the move finish first.
    EXPECT_FALSE(Shown(containerButton));
    Seconds(StoneCrusherLevelManager::kAlignSeconds + 0.05f);
    EXPECT_NEAR(lifter->localPosition().x, StoneCrusherLevelManager::kStonesX, 1e-4f);
    EXPECT_TRUE(Shown(containerButton));
    EXPECT_FALSE(controller->AnimateVehicle);

    lifter->SetLocalPosition({-14.2f, 0, 0});
    Hub().OnCraneHitDropTarget.Invoke();
    EXPECT_FALSE(Shown(indicator));
    EXPECT_FALSE(Shown(joypad));
    Seconds(StoneCrusherLevelManager::kAlignSeconds + 0.05f);
    EXPECT_NEAR(lifter->localPosition().x, StoneCrusherLevelManager::kCrusherX, 1e-4f);
}

TEST_F(CrusherManagerTest, OnlyASceneNamedExactlyLevel41FinishesTheCrusher) {
    // These differ from the right name by case, by a trailing space and by a missing ending.
    for (const char* name : {"level4.1", "Level4.1 ", "Level4"}) {
        // GoogleTest calls SetUp once per test, so it is repeated here to prepare the fixture
        // again for each name.
        SetUp();
        SCOPED_TRACE(name);
        Open(name);
        Hub().OnSegmnentCompleted.Invoke();
        // With the right name the change of scene comes between 1.9 and 2.1 s, so three seconds
        // would be enough to see it.
        Seconds(3);
        EXPECT_FALSE(StoneCrusherLevelManager::isLevelSubCompleted);
        EXPECT_EQ(SceneManager::GetActiveScene().name, name);
    }
    SetUp();
    Open("Level4.1");
    Hub().OnSegmnentCompleted.Invoke();
    // The flag is set at once with the event, while the scene changes only about two seconds
    // later.
    EXPECT_TRUE(StoneCrusherLevelManager::isLevelSubCompleted);
    Seconds(1.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level4.1");
    Seconds(0.2f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level4");
}

}  // namespace
}  // namespace machinestest
