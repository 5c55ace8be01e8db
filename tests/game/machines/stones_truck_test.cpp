// The dig-filling truck as a level sees it: it stops at the hole and offers its button, the
// fill runs once from a tap to the event seven seconds later, and the House stage's heaps.
#include "game/machines/stones_truck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/collider2d.h"
#include "engine/sprite_renderer.h"
#include "game/ads/ads_manager.h"
#include "game/core/analytics_manager.h"
#include "game/levels/level4/level4_manager.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "tests/game/machines/work_machine_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// The truck starts at 0 and its own box meets the hole's box before the centres do, so a stopped
// truck stands short of 10.
constexpr float kHoleX = 10;

// The fill runs on a fixed clock from the tap: 1 s to tip the body, 5 s of pouring while the heap
// grows, 1 s to come down and raise the event. The waits in the tests are sums along it.
class StonesTruckTest : public WorkMachineTest {
  protected:
    void Open(const std::string& sceneName, int stage = 0) {
        MainMenu::SelectedLevel = stage;
        Build(sceneName, [this](Scene& s) { Spawn(s); });
    }

    // Drives the truck forward onto the hole.
    void DriveToTheHole() {
        DriveForwardUntil([this] { return truck->isTrigger; });
        Steps(2);
    }
    // Taps the throw button and waits until the body is down again.
    void Fill() {
        // The 7 s of the fill plus a margin of 0.2 s. It works wherever the truck stands, so a
        // test may fill without driving first.
        truck->StartFillDigWithStone();
        Seconds(7.2f);
    }

    // Reads through the truck's own reference and not the fixture's, because the truck may swap in
    // the house heap.
    Vector3 HeapScale() const { return truck->StonesOnGround->localScale(); }

    Ref<StonesTruck> truck;
    Ref<Transform> root, body, load, heap, houseHeap;
    Ref<GameObject> button, left, right, levelLeft, levelRight;
    Ref<BoxCollider2D> hole;
    Ref<SpriteRenderer> digBack, digFront, houseBack, houseFront;
    Ref<ParticleSystem> pour;

  private:
    Ref<SpriteRenderer> HoleSprite(ObjectBuilder parent, const std::string& name) {
        auto o = parent.Child(name);
        return o.Add<SpriteRenderer>();
    }

    void Spawn(Scene& s) {
        // The ad service without networks: it notes the placement of every interstitial
        // asked for and shows none.
        s.Spawn("AdsManager").Add<AdsManager>()->InterstitialTimer = 1e9f;
        button = Control(s, "StoneThrowButton", false);
        left = Control(s, "Left", true);
        right = Control(s, "Right", true);
        // Level 4's controls are separate objects from the truck's Left and Right, so a test can
        // tell who hid what: the level on arrival, the truck during the fill.
        levelLeft = Control(s, "LevelLeft", true);
        levelRight = Control(s, "LevelRight", true);
        // Level 4's manager, asleep: the truck only reaches its drive controls.
        auto manager = s.Spawn("Level4Manager").Add<Level4Manager>();
        manager->Left = levelLeft;
        manager->Right = levelRight;
        manager->SetEnabled(false);

        // The hole's sprites and both heaps hang under the tagged object whose collider the truck
        // meets.
        auto dig = s.Spawn("Dig").At(kHoleX, 0).Tag("Stone").Box({1, 1});
        hole = dig.Get<BoxCollider2D>();
        digBack = HoleSprite(dig, "Digback");
        digFront = HoleSprite(dig, "DigFront");
        houseBack = HoleSprite(dig, "HouseDigback");
        houseFront = HoleSprite(dig, "HouseDigFront");
        // No height to begin with, so growth is visible from zero. The x of 0.5 is there to show
        // that a change of y leaves x alone.
        heap = dig.Child("StonesOnGround").At(0.5f, -2.0f).Scale(1, 0).transform();
        houseHeap = dig.Child("StonesOnGroundHouse").Scale(1, 0).transform();
        houseHeap->gameObject()->AddComponent<SpriteRenderer>();

        auto vehicle = SpawnVehicle(s, "StoneTruck", 0, 30).Box({1, 1}).Trigger();
        root = vehicle.transform();
        auto container = vehicle.Child("Container");
        body = container.transform();
        // The width of 0.8 lets a test see that emptying changes the height and nothing else.
        load = container.Child("TruckStone").Scale(0.8f, 1).transform();
        pour = vehicle.Child("SandParticle").Add<ParticleSystem>();

        truck = vehicle.Add<StonesTruck>();
        truck->StoneThrowButton = button;
        truck->Right = right;
        truck->Left = left;
        truck->Container = body;
        truck->TruckStone = load;
        truck->StonesOnGround = heap;
        truck->SandParticle = pour;
        // These two begin with the building's sprites, so finding the house ones here later shows
        // that the truck chose from the lists below.
        truck->Digback = digBack;
        truck->DigFront = digFront;
        truck->StonesOnGroundHouse = houseHeap;
        // Ordered by stage: index 0 is the building, index 1 the house. Both lists have to keep
        // the same order or back and front would belong to different holes.
        truck->Digsback = {digBack, houseBack};
        truck->DigsFront = {digFront, houseFront};

        controller->Vehicle = root;
        controller->StartPoint = 0;
    }
};

