/*
 * Drives the ad test bench button by button and checks what the taps do to the ad package and the
 * simulated phone. Open starts a run with a given phone configuration, loads the bench and lets it
 * settle for 10 s, so it comes before the first tap. After a tap a test lets frames or seconds
 * pass, then compares the bench's counter, the manager's status flags and what is on the phone's
 * screen. Fill rates and remote values have to be in the configuration before Open, which takes
 * them into the run.
 */
#include "game/ads/test_ads.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include "engine/input.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ads_build_settings.h"
#include "game/core/analytics_manager.h"
#include "tests/game/ads/scene/ads_scene_fixture.h"

namespace {

using engine::Ref;
using services::SimAdFormat;

class TestAdsTest : public AdsSceneTest {
  protected:
    // Hides the inherited Open that takes a scene name. OpenTestAds still reaches that one,
    // because its call is resolved in AdsSceneTest.
    void Open(const services::SimConfig& config = QuickAds()) {
        StartRun(config);
        OpenTestAdsAndSettle();
    }
    // Looked up afresh on each call, since reloading the scene replaces the bench; null when the
    // active scene has none.
    Ref<TestAds> Bench() const {
        auto object = rt().activeScene()->FindObject("TestAds");
        return object ? object->GetComponent<TestAds>() : nullptr;
    }
    std::string Counter() const { return Bench()->RewardCounter->text; }
    // Asks the phone's screen, not the manager, and counts banners of both networks together.
    int Shown(SimAdFormat format) const {
        auto banners = platform->adScreen().Banners();
        return static_cast<int>(std::count_if(banners.begin(), banners.end(),
                                              [&](const auto& b) { return b.format == format; }));
    }
    // Needs a running ad package: the instance is dereferenced without a check.
    AdsManager& Ads() const { return *AdsManager::Instance; }
};

TEST_F(TestAdsTest, OpeningTheBenchStartsTheAdPackageAndShowsTheBanner) {
    Open();
    ASSERT_TRUE(AdsManager::Instance);
    EXPECT_TRUE(Ads().Initialized);
    EXPECT_TRUE(Ads().BannerStatus);
    EXPECT_GE(Shown(SimAdFormat::Banner), 1);
    EXPECT_EQ(Counter(), "Reward Count : 0");
    auto log = AdLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "I/QNMonetization: Initializing Ads v3.0.0"),
              log.end());
}

struct FullScreenCase {
    const char* button;
    SimAdFormat format;
    const char* placement;
};

void PrintTo(const FullScreenCase& c, std::ostream* os) {
    *os << c.button;
}

