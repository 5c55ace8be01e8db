// Level 4's manager on its own, told by the hub what its machines did: the moments a child
// cannot bring about on purpose (the lifter stopping exactly on its mark), the handlers it
// must not pile up, and the end of the level that must not send the trolley's segment
// handler back to the crusher.
#include "game/levels/level4/level4_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/application.h"
#include "engine/collider2d.h"
#include "engine/scene.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/stones_lifter.h"
#include "tests/game/machines/work_machine_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

class Level4ManagerTest : public WorkMachineTest {
  protected:
    // Sets the stage and the visit before the scene is built, because the tests expect the manager
    // to have chosen its machines and hole by the time Open returns. MainMenu::SelectedLevel
    // carries the stage here (0 Building, 1 House), while the level's index is in
    // Singleton::SelectedLevel. Both values are static, so they are written on every call, or a
    // second visit would leak into the next test. The two small scenes give the manager's scene
    // loads somewhere to arrive.
    void Open(int stage = 0, bool secondVisit = false) {
        MainMenu::SelectedLevel = stage;
        StoneCrusherLevelManager::isLevelSubCompleted = secondVisit;
        rt().RegisterScene("Level4.1", [](Scene& s) { s.Spawn("Crusher"); });
        rt().RegisterScene("WashScene", [](Scene& s) { s.Spawn("Washing"); });
        Build("Level4", [this](Scene& s) { Spawn(s); });
    }
    EventManager& Hub() { return *EventManager::Instance; }
    std::string ActiveName() const { return SceneManager::GetActiveScene().name; }

    Ref<Level4Manager> level;
    Ref<GameObject> lifter, trali, stoneTruck, leveler, left, right, joypad, containerButton;
    Ref<GameObject> buildingDig, houseDig, grassPatch;
    Ref<BoxCollider2D> stone, stone1;

  private:
    void Spawn(engine::Scene& s) {
        s.Spawn("PersistableSO").Add<PersistableSO>();
        auto manager = s.Spawn("Level4Manager");
        level = manager.Add<Level4Manager>();
        lifter = SpawnVehicle(s, "LiferCrane", 5, 25);
        trali = SpawnVehicle(s, "Trali", 21, 50);
        // The second visit's machines start hidden, so a visible stone truck can only be the
        // manager's doing.
        stoneTruck = SpawnVehicle(s, "StoneTruck", 0, 30).Active(false);
        leveler = SpawnVehicle(s, "LevelerCrane", 0, 30).Active(false);
        left = Control(s, "Left", true);
        right = Control(s, "Right", true);
        joypad = Control(s, "Joypad", true);
        containerButton = Control(s, "ContainerButton", false);
        // Each hole hangs under a site object of its own, because the manager switches the whole
        // site on or off. The scale of 0 means no hole yet, so a scale of 1 must have been set by
        // the manager.
        buildingDig = s.Spawn("BuildingDig", s.Spawn("BuildingSite").transform()).Scale(0);
        houseDig = s.Spawn("HouseDig", s.Spawn("HouseSite").transform()).Scale(0);
        grassPatch = s.Spawn("grassPatch").Active(false);
        stone = s.Spawn("Stone").Box({1, 1}).Trigger().Get<BoxCollider2D>();
        stone1 = s.Spawn("Stone1").Box({1, 1}).Trigger().Get<BoxCollider2D>();
        stone->SetEnabled(false);
        stone1->SetEnabled(false);

        level->LiferCrane = lifter;
        level->Trali = trali;
        level->StoneTruck = stoneTruck;
        level->LevelerCrane = leveler;
        level->Joypad = joypad;
        level->Left = left;
        level->Right = right;
        level->ContainerButton = containerButton;
        level->BuildingDig = buildingDig;
        level->HouseDig = houseDig;
        level->grassPatch = grassPatch;
        level->Stone = stone;
        level->Stone1 = stone1;

        // The controller begins with the lifter in both visits; in the second one the manager has
        // to hand it the stone truck.
        controller->Vehicle = lifter->transform();
        controller->StartPoint = 5;
    }
};

