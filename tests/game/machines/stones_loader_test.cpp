// The stones loader of the crusher as the child holds its button: it stops at the dump spot,
// a full hold shows the three groups a second apart and hands the drive to the lifter, an
// early release keeps what is down and the next press replays the whole drop.
#include "game/machines/stones_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/ads/ads_manager.h"
#include "game/core/analytics_manager.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "tests/game/machines/work_machine_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// The loader's trigger sits 2 units behind the truck's root, so the spot is reached with the root
// at about 12, well short of the end point at 30.
constexpr float kSpotX = 10;

// Times in these tests count from the press: the body tips for 1 s, the groups appear at 2, 3 and
// 4 s, the body is down at 7 s and the drive changes hands at 8 s. The waits land just beside
// those moments, so changing one shifts all checks after it.
class StonesLoaderTest : public WorkMachineTest {
  protected:
    void Open(const std::string& sceneName = "Level4.1") {
        Build(sceneName, [this](Scene& s) { Spawn(s); });
    }

    void DriveToTheSpot() {
        DriveForwardUntil([this] { return loader->isTrigger; });
        // Two more steps let the reactions to the trigger, such as stopping and hiding controls,
        // take effect before the test looks.
        Steps(2);
    }

    // How many stones of each group are shown.
    std::vector<int> GroupsShown() const {
        // The result is in group order. With two stones to a group, 2 means wholly shown, 0 not
        // yet, and a 1 would reveal a group shown in part.
        std::vector<int> shown;
        for (const auto* group : {&loader->stones1, &loader->stones2, &loader->stones3}) {
            int n = 0;
            for (const Ref<Transform>& stone : *group) n += Shown(stone);
            shown.push_back(n);
        }
        return shown;
    }
    float BodyAngle() const { return body->localEulerAngles().z; }

    Ref<StonesLoader> loader;
    Ref<StoneCrusherLevelManager> crusher;
    Ref<Transform> root, body, load, lifter, crushedStoneTruck;
    Ref<GameObject> button, left, right;
    Ref<ParticleSystem> pour, celebration;

  private:
    // The stones start inactive under the dump spot, not under the truck, so they stay in the
    // scene when the truck goes away.
    std::vector<Ref<Transform>> Group(ObjectBuilder spot, int group) {
        std::vector<Ref<Transform>> stones;
        for (int i = 0; i < 2; ++i)
            stones.push_back(spot.Child("stones" + std::to_string(group) + "_" + std::to_string(i))
                                 .Active(false)
                                 .transform());
        return stones;
    }

    void Spawn(Scene& s) {
        s.Spawn("AdsManager").Add<AdsManager>()->InterstitialTimer = 1e9f;
        // The starting states are the opposite of what arrival should bring: the button hidden and
        // the arrows shown.
        button = Control(s, "DropStonesButton", false);
        left = Control(s, "Left", true);
        right = Control(s, "Right", true);

        auto spot = s.Spawn("DumpSpot").At(kSpotX, 0).Tag("Stone").Box({0.5f, 1});
        auto vehicle = SpawnVehicle(s, "Crane10", 0, 30);
        root = vehicle.transform();
        // The trigger is on a child at the rear, so the truck stops when its back reaches the
        // spot, not its nose.
        auto rear = vehicle.Child("StonesLoader").At(-2, 0).Box({0.5f, 1}).Trigger();
        auto container = vehicle.Child("Container");
        body = container.transform();
        load = container.Child("StonesInTruck").transform();
        pour = vehicle.Child("StoneParticle").Add<ParticleSystem>();

        auto manager = s.Spawn("StoneCrusherLevelManager");
        crusher = manager.Add<StoneCrusherLevelManager>();
        crusher->SetEnabled(false);  // asleep: the loader only reaches its fields
        crusher->Left = left;
        crusher->Right = right;
        celebration = manager.Child("Particle").Add<ParticleSystem>();
        crusher->Particle = celebration;
        crusher->Crane10 = vehicle;
        // Lifter and crushed-stone truck start inactive, so finding them shown proves that the
        // hand-over woke them.
        lifter = SpawnVehicle(s, "Crane2", -5, 30).Active(false).transform();
        crusher->Crane2 = lifter;
        crushedStoneTruck = SpawnVehicle(s, "Crane4", 20, 60).Active(false).transform();
        crusher->Crane4 = crushedStoneTruck;

        // The loader sits on the rear child beside its trigger, while the driven vehicle is the
        // parent; tests that wait for the truck to vanish look at root.
        loader = rear.Add<StonesLoader>();
        loader->DropStonesButton = button;
        loader->Container = body;
        loader->stones1 = Group(spot, 1);
        loader->stones2 = Group(spot, 2);
        loader->stones3 = Group(spot, 3);
        loader->StonesInTruck = load;
        loader->StoneParticle = pour;

        controller->Vehicle = root;
        controller->StartPoint = 0;
    }
};

