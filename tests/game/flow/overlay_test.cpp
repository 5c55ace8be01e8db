// The persistent overlay controller: the loading overlay on scene loads, the in-level bar and
// its Skip, Back and Skip by scene, Home from a work scene.

#include "engine/time.h"
#include "game/ads/ads_manager.h"
#include "game/core/singleton.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/static_ref.h"
#include "tests/game/flow/flow_fixture.h"

namespace flowtest {
namespace {

class OverlayTest : public FlowTest {};

TEST_F(OverlayTest, TheBarRunsOnEveryGameSceneButTheSplashTheMenuAndAssembling) {
    StartFront();
    struct Case {
        const char* scene;
        bool bar;
    };
    const Case cases[] = {{"Fueling", true},    {"WashScene", true}, {"Level3", true},
                          {"HousePaint", true}, {"MainMenu", false}, {"AssemblingScene", false},
                          {"Yard", false}};
    for (const Case& c : cases) {
        Open(c.scene);
        EXPECT_EQ(IsShown("LoadingPanel"), c.bar) << c.scene;
        if (!c.bar) continue;
        const int before = completions;
        const double from = engine::Time::unscaledTime();
        ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingPanel"); }, 3, "the bar to end"));
        EXPECT_NEAR(engine::Time::unscaledTime() - from, 1.8, 0.1) << c.scene;
        EXPECT_EQ(completions, before + 1) << c.scene;
    }
}

// Outside the menu the bar swaps the banner for the medium rectangle, and it ends with the
// banner back on top (half width) before the scene hears the loading is complete.
TEST_F(OverlayTest, AWorkScenesBarEndsWithTheBannerOnTopBeforeTheSceneStarts) {
    StartFront();
    bool bannerDuringBar = true;
    AdScreenPosition atCompletion = AdScreenPosition::Center;
    EventManager::Instance->OnLoadingComplete.AddListener(
        [&] { atCompletion = AdsManager::Instance->BannerPos; });
    Open("Level3");
    player().Wait(0.5f);
    bannerDuringBar = AdsManager::Instance->BannerStatus;
    ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingPanel"); }, 3, "the bar to end"));
    EXPECT_FALSE(bannerDuringBar);
    EXPECT_EQ(atCompletion, AdScreenPosition::Top);
}

TEST_F(OverlayTest, SkipIsOfferedOnlyForALevelFinishedBeforeInItsOwnStage) {
    LevelStatus record = LevelStatus::Initial();
    record.BuildingLevels.Set(2, true);
    record.HouseLevels.Set(2, true);
    record.BuildingStatus.Set(2, true);  // Building level 3 finished; House level 3 not
    WriteSave(record);
    StartFront();
    Open(scenes::MainMenu);
    for (int stage : {0, 1}) {
        child->Want("stage", stage);
        child->Want("level", 2);
        PlayMainMenu(*child);
        stubchain::Play(*child);  // assembling
        stubchain::Play(*child);  // fueling
        ASSERT_EQ(ActiveSceneName(), "Level3");
        ASSERT_TRUE(WaitFor([] { return IsShown("Hud/Home"); }, 3, "the bar of the level"));
        EXPECT_TRUE(IsShown("Hud/Back"));
        EXPECT_EQ(IsShown("SkipButton"), stage == 0) << scenes::StageName(stage);
        ASSERT_TRUE(Tap("Hud/Home"));
        ASSERT_TRUE(WaitForScene(scenes::MainMenu, 2));
    }
    const auto events = ProgressEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "User/Building-Level3/home"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "User/House-Level3/home"), events.end());
}

TEST_F(OverlayTest, BackLeadsToFuelingAndSkipToWashingWithTheScenesNameReported) {
    LevelStatus record = AllOpen();
    record.HouseStatus.Set(8, true);  // finished before: the bar offers Skip
    WriteSave(record);
    StartFront();
    Open(scenes::MainMenu);
    child->Want("stage", 1);
    child->Want("level", 8);  // the House stage paints in "HousePaint"
    PlayMainMenu(*child);
    stubchain::Play(*child);
    stubchain::Play(*child);
    ASSERT_EQ(ActiveSceneName(), "HousePaint");
    ASSERT_TRUE(WaitFor([] { return IsShown("Hud/Back"); }, 3, "the bar"));
    ASSERT_TRUE(Tap("Hud/Back"));
    ASSERT_TRUE(WaitForScene(scenes::Fueling, 1));
    stubchain::Play(*child);
    ASSERT_EQ(ActiveSceneName(), "HousePaint");
    ASSERT_TRUE(WaitFor([] { return IsShown("SkipButton"); }, 3, "Skip"));
    ASSERT_TRUE(Tap("SkipButton"));
    ASSERT_TRUE(WaitForScene(scenes::WashScene, 1));
    EXPECT_TRUE(MainMenuButtons::ShowCustomeAd);
    auto events = ProgressEvents();
    auto back = std::find(events.begin(), events.end(), "User/House-HousePaint/back");
    auto skip = std::find(events.begin(), events.end(), "User/House-HousePaint/skip");
    EXPECT_NE(back, events.end());
    EXPECT_NE(skip, events.end());
    EXPECT_LT(back, skip);
}

// Skip is also pressed where the bar is not (the washing scene's own Skip). The plain rule
// acts only in work scenes; a scene that leaves its own way on Skip claims it (the washing
// scene leaves for the menu, as its last tool does), and the claim goes with the scene.
TEST_F(OverlayTest, SkipRoutesByScene) {
    StartFront();
    MainMenuButtons& buttons = *MainMenuButtons::instance;
    Open(scenes::Fueling);
    buttons.Skip();
    player().Wait(0.2f);
    EXPECT_EQ(ActiveSceneName(), scenes::Fueling) << "fueling is not a work scene";

    Open(scenes::WashScene);
    buttons.Skip();
    player().Wait(0.2f);
    EXPECT_EQ(ActiveSceneName(), scenes::MainMenu) << "the washing scene's own way out";
    EXPECT_FALSE(MainMenuButtons::ShowCustomeAd) << "and it leaves no ad for the next washing";

    Open(scenes::Fueling);  // the claim went with the washing scene
    buttons.Skip();
    player().Wait(0.2f);
    EXPECT_EQ(ActiveSceneName(), scenes::Fueling);
    buttons.Back();
    player().Wait(0.2f);
    EXPECT_EQ(ActiveSceneName(), scenes::AssemblingScene) << "Back from fueling";
}

// The shared panels of StaticRef, as a rewarded-video caller would use them.
TEST_F(OverlayTest, TheSharedVideoPanelsCloseAndLetTheGameRunAgain) {
    StartFront();
    Open(scenes::MainMenu);
    StaticRef& shared = *StaticRef::instnace;
    shared.ShowConformationVideo();
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(Tap("WatchVideoSure"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(IsShown("VideoConformiation"));

    shared.ShowConformationVideo();
    shared.ShowNoVideo();
    EXPECT_FALSE(IsShown("VideoConformiation"));
    ASSERT_TRUE(Tap("NoVideo/ClosedGameObj"));
    EXPECT_FALSE(IsShown("NoVideo"));

    shared.NativeAd = nullptr;  // a holder the scene did not set
    StaticRef::HideNativeAd();
    EXPECT_FALSE(console.Contains("missing reference"));
}

}  // namespace
}  // namespace flowtest
