// "Level4.1", the crusher yard, played through real input: the loader's held drop, the two
// loads with their crushing pauses, the banner's place, and the crushed stone driven away.
#include "game/levels/stonecrusher/stone_crusher_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/transform.h"
#include "game/ads/ads_manager.h"
#include "game/levels/site/work_site.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

// Plays the crusher yard from the loader's drop to the truck's exit, by taps and holds on the
// controls a child would see. OpenCrusher starts the level and waits for the overlay, Drive holds
// an arrow until a named control appears, and FeedTheCrusher carries one load from the stones to
// the hopper. The order matters: the stones must be down before the lifter comes, and two loads
// must be crushed before the arrows return for the truck.
class CrusherTest : public WorkSceneTest {
  protected:
    void OpenCrusher(int stage) {
        // A scene with just a camera is enough for Level4, because the tests look no further than
        // its name.
        rt().RegisterScene("Level4", [](engine::Scene& s) {
            s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
        });
        OpenLevel("Level4.1", stage, 3);
        ASSERT_TRUE(LoadingDone());
    }
    // The control's name serves both as the thing to look for and as the label of the wait, which
    // is limited to 30.
    void Drive(const std::string& arrow, const std::string& until) {
        HoldUntil(
            *child, arrow, until, [&] { return child->Sees(until); }, 30);
    }
    bool GroupShown(int group) const { return IsShown("Stones/stones" + std::to_string(group)); }
    // The truck's load is read from its height: 0.5 after the first load and 1 after the second.
    float Crushed() { return Find<engine::Transform>("StoneInTruck")->localScale().y; }
    AdScreenPosition Banner() const { return AdsManager::Instance->BannerPos; }
    // The lifter from the stones into the crusher and its load tipped.
    void FeedTheCrusher() {
        // One button does both jobs, scooping at the stones and tipping at the hopper. Waiting for
        // it to go after the first tap keeps the hold below from ending at once on the button
        // still showing from the scoop.
        ASSERT_TRUE(Tap("ContainerButton"));
        child->WaitUntilGone("ContainerButton", 5);
        HoldUntil(
            *child, "Joypad/MoveUp", "the bucket over the hopper",
            [&] { return child->Sees("ContainerButton"); }, 10);
        ASSERT_TRUE(Tap("ContainerButton"));
        child->WaitUntilGone("ContainerButton", 5);
    }
};

TEST_F(CrusherTest, AnEarlyReleaseKeepsTheStonesDownAndTheNextHoldTipsTheRest) {
    StartRun();
    OpenCrusher(0);
    EXPECT_EQ(Banner(), AdScreenPosition::Bottom) << "the yard keeps the banner at the bottom";
    EXPECT_TRUE(IsShown("Indicator")) << "the pointer shows where the stones go";
    Drive("Right", "DropStoneButton");
    EXPECT_FALSE(IsShown("Right")) << "the loader stands at the crusher";
    EXPECT_FALSE(IsShown("Crane2"));

    // A hold of 2.6 s is long enough for the first group of stones but not for the second. The
    // extra second afterwards shows that nothing more falls once the button is let go.
    ASSERT_TRUE(Hold("DropStoneButton", 2.6f));
    player().Wait(1);
    EXPECT_TRUE(GroupShown(1));
    EXPECT_FALSE(GroupShown(2));
    EXPECT_FALSE(GroupShown(3));
    EXPECT_TRUE(IsShown("DropStoneButton")) << "offered again";

    HoldUntil(
        *child, "DropStoneButton", "the stones down", [] { return !IsShown("DropStoneButton"); },
        6);
    EXPECT_TRUE(GroupShown(2));
    EXPECT_TRUE(GroupShown(3));
    ASSERT_TRUE(WaitFor([] { return IsShown("Crane2"); }, 6, "the lifter"));
    EXPECT_TRUE(IsShown("Crane4"));
    EXPECT_TRUE(IsShown("Right"));
    // The loader is still allowed on screen when the lifter appears, so its absence is checked a
    // little later.
    player().Wait(0.6f);
    EXPECT_FALSE(IsShown("Crane10")) << "the loader has gone";
}

