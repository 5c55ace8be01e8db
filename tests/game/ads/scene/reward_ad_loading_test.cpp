/*
 * Checks the loading veil that goes up when a full-screen ad opens: a panel with a spinning circle
 * that comes down by itself after a second. VeilTest builds the veil by hand in a bare runtime and
 * works it through the two static hooks on AdsManager, stepping frames to move time on. The hooks
 * and the veil's instance are static, so both classes are reset before and after each of these
 * tests. The last test uses the whole bench instead, with a simulated rewarded video over the
 * veil.
 */
#include "game/ads/reward_ad_loading.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "game/ads/ads_manager.h"
#include "tests/game/ads/scene/ads_scene_fixture.h"

namespace {

using engine::Ref;

// A veil on its own: a holder object, the panel under it, the circle on the panel.
class VeilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AdsManager::ResetRunState();
        RewardAdLoading::ResetRunState();
        veil = MakeVeil();
    }
    void TearDown() override {
        // The runtime goes before the resets, so that whatever its teardown does to the static
        // state is cleared as well.
        runtime.reset();
        AdsManager::ResetRunState();
        RewardAdLoading::ResetRunState();
    }

    Ref<RewardAdLoading> MakeVeil() {
        auto holder = engine::GameObject::Create("RewardAdLoading");
        auto panel = engine::GameObject::Create("rewardLoadingPanel", holder->transform());
        auto circle = engine::GameObject::Create("rotatingCircle", panel->transform());
        // The panel starts inactive, so a test that finds it up knows that the shown hook raised
        // it.
        panel->SetActive(false);
        // Wired before it wakes, as a scene builder does.
        auto v = holder->AddComponent<RewardAdLoading>();
        v->rewardLoadingPanel = panel;
        v->rotatingCircle = circle->transform();
        return v;
    }

    float Spin() const { return veil->rotatingCircle->localEulerAngles().z; }
    // Degrees turned over `seconds`, frame by frame (the angle itself wraps at 360).
    float Turned(float seconds) {
        float total = 0;
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) {
            const float before = Spin();
            runtime->Step();
            // The remainder lies within -180..180, which undoes the wrap: from 5 to 348.3 degrees
            // the difference is 343.3, counted as -16.7. This holds as long as a frame turns less
            // than half a circle.
            total += std::remainder(Spin() - before, 360.f);
        }
        return total;
    }
    bool PanelUp() const { return veil->rewardLoadingPanel->activeSelf(); }

    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    engine::LogCapture console;
    Ref<RewardAdLoading> veil;
};

TEST_F(VeilTest, ClaimsTheInstanceAndBothFullScreenHooks) {
    EXPECT_TRUE(RewardAdLoading::instance == veil);
    ASSERT_TRUE(AdsManager::OnFullScreenAdShown);
    ASSERT_TRUE(AdsManager::OnFullScreenAdHide);
    AdsManager::OnFullScreenAdShown();
    EXPECT_TRUE(PanelUp());
    AdsManager::OnFullScreenAdHide();
    EXPECT_FALSE(PanelUp());
}

TEST_F(VeilTest, LiftsItselfOneSecondAfterTheAdOpensThoughNobodyHidIt) {
    AdsManager::OnFullScreenAdShown();
    // The two steps stand on either side of the one-second lift: still up at 0.95 s, down at 1.05
    // s.
    runtime->StepSeconds(0.95f);
    EXPECT_TRUE(PanelUp());
    runtime->StepSeconds(0.1f);
    EXPECT_FALSE(PanelUp());
}

TEST_F(VeilTest, SpinsClockwiseAboutAThousandDegreesASecondEvenWithTheGamePaused) {
    AdsManager::OnFullScreenAdShown();
    // 0.5 s is 30 frames of about 16.7 degrees each, clockwise being negative; the tolerance of 20
    // allows for about one frame more or less.
    EXPECT_NEAR(Turned(0.5f), -500, 20);
    engine::Time::SetTimeScale(0);
    EXPECT_NEAR(Turned(0.5f), -500, 20) << "the spin runs on real time";
    engine::Time::SetTimeScale(1);
}

TEST_F(VeilTest, HidingStopsTheSpinAndTheLiftThatWasStillToCome) {
    AdsManager::OnFullScreenAdShown();
    runtime->StepSeconds(0.5f);
    AdsManager::OnFullScreenAdHide();
    EXPECT_FALSE(PanelUp());
    const float stoppedAt = Spin();
    runtime->StepSeconds(0.2f);
    EXPECT_EQ(Spin(), stoppedAt);

    // A new ad 0.7 s in: the first opening's lift (due at 1.0 s) must not cut it short.
    AdsManager::OnFullScreenAdShown();
    // The second opening at 0.7 s has its own lift at 1.7 s: the panel is still up at 1.6 s, well
    // past the first lift's 1.0 s, and down at 1.75 s.
    runtime->StepSeconds(0.9f);
    EXPECT_TRUE(PanelUp());
    runtime->StepSeconds(0.15f);
    EXPECT_FALSE(PanelUp());
}

TEST_F(VeilTest, AGoneVeilLeavesHooksThatDoNothingAndTheNextVeilTakesThemOver) {
    // The step lets the destruction take effect before the hooks are called; they stay set and
    // must cope with a veil that is gone.
    engine::Destroy(veil->gameObject());
    runtime->Step();
    AdsManager::OnFullScreenAdShown();
    AdsManager::OnFullScreenAdHide();
    runtime->Step();
    EXPECT_TRUE(console.lines().empty()) << console.Joined();

    veil = MakeVeil();
    EXPECT_TRUE(RewardAdLoading::instance == veil);
    AdsManager::OnFullScreenAdShown();
    EXPECT_TRUE(PanelUp());
}

// In the bench, with a real rewarded video up for 15 s.
TEST_F(AdsSceneTest, TheVeilLiftsAfterOneSecondWhileTheRewardedAdIsStillOpen) {
    services::SimConfig config = QuickAds();
    // Closable after 5 s and paid after 15 s, the ad is still in the middle of its run when the
    // veil is checked about a second in.
    config.fullScreen.closeCountdownMs = 5000;
    config.fullScreen.rewardedDurationMs = 15000;
    StartRun(config);
    OpenTestAdsAndSettle();
    auto panel = rt().activeScene()->FindObject("rewardLoadingPanel");
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->activeSelf());

    Tap("ShowRewarded");
    ASSERT_TRUE(player().WaitUntil([&] { return panel->activeSelf(); }, 2, "the veil"));
    EXPECT_TRUE(player().WaitUntil([&] { return AdUp().has_value(); }, 1, "the ad"));
    // Counted from the moment the ad was seen, which comes after the veil was seen, so the veil
    // has had more than its full second.
    player().Wait(1.05f);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(AdUp());
    EXPECT_EQ(AdUp()->format, services::SimAdFormat::Rewarded);
}

}  // namespace