TEST_F(StonesLoaderTest, AtTheDumpSpotItStopsHidesTheDriveAndOffersTheButtonAgainOnReturn) {
    Open();
    DriveToTheSpot();
    EXPECT_FALSE(controller->isRight) << "stopped at the spot";
    EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(Shown(left));
    EXPECT_FALSE(Shown(right));
    EXPECT_TRUE(Playing("ItemPick"));

    // Backing off the spot takes the offer back; driving on again offers it again.
    controller->MoveReverse();
    // The cap of 200 steps keeps a trigger that never clears from hanging the run; the check below
    // then fails instead.
    for (int i = 0; i < 200 && loader->isTrigger; ++i) Steps(1);
    EXPECT_FALSE(loader->isTrigger);
    // Hidden by hand, so that the button seen after the second arrival must come from a new offer.
    button->SetActive(false);
    DriveToTheSpot();
    EXPECT_TRUE(loader->isTrigger);
    EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(controller->isRight);
}

// The crusher manager exists in this scene as well, so the scene name is what keeps the arrows in
// place.
TEST_F(StonesLoaderTest, OutsideTheCrusherSceneTheDriveControlsStay) {
    Open("Level5");
    DriveToTheSpot();
    EXPECT_TRUE(Shown(button));
    EXPECT_TRUE(Shown(left));
    EXPECT_TRUE(Shown(right));
}

TEST_F(StonesLoaderTest, AFullHoldShowsTheGroupsASecondApartThenTheLifterTakesOver) {
    Open();
    DriveToTheSpot();
    loader->DropStones();
    EXPECT_TRUE(Playing("LiftUpSound"));
    Seconds(1.05f);
    EXPECT_NEAR(BodyAngle(), StonesLoader::kTipAngle, 1e-3f);
    EXPECT_TRUE(pour->isEmitting());
    EXPECT_FALSE(Playing("LiftUpSound"));
    // At 1.35 s the pour runs but its first second is not over, so no group may be down.
    Seconds(0.3f);
    EXPECT_TRUE(Playing("stoneSound"));
    EXPECT_EQ(GroupsShown(), (std::vector<int>{0, 0, 0}));
    Seconds(0.7f);  // 2 s after the press
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 0, 0}));
    Seconds(1);
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 2, 0}));
    // At about 3.05 s, 2.05 of the 3 s of pouring have passed, which leaves about 0.32 of the
    // load; the tolerance covers the gap to a third.
    EXPECT_NEAR(load->localScale().y, 1 - 2.f / 3.f, 0.03f) << "the load empties over 3 s";
    Seconds(1);  // 4 s
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 2, 2}));
    EXPECT_NEAR(load->localScale().y, 0.f, 0.01f);
    EXPECT_FALSE(pour->isEmitting());
    EXPECT_FALSE(Playing("stoneSound"));
    EXPECT_FALSE(Shown(button));
    EXPECT_TRUE(Playing("LiftUpSound"));

    Seconds(1.5f);  // the body comes down over 3 s
    // The tolerance covers the extra 0.05 s gathered by the earlier waits. A body that snapped
    // back would read 0 here.
    EXPECT_NEAR(BodyAngle(), StonesLoader::kTipAngle / 2, 2.5f) << "half way down, not dropped";
    Seconds(1.6f);  // 7.1 s: down; the hand-over celebrates
    EXPECT_NEAR(BodyAngle(), 0, 1e-3f);
    EXPECT_TRUE(Playing("WashItemWorkingComplete"));
    EXPECT_TRUE(celebration->isEmitting());
    // The celebration comes a second before the hand-over, so at this point nothing has changed
    // hands yet.
    EXPECT_FALSE(Shown(crushedStoneTruck));
    EXPECT_EQ(controller->Vehicle, root);

    // Raised by hand so that finding it false afterwards proves the hand-over clears it.
    controller->isLevelComplete = true;
    Seconds(1);  // 8.1 s: the lifter gets the drive
    EXPECT_TRUE(Shown(crushedStoneTruck));
    EXPECT_TRUE(Shown(lifter));
    EXPECT_EQ(controller->Vehicle, lifter);
    EXPECT_FALSE(controller->isLevelComplete);
    EXPECT_TRUE(Shown(left));
    EXPECT_TRUE(Shown(right));
    EXPECT_EQ(AnalyticsManager::PlacementName, "Level4.1");
    EXPECT_TRUE(Shown(root));

    Seconds(0.5f);
    EXPECT_FALSE(Shown(root)) << "the loader is gone";
}