TEST_F(StonesTruckTest, AtTheHoleLevel4StopsTheTruckHidesItsControlsAndOffersTheButtonOnce) {
    Open("Level4");
    DriveToTheHole();
    EXPECT_FALSE(controller->isRight) << "the level stopped the truck";
    // Position is sampled and compared after 20 steps because a cleared drive flag alone would not
    // prove that the truck stands still.
    float stoppedAt = root->position().x;
    Steps(20);
    EXPECT_EQ(root->position().x, stoppedAt);
    EXPECT_LT(root->position().x, kHoleX);
    EXPECT_FALSE(Shown(levelLeft));
    EXPECT_FALSE(Shown(levelRight));
    EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(hole->enabled()) << "the hole's collider is switched off";
    EXPECT_TRUE(Playing("ItemPick"));

    // Driving on and back over the hole offers nothing more.
    button->SetActive(false);
    // The button was hidden by hand, so it would show again if the passes over the hole, forward
    // and then back, made a new offer. The switched-off collider prevents that.
    controller->MoveForward();
    Steps(40);
    controller->MoveReverse();
    Steps(60);
    controller->Stop();
    EXPECT_FALSE(Shown(button));
}

// Level 4's manager object is present here too, so the truck has to go by the scene's name to
// leave it alone.
TEST_F(StonesTruckTest, OutsideLevel4TheTruckKeepsDrivingButStillOffersTheButton) {
    Open("Level5");
    DriveToTheHole();
    EXPECT_TRUE(controller->isRight) << "no level manager of this scene stops it";
    EXPECT_TRUE(Shown(levelLeft)) << "level 4's controls are not this scene's";
    EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(hole->enabled());
}

