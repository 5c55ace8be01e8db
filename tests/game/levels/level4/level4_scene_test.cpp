// "Level4" and its crusher played through real input: the first visit ends in the crusher,
// the crusher comes back to the second visit, the truck and the leveler finish the level in
// both stages; what the child sees on the way; and HUD Back from the second visit.
#include "game/levels/level4/level4_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "app/scene_registry.h"
#include "engine/ui_selectable.h"
#include "game/levels/site/work_site.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/levels/stonecrusher/stone_crusher_scene.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

// The scene the fueling scene loads when it is finished: the level's work scene again. It
// clears the crusher's flag when it starts, as the fueling scene does.
class FuelingStandIn : public engine::Component {
  public:
    void Start() override {
        StoneCrusherLevelManager::isLevelSubCompleted = false;
        engine::SceneManager::LoadScene("Level4");
    }
};

class Level4Test : public WorkSceneTest {
  protected:
    // Level 4 of `stage` as the fueling scene loads it, `afterCrusher` when the crusher was
    // finished last (the run's flag as the crusher leaves it).
    void OpenLevel4(int stage, bool afterCrusher = false) {
        StartRun();
        StoneCrusherLevelManager::isLevelSubCompleted = afterCrusher;
        OpenLevel("Level4", stage, 3);
        ASSERT_TRUE(LoadingDone());
    }
    void Drive(const std::string& arrow, const std::string& until) {
        HoldUntil(
            *child, arrow, until, [&] { return child->Sees(until); }, 30);
    }
    // One scoop at the pile, the arm up, on to the trolley: the bucket button over it.
    void ScoopAndCarry() {
        ASSERT_TRUE(Tap("ContainerButton"));
        child->WaitUntilGone("ContainerButton", 5);
        child->Hold("Joypad/MoveUp", 1.4f);
        Drive("Right", "ContainerButton");
    }
    void TipAndGoBack() {
        ASSERT_TRUE(Tap("ContainerButton"));
        child->WaitUntilGone("ContainerButton", 5);
        child->Hold("Joypad/MoveDown", 1.4f);
        Drive("Left", "ContainerButton");
    }
    float Bar() { return Find<engine::Slider>("ProgressBar")->value(); }
};

class Level4BothStages : public Level4Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level4BothStages, TheTwoVisitsAndTheCrusherFinishTheLevelForItsStageOnly) {
    const int stage = GetParam();
    OpenLevel4(stage);
    EXPECT_TRUE(IsShown("LiferCrane"));
    EXPECT_FALSE(IsShown("StoneTruck"));
    ASSERT_NO_THROW(PlayLevel4(*child)) << console.Joined();
    // Loaded as "level4.1": the scene is the crusher, under its own name.
    ASSERT_EQ(ActiveSceneName(), "Level4.1");
    EXPECT_FALSE(Completed(stage, 3)) << "the crusher is not the end of the level";

    ASSERT_TRUE(LoadingDone());
    ASSERT_NO_THROW(PlayStoneCrusher(*child)) << console.Joined();
    ASSERT_EQ(ActiveSceneName(), "Level4");
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level4.1/Completed"));
    EXPECT_FALSE(Completed(stage, 3)) << "the crusher writes nothing to the progress record";

    const int loadingsBefore = loadings;
    ASSERT_TRUE(WaitFor([&] { return loadings > loadingsBefore; }, 5, "the second visit"));
    EXPECT_TRUE(IsShown("StoneTruck"));
    EXPECT_FALSE(IsShown("LiferCrane"));
    EXPECT_FALSE(IsShown("Trali"));
    EXPECT_EQ(IsShown("grassPatch"), stage == 1) << "the garden's lawn is back from the start";
    ASSERT_NO_THROW(PlayLevel4(*child)) << console.Joined();

    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 3));
    EXPECT_FALSE(Completed(1 - stage, 3));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level4/Completed"));
    EXPECT_FALSE(StoneCrusherLevelManager::isLevelSubCompleted)
        << "the next play of level 4 starts with the first visit";
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level4BothStages, ::testing::Values(0, 1));

TEST_F(Level4Test, TheFirstVisitShowsEachNextPressAndHidesWhatCannotBeUsed) {
    OpenLevel4(0);
    EXPECT_TRUE(IsShown("Right"));
    EXPECT_FALSE(IsShown("Joypad")) << "no arm pad before the lifter is at the pile";
    EXPECT_FALSE(IsShown("ContainerButton"));
    EXPECT_FALSE(IsShown("Indicator"));

    Drive("Right", "ContainerButton");
    EXPECT_FALSE(IsShown("Right")) << "the lifter works on the spot";
    EXPECT_FALSE(IsShown("Left"));
    EXPECT_FALSE(IsShown("Joypad")) << "the pad comes with the load";

    ASSERT_TRUE(Tap("ContainerButton"));
    ASSERT_TRUE(WaitFor([] { return IsShown("Joypad"); }, 3, "the arm pad"));
    EXPECT_TRUE(IsShown("mudtapupIndicator")) << "the hand shows the raise button";
    EXPECT_FALSE(IsShown("mudtapdownIndicator"));
    EXPECT_TRUE(IsShown("Right"));
    child->Hold("Joypad/MoveUp", 1.4f);
    EXPECT_TRUE(IsShown("Indicator")) << "the pointer shows the trolley for the load";
    Drive("Right", "ContainerButton");
    EXPECT_FALSE(IsShown("Indicator"));
    EXPECT_FALSE(IsShown("Right"));

    ASSERT_TRUE(Tap("ContainerButton"));
    ASSERT_TRUE(WaitFor([] { return IsShown("mudtapdownIndicator"); }, 3, "the lower hint"));
    EXPECT_FALSE(IsShown("mudtapupIndicator"));
    EXPECT_TRUE(IsShown("Left")) << "back to the pile for the next load";
    child->Hold("Joypad/MoveDown", 1.4f);
    Drive("Left", "ContainerButton");
    ScoopAndCarry();
    ASSERT_TRUE(Tap("ContainerButton"));
    child->WaitUntilGone("ContainerButton", 5);
    player().Wait(0.2f);
    // The trolley is full: only the arrows are left, to drive it away.
    EXPECT_FALSE(IsShown("Joypad"));
    EXPECT_TRUE(IsShown("Right"));
    EXPECT_FALSE(IsShown("mudtapdownIndicator"));
    EXPECT_FALSE(IsShown("mudtapupIndicator"));
    HoldUntil(
        *child, "Right", "the crusher", [this] { return ActiveSceneName() != "Level4"; }, 30);
    EXPECT_EQ(ActiveSceneName(), "Level4.1");
}