TEST_F(CrusherTest, TwoLoadsEachCrushedForThreeSecondsThenTheCrushedStoneIsDrivenAway) {
    StartRun();
    OpenCrusher(1);
    Drive("Right", "DropStoneButton");
    HoldUntil(
        *child, "DropStoneButton", "the stones down", [] { return !IsShown("DropStoneButton"); },
        8);
    // The same arrow now drives the lifter, which stops where its bucket button is offered.
    Drive("Right", "ContainerButton");
    EXPECT_FALSE(IsShown("Right"));
    EXPECT_FALSE(IsShown("Indicator"));
    EXPECT_TRUE(IsShown("Joypad")) << "at the crusher the lifter shows its own arm pad";

    FeedTheCrusher();
    EXPECT_TRUE(IsShown("StonesAnimation")) << "the crusher chews the load";
    EXPECT_FALSE(IsShown("Joypad"));
    // The pad must still be hidden after 2.6 s and back within the next 0.6 s, which brackets the
    // three-second pause.
    player().Wait(2.6f);
    EXPECT_FALSE(IsShown("Joypad")) << "the crushing pause lasts three seconds";
    EXPECT_NEAR(Crushed(), 0.5f, 1e-4f) << "the first load in the truck";
    ASSERT_TRUE(WaitFor([] { return IsShown("Joypad"); }, 0.6f, "the lifter's turn again"));
    EXPECT_FALSE(IsShown("Right")) << "the lifter goes by its arm, not by the arrows";
    EXPECT_EQ(Banner(), AdScreenPosition::Bottom);

    // After a tip the arm is up, so the bucket goes back with MoveDown before the next load can be
    // fed.
    HoldUntil(
        *child, "Joypad/MoveDown", "the bucket back at the stones",
        [&] { return child->Sees("ContainerButton"); }, 10);
    FeedTheCrusher();
    EXPECT_EQ(Banner(), AdScreenPosition::Top) << "the last load moves the banner up";
    player().Wait(2.6f);
    EXPECT_FALSE(IsShown("Right"));
    // After the last load the arrows come back instead of the pad, since the truck is driven and
    // has no arm to move.
    ASSERT_TRUE(WaitFor([] { return IsShown("Right"); }, 0.6f, "the arrows for the truck"));
    EXPECT_FALSE(IsShown("Joypad"));
    EXPECT_NEAR(Crushed(), 1.f, 1e-4f);
    // Two crushed loads do not finish the yard; the flag is expected only once the truck has been
    // driven away.
    EXPECT_FALSE(StoneCrusherLevelManager::isLevelSubCompleted);

    HoldUntil(
        *child, "Right", "level 4", [this] { return ActiveSceneName() != "Level4.1"; }, 30);
    EXPECT_EQ(ActiveSceneName(), "Level4");
    EXPECT_TRUE(StoneCrusherLevelManager::isLevelSubCompleted);
    // Stage 1 goes by the name House, hence the name in the event.
    EXPECT_TRUE(Reported("User/House-Level4.1/Completed"));
    EXPECT_FALSE(Completed(1, 3)) << "the crusher saves nothing";
}

// The child does not wait for the bucket: the arm goes up while it still scoops, so the full
// bucket is over the hopper before it could be tipped there. It is tipped there all the same,
// once, and the crusher still wants its second load.
TEST_F(CrusherTest, TheArmRaisedWhileTheBucketScoopsStillTipsTheLoadIntoTheHopper) {
    StartRun();
    OpenCrusher(0);
    Drive("Right", "DropStoneButton");
    HoldUntil(
        *child, "DropStoneButton", "the stones down", [] { return !IsShown("DropStoneButton"); },
        8);
    Drive("Right", "ContainerButton");

    ASSERT_TRUE(Tap("ContainerButton"));
    ASSERT_TRUE(Hold("Joypad/MoveUp", 1.4f)) << "the scoop takes 1.5 s";
    // The early tap must not count as the tip. The button has to go and come back at the hopper,
    // and only the tap made there starts the crusher.
    ASSERT_TRUE(Tap("ContainerButton")) << "tapped again while it still scoops";
    ASSERT_TRUE(WaitFor([] { return !IsShown("ContainerButton"); }, 1, "the scoop's end"));
    ASSERT_TRUE(WaitFor([] { return IsShown("ContainerButton"); }, 3, "the button at the hopper"));
    ASSERT_TRUE(Tap("ContainerButton"));
    ASSERT_TRUE(WaitFor([] { return IsShown("StonesAnimation"); }, 2, "the load in the crusher"));
    child->WaitUntilShown("Joypad/MoveDown", 5);  // after the crushing pause
    // If the early tap had counted as a load of its own, the arrows for the truck could be showing
    // here.
    EXPECT_FALSE(IsShown("Right")) << "one load in: the lifter goes on";
    HoldUntil(
        *child, "Joypad/MoveDown", "the bucket back at the stones",
        [&] { return child->Sees("ContainerButton"); }, 10);
    ASSERT_NO_THROW(FeedTheCrusher());
    // This hold is asked for while the second crushing pause may still be running, so its limit of
    // 40 covers the pause as well as the drive.
    HoldUntil(
        *child, "Right", "level 4", [this] { return ActiveSceneName() != "Level4.1"; }, 40);
    EXPECT_EQ(ActiveSceneName(), "Level4");
}

}  // namespace
}  // namespace workscenetest