TEST_F(Level4ManagerTest, EachVisitShowsItsOwnMachinesAndTheStagesHole) {
    struct Case {
        int stage;
        bool second;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{0, true}, Case{1, true}}) {
        // gtest calls SetUp once per test, but this loop builds a whole scene four times, so the
        // fixture is set up again for each case.
        SetUp();
        SCOPED_TRACE(std::string(c.stage ? "House" : "Building") +
                     (c.second ? " second" : " first"));
        Open(c.stage, c.second);
        // The hole of the stage being played; the other stage's hole must have its site switched
        // off, which is why the parents are checked below.
        const Ref<GameObject>& dig = c.stage ? houseDig : buildingDig;
        const Ref<GameObject>& other = c.stage ? buildingDig : houseDig;
        EXPECT_EQ(level->Dig, dig);
        EXPECT_FALSE(other->transform()->parent()->gameObject()->activeSelf());
        EXPECT_TRUE(dig->transform()->parent()->gameObject()->activeSelf());
        EXPECT_FALSE(Shown(joypad));
        EXPECT_EQ(Shown(lifter), !c.second);
        EXPECT_EQ(Shown(stoneTruck), c.second);
        EXPECT_EQ(dig->transform()->localScale().x, c.second ? 1.f : 0.f);
        EXPECT_EQ(controller->Vehicle, c.second ? stoneTruck->transform() : lifter->transform());
        EXPECT_EQ(Shown(grassPatch), c.stage == 1 && c.second)
            << "the garden comes back from the start of the House stage's second visit";
    }
}

TEST_F(Level4ManagerTest, ALifterStandingOnItsMarkIsNotMovedButTheDriveComesBack) {
    Open();
    // Placed exactly on the mark, so there is no distance left to cover and no arrival at the end
    // of a move to wait for. The handler has to give the controls back by itself.
    lifter->transform()->SetPosition({Level4Manager::kPileX, 0, 0});
    controller->AnimateVehicle = true;  // as the lifter sets it at the pile
    controller->isRight = true;         // the child still holds the arrow
    // The checks that follow run without a step in between, so the handler must do its work inside
    // the Invoke.
    Hub().OnCraneHitTarget.Invoke(18.8f);
    EXPECT_TRUE(Shown(joypad));
    EXPECT_TRUE(Shown(containerButton));
    EXPECT_FALSE(controller->AnimateVehicle);
    EXPECT_FALSE(controller->isRight) << "stopped";
    Seconds(1);
    EXPECT_EQ(lifter->transform()->position().x, Level4Manager::kPileX) << "no alignment move";

    // Once the bucket is done, the child can drive again.
    Hub().OnCranePickItem.Invoke(true);
    controller->MoveForward();
    Steps(5);
    EXPECT_GT(lifter->transform()->position().x, Level4Manager::kPileX);
}

TEST_F(Level4ManagerTest, ALifterOffItsMarkDrivesOntoItAndThenGivesTheDriveBack) {
    Open();
    // Short of the mark, so the manager has to move the lifter first, and the bucket button must
    // wait for the end of that move.
    lifter->transform()->SetPosition({16.9f, 0, 0});
    controller->AnimateVehicle = true;
    Hub().OnCraneHitTarget.Invoke(18.8f);
    EXPECT_FALSE(Shown(containerButton));
    // The extra tenth of a second lets the alignment finish before its result is checked.
    Seconds(Level4Manager::kAlignSeconds + 0.1f);
    EXPECT_NEAR(lifter->transform()->position().x, Level4Manager::kPileX, 1e-4f);
    EXPECT_TRUE(Shown(containerButton));
    EXPECT_FALSE(Shown(joypad)) << "the pad comes with the first scoop";
    EXPECT_FALSE(controller->AnimateVehicle);
}

TEST_F(Level4ManagerTest, EveryArrivalAtThePileKeepsOneDropTargetHandler) {
    Open();
    // The baseline is taken after Open, so handlers registered at the start are already in it.
    // Adding one at every arrival would end at before + 3 instead of before + 1.
    const size_t before = Hub().OnCraneHitDropTarget.storedListenerCount();
    for (int load = 0; load < 3; ++load) {
        Hub().OnCraneHitTarget.Invoke(18.8f);
        Seconds(1);
    }
    EXPECT_EQ(Hub().OnCraneHitDropTarget.storedListenerCount(), before + 1);

    // Off the trolley's mark on purpose, so that reaching kTrolleyX shows the one remaining
    // handler really runs.
    lifter->transform()->SetPosition({20.8f, 0, 0});
    Hub().OnCraneHitDropTarget.Invoke();
    EXPECT_FALSE(Shown(left));
    EXPECT_FALSE(Shown(joypad));
    Seconds(Level4Manager::kAlignSeconds + 0.1f);
    EXPECT_NEAR(lifter->transform()->position().x, Level4Manager::kTrolleyX, 1e-4f);
}

