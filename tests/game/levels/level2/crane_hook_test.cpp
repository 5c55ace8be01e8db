// The claw at the truck: one drop per tree, however the claw swings in and out of the
// truck's area while the drop is under way, and never a tree more than the truck has room.
#include "game/levels/level2/crane_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collider2d.h"
#include "engine/log.h"
#include "engine/scene_kit.h"
#include "game/levels/level2/level2_manager.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

class CraneHookTest : public MachinesTest {
  protected:
    void SetUp() override {
        MachinesTest::SetUp();
        rt().RegisterScene("Level2", [this](Scene& s) { Spawn(s); });
        ASSERT_TRUE(rt().LoadSceneImmediate("Level2"));
        rt().Step();
    }
    void ClawAt(float x) {
        claw->SetPosition({x, 0, 0});
        Steps(1);
    }
    // A tree in the claw, and the claw over the truck.
    void Carry() {
        level->isHookOpen = true;
        level->Tree->SetActive(true);
        ClawAt(0);
    }
    int TreesOnTheTruck() const {
        int n = 0;
        for (const auto& t : hook->CraneTrees) n += t->activeSelf();
        return n;
    }

    Ref<Level2Manager> level;
    Ref<CraneHook> hook;
    Ref<Transform> claw;

  private:
    void Spawn(Scene& s) {
        s.Spawn("EventManager").Add<EventManager>();
        s.Spawn("AudioManager")
            .Add<AudioManager>()
            ->AssignNamedClips(Runtime::Current().Subsystem<AudioSystem>());
        level = s.Spawn("Level2Manager").Add<Level2Manager>();
        auto crane = s.Spawn("Vehicle");
        level->Gaurd1 = crane.Child("Gaurd1");
        level->Gaurd2 = crane.Child("Gaurd2");
        level->rod = crane.Child("rod");
        level->Hook1 = crane.Child("Hook1");
        level->Hook2 = crane.Child("Hook2");
        level->Tree = crane.Child("Tree").Active(false);
        level->HookButton = s.Spawn("HookButton").Active(false);
        level->Left = s.Spawn("Left").transform();
        level->Right = s.Spawn("Right").transform();
        s.Spawn("Tree0").At(-20, 0).Box({0.5f, 0.5f}).Tag("tree");
        auto c = s.Spawn("Claw").At(-10, 0).Box({0.5f, 0.5f}).Trigger();
        claw = c.transform();
        hook = c.Add<CraneHook>();
        hook->Tree = level->Tree;
        auto truck = s.Spawn("TruckLoader").At(0, 0);
        level->TruckLoader = truck.transform();
        truck.Child("crane10").Box({2, 2}).Trigger();
        for (int i = 0; i < 4; ++i)
            hook->CraneTrees.push_back(truck.Child("CraneTrees" + std::to_string(i)).Active(false));
    }
};

TEST_F(CraneHookTest, AClawSwungOutAndBackDuringTheDropDropsOneTree) {
    Carry();
    ASSERT_TRUE(hook->unloading());
    rt().StepSeconds(0.5f);
    ClawAt(-5);  // out of the truck's area...
    ClawAt(0);   // ...and in again, the tree still in the claw
    rt().StepSeconds(3.0f);
    EXPECT_EQ(hook->count, 1);
    EXPECT_EQ(TreesOnTheTruck(), 1);
    EXPECT_FALSE(level->isHookOpen);
}

// The child moves the arm while the open claw is at a tree: the claw leaves it ungripped, and
// the drive arrows come back, so the crane can come back to it or drive to another.
TEST_F(CraneHookTest, AClawTakenOffATreeUngrippedGivesTheDriveArrowsBack) {
    ClawAt(-20);
    ASSERT_TRUE(level->HookButton->activeSelf());
    ASSERT_FALSE(level->Right->gameObject()->activeSelf()) << "the crane stops at the tree";
    ClawAt(-15);
    EXPECT_FALSE(level->HookButton->activeSelf());
    EXPECT_TRUE(level->Left->gameObject()->activeSelf());
    EXPECT_TRUE(level->Right->gameObject()->activeSelf());
}

TEST_F(CraneHookTest, AnEmptyClawAtTheTruckDropsNothing) {
    ClawAt(0);
    rt().StepSeconds(2.5f);
    EXPECT_FALSE(hook->unloading());
    EXPECT_EQ(hook->count, 0);
    EXPECT_EQ(TreesOnTheTruck(), 0);
}

TEST_F(CraneHookTest, AFifthTreeFindsNoRoomAndSaysSo) {
    LogCapture log;
    for (int tree = 1; tree <= 5; ++tree) {
        ClawAt(-10);
        Carry();
        rt().StepSeconds(2.5f);
    }
    EXPECT_EQ(hook->count, 5);
    EXPECT_EQ(TreesOnTheTruck(), 4);
    EXPECT_TRUE(log.Contains("no place on the truck for tree 5"));
}

// A second arm move replaces the one under way, so letting go of the pad holds the boom.
TEST_F(CraneHookTest, LettingGoAfterQuickBoomMovesHoldsTheBoom) {
    level->MoveDown();
    rt().StepSeconds(0.5f);
    level->MoveUp();
    rt().StepSeconds(0.5f);
    level->StopUPDown();
    const float held = level->Gaurd1->localEulerAngles().z;
    rt().StepSeconds(2);
    EXPECT_EQ(level->Gaurd1->localEulerAngles().z, held);
}

}  // namespace
}  // namespace machinestest