TEST_F(Level4Test, InTheGardenThreeLoadsOfMudAndTheLawnComesBackAtTheThirdScoop) {
    OpenLevel4(1);
    EXPECT_FALSE(IsShown("grassPatch"));
    Drive("Right", "ContainerButton");
    ScoopAndCarry();
    TipAndGoBack();
    ScoopAndCarry();
    TipAndGoBack();
    EXPECT_FALSE(IsShown("grassPatch")) << "four bucket actions so far";
    ASSERT_TRUE(Tap("ContainerButton"));
    ASSERT_TRUE(WaitFor([] { return IsShown("grassPatch"); }, 3, "the lawn at the third scoop"));
    child->WaitUntilGone("ContainerButton", 5);
    child->Hold("Joypad/MoveUp", 1.4f);
    Drive("Right", "ContainerButton");
    ASSERT_TRUE(Tap("ContainerButton"));
    child->WaitUntilGone("ContainerButton", 5);
    player().Wait(0.2f);
    EXPECT_FALSE(IsShown("Joypad")) << "the trolley is full after three loads";
    EXPECT_TRUE(IsShown("Right"));
}

TEST_F(Level4Test, TheLevelerTakesFiveHeldStepsAndTheLevelIsSavedBeforeTheWashingScene) {
    OpenLevel4(0, true);
    Drive("Right", "fillButton");
    EXPECT_FALSE(IsShown("Right")) << "the truck stops at the hole";
    ASSERT_TRUE(Tap("fillButton"));
    ASSERT_TRUE(Tap("fillButton")) << "a second tap is harmless";
    ASSERT_TRUE(WaitFor([] { return IsShown("LevelerCrane"); }, 12, "the leveler"));
    EXPECT_FALSE(IsShown("fillButton"));
    Drive("Right", "LevelerButton");
    EXPECT_FALSE(IsShown("StoneTruck"));
    EXPECT_TRUE(IsShown("ProgressBar"));
    EXPECT_FALSE(IsShown("Right"));

    // Each press takes half a second to set the blade, then a step a second. Two steps, a
    // pause, one, another pause, one more: the bar keeps what was done.
    ASSERT_TRUE(Hold("LevelerButton", 2.6f));
    player().Wait(1);
    EXPECT_NEAR(Bar(), 0.4f, 0.015f);
    ASSERT_TRUE(Hold("LevelerButton", 2.3f));
    player().Wait(0.6f);
    EXPECT_NEAR(Bar(), 0.6f, 0.015f) << "the blade set again, then one more second";
    ASSERT_TRUE(Hold("LevelerButton", 2.3f));
    player().Wait(0.6f);
    EXPECT_NEAR(Bar(), 0.8f, 0.015f);
    HoldUntil(
        *child, "LevelerButton", "the ground to be flat", [] { return !IsShown("LevelerButton"); },
        3);
    EXPECT_TRUE(IsShown("FlatGround"));
    EXPECT_TRUE(Completed(0, 3)) << "saved at once";
    EXPECT_FALSE(Completed(1, 3));
    // The leveler may leave, but the level is over: no arrow comes back, and the washing
    // scene follows three seconds later, not the crusher.
    for (int i = 0; i < 10; ++i) {
        player().Wait(0.25f);
        EXPECT_FALSE(IsShown("Right") || IsShown("Left"));
        EXPECT_EQ(ActiveSceneName(), "Level4");
    }
    EXPECT_NEAR(Bar(), 1.f, 0.01f) << "the bar full";
    ASSERT_TRUE(WaitForScene("WashScene", 1));
}

TEST_F(Level4Test, HudBackFromTheSecondVisitPlaysTheFirstVisitAgain) {
    StartRun();
    if (!rt().HasScene("Fueling"))
        rt().RegisterScene(
            "Fueling", [](engine::Scene& s) { s.Spawn("FuelSceneManager").Add<FuelingStandIn>(); });
    OpenLevel4(0, true);
    EXPECT_TRUE(IsShown("StoneTruck"));
    ASSERT_TRUE(Tap("Hud/Back"));
    ASSERT_TRUE(WaitForScene("Fueling", 2));
    EXPECT_TRUE(Reported("User/Building-Level4/back"));
    if (const engine::Playbook* fueling = app::PlaybookFor("Fueling"))
        ASSERT_NO_THROW((*fueling)(*child)) << console.Joined();
    ASSERT_TRUE(WaitForScene("Level4", 60));
    const int loadingsBefore = loadings;
    ASSERT_TRUE(WaitFor([&] { return loadings > loadingsBefore; }, 5, "level 4 again"));
    EXPECT_TRUE(IsShown("LiferCrane")) << "the fueling scene cleared the crusher's flag";
    EXPECT_TRUE(IsShown("Trali"));
    EXPECT_FALSE(IsShown("StoneTruck"));
}

}  // namespace
}  // namespace workscenetest