class FullScreenButtonTest : public TestAdsTest,
                             public ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(FullScreenButtonTest, PutsItsAdUpWithItsPlacement) {
    Open();
    // The tap's result is not checked here; a tap that misses shows up as the wait for the ad
    // running out.
    Tap(GetParam().button);
    ASSERT_TRUE(player().WaitUntil([&] { return AdUp().has_value(); }, 2, "the ad"));
    EXPECT_EQ(AdUp()->format, GetParam().format);
    EXPECT_EQ(AnalyticsManager::PlacementName, GetParam().placement);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FullScreenButtonTest,
    ::testing::Values(FullScreenCase{"ShowInterstitial", SimAdFormat::Interstitial, "TestAds"},
                      FullScreenCase{"ShowRewarded", SimAdFormat::Rewarded, "TestAds_Count"}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(TestAdsTest, EveryRewardedVideoWatchedToTheEndCountsOnce) {
    Open();
    // Two rounds, so that a counter that merely goes from 0 to 1 and stays there would be caught.
    for (int i = 1; i <= 2; ++i) {
        Tap("ShowRewarded");
        ASSERT_TRUE(player().WaitUntil([&] { return AdUp().has_value(); }, 2, "the ad"));
        player().Wait(1.1f);  // the video plays to its end
        ASSERT_TRUE(Tap("SimAdClose"));
        player().Wait(2.5f);  // the next video loads
        EXPECT_EQ(Counter(), "Reward Count : " + std::to_string(i));
    }
}

TEST_F(TestAdsTest, NoRewardedVideoToShowMeansNoReward) {
    services::SimConfig config = QuickAds();
    // Both networks are emptied, so that neither can step in with a video for the other.
    config.admob.Format(SimAdFormat::Rewarded).fill = 0;
    config.applovin.Format(SimAdFormat::Rewarded).fill = 0;
    Open(config);
    Tap("ShowRewarded");
    // Longer than the 2 s that the other tests allow for an ad to come up.
    player().Wait(3);
    EXPECT_FALSE(AdUp());
    EXPECT_EQ(Counter(), "Reward Count : 0");
}

TEST_F(TestAdsTest, BannerButtonsHideAndBringBackTheBanner) {
    Open();
    Tap("BannerHide");
    // Hiding needs just a couple of frames, while showing is given 2 s, time enough for a banner
    // to load.
    player().Frame(2);
    EXPECT_FALSE(Ads().BannerStatus);
    EXPECT_EQ(Shown(SimAdFormat::Banner), 0);
    Tap("BannerShow");
    player().Wait(2);
    EXPECT_GE(Shown(SimAdFormat::Banner), 1);
    Tap("BannerDestroy");
    player().Frame(2);
    EXPECT_FALSE(Ads().BannerStatus);
    EXPECT_EQ(Shown(SimAdFormat::Banner), 0);
}

TEST_F(TestAdsTest, MrecButtonsDoNothingWhileTheRemoteSwitchHasTheMrecOff) {
    Open();
    Tap("MrecShow");
    player().Wait(2);
    // Neither the manager's flag nor the screen may change, even after the 2 s in which an allowed
    // rectangle appears in the next test.
    EXPECT_FALSE(Ads().MrecStatus);
    EXPECT_EQ(Shown(SimAdFormat::MREC), 0);
}

TEST_F(TestAdsTest, MrecButtonsShowHideAndDropTheMediumRectangleWhenAllowed) {
    services::SimConfig config = QuickAds();
    // The remote value is a JSON text under the key AdsSettings. The check after Open makes sure
    // that it arrived, so a later failure points at the buttons and not at the setting.
    config.remote.values["AdsSettings"] = R"({"OffBigBanner": false})";
    Open(config);
    ASSERT_FALSE(AdsManager::RemoteSettings().OffBigBanner);
    Tap("MrecShow");
    player().Wait(2);
    EXPECT_TRUE(Ads().MrecStatus);
    ASSERT_EQ(Shown(SimAdFormat::MREC), 1);
    Tap("MrecHide");
    player().Frame(2);
    EXPECT_EQ(Shown(SimAdFormat::MREC), 0);
    Tap("MrecShow");
    player().Wait(2);
    EXPECT_EQ(Shown(SimAdFormat::MREC), 1);
    Tap("MrecDestroy");
    player().Frame(2);
    EXPECT_FALSE(Ads().MrecStatus);
    EXPECT_EQ(Shown(SimAdFormat::MREC), 0);
}

TEST_F(TestAdsTest, PrivacyPolicyButtonOpensTheShippedAddress) {
    Open();
    Tap("ShowPrivacyPolicy");
    const std::string expected = Ads().PrivacyPolicy;
    // The expected address comes from the loaded settings themselves, so an empty one would make
    // the comparison below meaningless.
    ASSERT_FALSE(expected.empty()) << "the shipped ad settings were not found";
    // The whole list is compared: one address opened, once.
    EXPECT_EQ(backend().openedUrls, std::vector<std::string>{expected});
}

TEST_F(TestAdsTest, ReloadSceneGivesAFreshBenchOnTheSameAdPackage) {
    Open();
    Tap("ShowRewarded");
    player().Wait(1.2f);
    Tap("SimAdClose");
    player().Wait(0.5f);
    // The counter must have left 0 first, or the 0 after the reload would not prove that the bench
    // is new.
    ASSERT_EQ(Counter(), "Reward Count : 1");
    // Kept as a plain pointer for comparing identity: the manager has to be the same object after
    // the reload, while the reference to the old bench has to go dead.
    AdsManager* manager = AdsManager::Instance.get();
    Ref<TestAds> before = Bench();

    Tap("ReloadScene");
    player().Frame(3);
    ASSERT_TRUE(Bench());
    EXPECT_FALSE(before);
    EXPECT_EQ(Counter(), "Reward Count : 0");
    EXPECT_EQ(AdsManager::Instance.get(), manager);
    EXPECT_TRUE(Ads().BannerStatus);
    // A bench that started the package a second time would leave this line in the ad log.
    for (const std::string& line : AdLog())
        EXPECT_EQ(line.find("already Initialized"), std::string::npos);
}

TEST_F(TestAdsTest, ThreeFingersAtOnceStopTheAppOpenAdFromShowingItself) {
    Open();
    Ads().SkipFirstAppopen = false;
    // Asserted up front, so that the false at the end is known to come from the touches.
    ASSERT_TRUE(Ads().Admob->ShowAppOpenOnLoad);
    auto& input = rt().Subsystem<engine::InputSystem>();
    // The touches are pushed as raw events with their own ids and are not lifted, so the third
    // finger finds the first two still down.
    input.PushTouch(engine::RawPointerEvent::Kind::Down, 1, {100, 500});
    input.PushTouch(engine::RawPointerEvent::Kind::Down, 2, {200, 500});
    player().Frame(2);
    EXPECT_FALSE(Bench()->flag) << "two fingers are not enough";
    EXPECT_TRUE(Ads().Admob->ShowAppOpenOnLoad);
    input.PushTouch(engine::RawPointerEvent::Kind::Down, 3, {300, 500});
    player().Frame(2);
    EXPECT_TRUE(Bench()->flag);
    EXPECT_FALSE(Ads().Admob->ShowAppOpenOnLoad);
}

}  // namespace
