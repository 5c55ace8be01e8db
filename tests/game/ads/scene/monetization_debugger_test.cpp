/*
 * Checks a tap-counting switch that turns the ad logs on, in a scene that holds nothing else. The
 * fixture starts a run, loads that scene and steps one frame; the tests then tap through the
 * scripted player. They read the outcome from the tap count, the toasts on the simulated phone and
 * the saved log preference.
 */
#include "game/ads/monetization_debugger.h"

#include "engine/player_prefs.h"
#include "engine/scene_kit.h"
#include "game/ads/ad_constants.h"
#include "tests/game/ads/scene/ads_scene_fixture.h"

namespace {

using engine::Ref;

// A scene with nothing but the switch on a screen-filling canvas.
void BuildSwitchScene(engine::Scene& scene) {
    auto canvas = scene.Spawn("Canvas");
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::CanvasScaler>();
    scene.Spawn("MonetizationDebugger", canvas.transform()).Add<MonetizationDebugger>();
}

class LogSwitchTest : public AdsSceneTest {
  protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        StartRun();
        rt().RegisterScene("Switch", BuildSwitchScene);
        ASSERT_TRUE(rt().LoadSceneImmediate("Switch"));
        rt().Step();
        logSwitch = Find("MonetizationDebugger")->GetComponent<MonetizationDebugger>();
    }

    // A failed ASSERT leaves just this helper: a missed tap fails the test, but the test body runs
    // on.
    void TapSwitch(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(Tap("MonetizationDebugger"));
    }
    int Toasts() const { return platform->simActivity().toastCount(); }

    Ref<MonetizationDebugger> logSwitch;
};

TEST_F(LogSwitchTest, IsAnInvisibleTapAreaOverTheBottomRightFifthByQuarterOfTheScreen) {
    auto geometry = engine::UIGeometryOf(*logSwitch->gameObject());
    ASSERT_TRUE(geometry);
    // The screen is 1280 x 720: a fifth of the width is 256 and a quarter of the height 180, so
    // the area starts at x = 1280 - 256 = 1024.
    engine::Rect bounds = geometry->ScreenBounds();
    EXPECT_NEAR(bounds.x, 1024, 0.5f);
    EXPECT_NEAR(bounds.y, 0, 0.5f);
    EXPECT_NEAR(bounds.width, 256, 0.5f);
    EXPECT_NEAR(bounds.height, 180, 0.5f);
    auto area = logSwitch->GetComponent<engine::Image>();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->color.a, 0);
    // x = 1270 lies inside 1024..1280 and x = 1000 left of it; zero alpha must not keep the area
    // from being hit.
    auto hits = engine::EventSystem::current()->RaycastAll({1270, 10});
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject == logSwitch->gameObject());
    EXPECT_TRUE(engine::EventSystem::current()->RaycastAll({1000, 10}).empty());
}

TEST_F(LogSwitchTest, TheFifthTapSwitchesTheLogsOnAndLaterTapsChangeNothing) {
    TapSwitch(4);
    EXPECT_EQ(Toasts(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdConstants::kUseLogs));

    TapSwitch(1);
    EXPECT_EQ(logSwitch->logsCount, 5);
    EXPECT_EQ(Toasts(), 1);
    ASSERT_TRUE(platform->simActivity().CurrentToast());
    EXPECT_EQ(platform->simActivity().CurrentToast()->text, "Logs Enabled");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdConstants::kUseLogs, 0), 1);

    // Removed by hand, so that taps six to eight would give themselves away by saving it again.
    engine::PlayerPrefs::DeleteKey(AdConstants::kUseLogs);
    TapSwitch(3);
    EXPECT_EQ(logSwitch->logsCount, 8);
    EXPECT_EQ(Toasts(), 1) << "no second toast";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdConstants::kUseLogs)) << "not switched on again";
}

TEST_F(LogSwitchTest, IsGoneTenSecondsAfterItsSceneStarted) {
    // SetUp has already used some of the run's time, so just the rest up to 9.8 s is waited;
    // another 0.3 s passes the 10 s mark.
    player().Wait(9.8f - engine::Time::time());
    EXPECT_TRUE(logSwitch);
    player().Wait(0.3f);
    EXPECT_FALSE(logSwitch);
    EXPECT_FALSE(IsShown("MonetizationDebugger"));
    // Five taps where it was: nobody is there to count them.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(player().Tap(engine::ScriptTarget::Screen(1200, 60))) << player().lastError();
    EXPECT_EQ(Toasts(), 0);
}

}  // namespace