TEST_F(StonesTruckTest, OneTapFillsTheHoleAndTheEventComesOnceSevenSecondsLater) {
    Open("Level4");
    DriveToTheHole();
    truck->StartFillDigWithStone();
    EXPECT_FALSE(Shown(left));
    EXPECT_FALSE(Shown(right));
    EXPECT_TRUE(Playing("LiftUpSound"));

    Seconds(0.5f);
    // At 0.5 s the tip is half done. A restart would end at 1.5 s, so the full angle checked at
    // 1.1 s shows that the tap was ignored.
    truck->StartFillDigWithStone();  // a second tap while the body tips: nothing restarts
    Seconds(0.6f);
    EXPECT_NEAR(body->localEulerAngles().z, StonesTruck::kTipAngle, 1e-3f);
    EXPECT_FALSE(Playing("LiftUpSound"));
    EXPECT_TRUE(Playing("stoneSound"));
    EXPECT_TRUE(Source("stoneSound")->loop());
    EXPECT_TRUE(pour->isEmitting());

    Seconds(2.5f);  // half way through the pour
    // At 3.6 s, 2.6 of the 5 s of pouring are over, which gives 0.52 up or 0.48 down; the
    // tolerance of 0.03 takes in both.
    EXPECT_NEAR(HeapScale().y, 0.5f, 0.03f);
    EXPECT_NEAR(digBack->color.a, 0.5f, 0.03f);
    EXPECT_NEAR(load->localScale().y, 0.5f, 0.03f);
    EXPECT_NEAR(load->localScale().x, 0.8f, 1e-5f) << "the load empties in height only";
    EXPECT_TRUE(Shown(button));

    Seconds(2.6f);  // the heap has grown: the body comes down
    // Exact equality is meant: the animations must land on their end values, not merely come near
    // them.
    EXPECT_EQ(HeapScale().y, 1.f);
    EXPECT_EQ(digBack->color.a, 0.f);
    EXPECT_EQ(digFront->color.a, 0.f);
    EXPECT_EQ(load->localScale().y, 0.f);
    EXPECT_TRUE(truck->isStoneFillCompleted);
    EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(pour->isEmitting());
    EXPECT_FALSE(Playing("stoneSound"));
    EXPECT_TRUE(Playing("LiftUpSound"));
    // At 6.2 s the heap is complete but the body is still coming down; the event and the controls
    // wait for that.
    EXPECT_EQ(Count("DigFilled"), 0);
    EXPECT_FALSE(Shown(right));

    Seconds(1.0f);  // 7.2 s after the tap
    EXPECT_EQ(Count("DigFilled"), 1);
    EXPECT_NEAR(body->localEulerAngles().z, 0, 1e-3f);
    EXPECT_TRUE(Shown(left));
    EXPECT_TRUE(Shown(right));
    EXPECT_FALSE(Playing("LiftUpSound"));

    // A tap after the end, followed by more than a whole fill's time, would raise a second event
    // if the fill could run again.
    truck->StartFillDigWithStone();
    Seconds(8);
    EXPECT_EQ(Count("DigFilled"), 1) << "the fill runs once";
}

TEST_F(StonesTruckTest, AfterTheFillReachingTheHoleOffersNoButton) {
    Open("Level4");
    // Filled from the starting place, so the hole's collider is still on and the later arrival is
    // a real one. The trigger is noted, yet the finished fill holds the button back.
    Fill();
    ASSERT_TRUE(truck->isStoneFillCompleted);
    DriveToTheHole();
    EXPECT_TRUE(truck->isTrigger);
    EXPECT_FALSE(Shown(button));
}

// One row gives a scene and stage and what the heap should look like before and after the fill.
struct HeapCase {
    const char* scene;
    int stage;
    Vector3 startScale;  // on the first frame
    float startY;
    Vector3 grownScale;
    bool houseHeap;  // StonesOnGroundHouse grows instead
    // googletest finds this function and uses it to print the parameter in messages, in place of
    // the raw bytes of the struct.
    friend void PrintTo(const HeapCase& c, std::ostream* os) {
        *os << c.scene << (c.stage ? " House" : " Building");
    }
};

class StonesTruckHeapTest : public StonesTruckTest,
                            public ::testing::WithParamInterface<HeapCase> {};

TEST_P(StonesTruckHeapTest, TheHeapOfTheStageGrowsToItsSize) {
    const HeapCase& c = GetParam();
    Open(c.scene, c.stage);
    // Chosen from the case and then compared with the truck's own reference, so a wrong choice of
    // heap fails before any size is checked.
    Ref<Transform> grows = c.houseHeap ? houseHeap : heap;
    EXPECT_EQ(truck->StonesOnGround, grows);
    EXPECT_EQ(grows->localScale(), c.startScale);
    EXPECT_EQ(grows->localPosition().y, c.startY);
    EXPECT_EQ(grows->localPosition().x, c.houseHeap ? 0.f : 0.5f) << "x is kept";
    Fill();
    EXPECT_EQ(grows->localScale(), c.grownScale);
    EXPECT_EQ(Count("DigFilled"), 1);
}