// Released at 2.5 s, the drop has shown the group due at 2 s and poured for half of its 3 s, hence
// one full group and a load at 0.5.
TEST_F(StonesLoaderTest, ReleasingEarlyKeepsWhatIsDownAndTheNextPressReplaysTheDrop) {
    Open();
    DriveToTheSpot();
    loader->DropStones();
    Seconds(2.5f);  // 1.5 s into the pour
    loader->Stop();
    EXPECT_FALSE(pour->isEmitting());
    EXPECT_FALSE(Playing("stoneSound"));
    Seconds(0.55f);
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 0, 0}));
    EXPECT_NEAR(BodyAngle(), 0, 1e-3f) << "back at rest within half a second";
    EXPECT_NEAR(load->localScale().y, 0.5f, 0.03f) << "the load stays partly emptied";
    // Runs past 3 s and 4 s on the first press's clock, when the other two groups would have
    // appeared.
    Seconds(3);
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 0, 0})) << "nothing more comes down";
    EXPECT_TRUE(Shown(button));

    loader->DropStones();
    // Had the pour resumed from where it stopped, the third group would have come 2.5 s after this
    // press. At 3.9 s it is still missing, so the drop began anew; stones already down stay shown.
    Seconds(3.9f);  // 1 s tipping, then 3 s to the last group
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 2, 0}));
    Seconds(0.2f);
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 2, 2}));
    EXPECT_FALSE(Shown(button));
}

// The release falls halfway through the 1 s tip. Three seconds later the first group's moment at 2
// s is long past.
TEST_F(StonesLoaderTest, ALetGoWhileTheBodyTipsDropsNothing) {
    Open();
    DriveToTheSpot();
    loader->DropStones();
    Seconds(0.5f);
    loader->Stop();
    Seconds(3);
    EXPECT_EQ(GroupsShown(), (std::vector<int>{0, 0, 0}));
    EXPECT_NEAR(BodyAngle(), 0, 1e-3f);
    EXPECT_FALSE(pour->isEmitting());
}

TEST_F(StonesLoaderTest, WithoutACrusherTheDropEndsWithAConsoleLineAndTheLoaderStays) {
    // Made before the scene opens, so nothing logged from then on is missed.
    LogCapture console;
    Open("Level5");
    crusher->gameObject()->SetActive(false);
    Destroy(Ref<Object>(crusher.get()));
    // Lets the destruction take effect before the truck reaches the spot.
    Steps(1);
    DriveToTheSpot();
    loader->DropStones();
    // Longer than the whole sequence with its hand-over, by whose end the truck would otherwise
    // have been hidden.
    Seconds(9);
    EXPECT_EQ(GroupsShown(), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(console.Contains("no crusher manager"));
    EXPECT_TRUE(Shown(root));
    EXPECT_EQ(controller->Vehicle, root);
}

}  // namespace
}  // namespace machinestest