TEST_F(Level4ManagerTest, TheFirstScoopKeepsRightPulsingAndTheFirstTipSwitchesToLeft) {
    Open();
    // Right's size before its pulse has had time to run. After a quarter of a second it must
    // differ, so a size still away from rest after the scoop shows that the pulse went on and was
    // not started over.
    const float rest = right->transform()->localScale().x;
    Seconds(0.25f);
    // Scoop and tip send the same event with the same value, so the manager can tell them apart
    // only by their order: the first and third calls here are scoops and point Right, the second
    // is a tip and points Left.
    Hub().OnCranePickItem.Invoke(true);  // scooped
    EXPECT_FALSE(level->scaleLeft.IsActive());
    EXPECT_TRUE(level->scaleRight.IsActive()) << "Right keeps the pulse it had from the start";
    EXPECT_NE(right->transform()->localScale().x, rest);

    Hub().OnCranePickItem.Invoke(true);  // tipped
    EXPECT_FALSE(level->scaleRight.IsActive());
    EXPECT_TRUE(level->scaleLeft.IsActive());
    // No step has run since the tip, so Left must still have exactly its starting scale.
    EXPECT_EQ(left->transform()->localScale().x, level->scale) << "Left starts from rest";

    Hub().OnCranePickItem.Invoke(true);  // scooped again
    EXPECT_FALSE(level->scaleLeft.IsActive());
    EXPECT_TRUE(level->scaleRight.IsActive());
}

TEST_F(Level4ManagerTest, TheHouseGardenComesBackAtTheFifthFinishedBucketAction) {
    Open(1);
    for (int action = 1; action <= 5; ++action) {
        // If these calls counted too, the fifth call would be the start of the third action, and
        // the garden would show two actions early.
        Hub().OnCranePickItem.Invoke(false);  // the start of an action does not count
        Hub().OnCranePickItem.Invoke(true);
        EXPECT_EQ(Shown(grassPatch), action >= 5) << "after action " << action;
    }
}

TEST_F(Level4ManagerTest, AfterTheLevelerFinishesTheSegmentHandlerDoesNotGoBackToTheCrusher) {
    // Index 3 is level 4, counted from zero; it is the slot the saved status is read from below.
    Singleton::SelectedLevel = 3;
    Open(0, true);
    Hub().OnLevelerCompleted.Invoke();
    // The visit flag is cleared at the end, so opening the level again starts with the first
    // visit.
    EXPECT_FALSE(StoneCrusherLevelManager::isLevelSubCompleted);
    EXPECT_TRUE(PersistableSO::Instance->levelStatus.BuildingStatus.Get(3));
    EXPECT_FALSE(PersistableSO::Instance->levelStatus.HouseStatus.Get(3));
    // No time has passed since the event, so the file must have been written within the handler
    // and not on the later scene change.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Application::persistentDataPath()) /
                                        "Progress_0.pso"))
        << "saved at once";
    EXPECT_FALSE(Shown(left));
    EXPECT_FALSE(Shown(right));
    // The leveler driven out to its end would complete a segment: the level still ends in
    // the washing scene.
    Hub().OnSegmnentCompleted.Invoke();
    // The segment handler of the first visit loads the crusher about two seconds after its event,
    // so by 2.5 seconds a wrong turn would already show as "Level4.1". The washing scene must
    // follow within the next second.
    Seconds(2.5f);
    EXPECT_EQ(ActiveName(), "Level4");
    Seconds(1);
    EXPECT_EQ(ActiveName(), "WashScene");
}

TEST_F(Level4ManagerTest, TheTrolleyDrivenOutInTheFirstVisitLoadsTheCrusherByItsLowerCaseName) {
    Open();
    Hub().OnSegmnentCompleted.Invoke();
    // The two waits bracket the delay: still in the level at 1.9 seconds, in the crusher by 2.1.
    Seconds(1.9f);
    EXPECT_EQ(ActiveName(), "Level4");
    Seconds(0.2f);
    // The active scene reports the name it was registered under, not the spelling used to ask for
    // it.
    EXPECT_EQ(ActiveName(), "Level4.1") << "found although asked for as \"level4.1\"";
}

}  // namespace
}  // namespace machinestest