// The rows differ in what the stage changes. Level4 in the House stage keeps the heap but widens
// it, lowers it from -2.0 to -2.18 and grows it to 1.704; Level5 in the House stage switches to
// the other heap.
INSTANTIATE_TEST_SUITE_P(
    Stages, StonesTruckHeapTest,
    ::testing::Values(HeapCase{"Level4", 0, {1, 0, 1}, -2.0f, {1, 1, 1}, false},
                      HeapCase{
                          "Level4", 1, {3.058125f, 0, 1}, -2.18f, {3.058125f, 1.704f, 0}, false},
                      HeapCase{"Level5", 1, {1, 0, 1}, 0, {1, 1, 1}, true},
                      HeapCase{"Level7", 0, {1, 0, 1}, -2.0f, {1, 1, 1}, false}),
    [](const auto& info) {
        // Test names may hold just letters, digits and underscores, so a scene name with a dot,
        // such as Level4.1, could not be used here as it is.
        return std::string(info.param.scene) + (info.param.stage ? "House" : "Building");
    });

TEST_F(StonesTruckTest, Level7InTheHouseStageFadesTheGardenHoleNotTheBuildingOne) {
    Open("Level7", 1);
    EXPECT_EQ(truck->Digback, houseBack);
    EXPECT_EQ(truck->DigFront, houseFront);
    Fill();
    EXPECT_EQ(houseBack->color.a, 0.f);
    EXPECT_EQ(houseFront->color.a, 0.f);
    // The building's sprite keeps its full alpha, which shows that the fade went to the chosen
    // pair and not to both.
    EXPECT_EQ(digBack->color.a, 1.f);
}

// Level 7 with the heap not growing: the heap fades instead, and the fill still ends as a
// grown heap ends it (body down, controls back, one OnDigFillingComplete), or the level could
// never be finished.
TEST_F(StonesTruckTest, WithoutGrowingTheHeapLevel7FadesItAndStillEndsTheFill) {
    Open("Level7", 0);
    truck->ScaleStone = false;
    // This heap is built without a renderer, unlike the house heap, so the fade needs one added
    // before the tap.
    auto sprite = heap->gameObject()->AddComponent<SpriteRenderer>();
    truck->StartFillDigWithStone();
    // The fade ends at 6 s, after 1 s of tipping and 5 s of fading. At 5.9 s it must not count as
    // complete; the next wait brings the total to 7.2 s.
    Seconds(5.9f);
    EXPECT_FALSE(truck->isStoneFillCompleted) << "still fading";
    Seconds(1.3f);
    EXPECT_EQ(sprite->color.a, 0.f);
    EXPECT_EQ(HeapScale().y, 0.f);
    EXPECT_TRUE(truck->isStoneFillCompleted);
    EXPECT_EQ(Count("DigFilled"), 1);
}

// The four cases separate the two conditions: the right scene without the finished crusher, and
// other scenes with it, must both leave the placement at "none".
TEST_F(StonesTruckTest, OnlyLevel4AfterTheCrusherAsksForAnInterstitialWhenTheBodyIsDown) {
    struct Case {
        const char* scene;
        bool crusherDone;
        bool asks;
    };
    for (Case c : {Case{"Level4", true, true}, Case{"Level4", false, false},
                   Case{"Level5", true, false}, Case{"Level7", true, false}}) {
        // googletest calls SetUp once for a test, so it is called by hand here to start over for
        // each case.
        SetUp();
        SCOPED_TRACE(std::string(c.scene) + (c.crusherDone ? " after the crusher" : ""));
        Open(c.scene);
        // Set after Open, so nothing that runs while the scene opens can overwrite it, and before
        // Fill, whose end reads it.
        StoneCrusherLevelManager::isLevelSubCompleted = c.crusherDone;
        Fill();
        EXPECT_EQ(AnalyticsManager::PlacementName, c.asks ? c.scene : "none");
    }
}

}  // namespace
}  // namespace machinestest
