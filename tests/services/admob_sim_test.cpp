/*
 * Drives the simulated AdMob SDK through the calls a game would make and checks what it reports,
 * in what order, after how much time and on which thread. A test changes config where it needs to,
 * calls Start, asks for an ad, moves time on with Advance and compares the shared log with the
 * expected names. Events raised without time passing, such as those of a close or an app state
 * change, come through the worker, so the log is read after that worker has run them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sim_fixture.h"

namespace services {
namespace {

using testing::Names;

class AdMobSim : public testing::SimTest {
  protected:
    AdMobSdk& sdk() { return platform->admob(); }

    // Loads one full-screen ad of `format` and wires its events into the log.
    std::shared_ptr<FullScreenAd> Load(SimAdFormat format) {
        // Filled by the callback through a reference, so the callback has to run before this
        // function returns. It stays null when the load fails.
        std::shared_ptr<FullScreenAd> ad;
        // One callback serves the three load calls, because a shared pointer to each ad type
        // converts to one of FullScreenAd.
        auto keep = [&](std::shared_ptr<FullScreenAd> loaded, std::optional<LoadAdError> e) {
            log.Add(e ? "load failed " + e->message : "loaded");
            ad = std::move(loaded);
        };
        if (format == SimAdFormat::Interstitial)
            sdk().LoadInterstitialAd("unit", {}, keep);
        else if (format == SimAdFormat::Rewarded)
            sdk().LoadRewardedAd("unit", {}, keep);
        else
            sdk().LoadAppOpenAd("unit", {}, keep);
        // The answer takes 500 ms, so this step brings it in while the local it writes to still
        // exists. With less time the caller would get null.
        Advance(500);
        if (ad) Watch(*ad);
        return ad;
    }
    // Has to run before Show, or the events of the showing would be missed. Amounts are logged in
    // micros with their currency, so 2500 micros in USD reads "paid 2500 USD".
    void Watch(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened.Add([this] { log.Add("opened"); });
        ad.OnAdImpressionRecorded.Add([this] { log.Add("impression"); });
        ad.OnAdPaid.Add([this](AdValue v) {
            log.Add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        });
        ad.OnAdFullScreenContentClosed.Add([this] { log.Add("closed"); });
        ad.OnAdFullScreenContentFailed.Add(
            [this](AdError e) { log.Add("failed " + std::to_string(e.code)); });
    }
    // The rewarded format takes a reward callback and the other two take nothing, so the real type
    // is found by casting. The last cast is to a reference and throws std::bad_cast if the ad is
    // none of the three.
    void Show(FullScreenAd& ad) {
        if (auto* r = dynamic_cast<RewardedAd*>(&ad))
            r->Show([this](Reward w) { log.Add("reward " + w.type); });
        else if (auto* i = dynamic_cast<InterstitialAd*>(&ad))
            i->Show();
        else
            dynamic_cast<AppOpenAd&>(ad).Show();
    }
};

TEST_F(AdMobSim, LoadShowCloseReportsInOrderOnTheSdkThreadForEveryFullScreenFormat) {
    Start();
    for (SimAdFormat format :
         {SimAdFormat::Interstitial, SimAdFormat::Rewarded, SimAdFormat::AppOpen}) {
        SCOPED_TRACE(std::string(ToString(format)));
        // The formats share one log, so the lines of the one before must go or the exact
        // comparison below would fail.
        log.Clear();
        auto ad = Load(format);
        ASSERT_TRUE(ad);
        EXPECT_TRUE(ad->CanShowAd());
        Show(*ad);
        // The ad is spent as soon as Show is called, before anything is on the screen.
        EXPECT_FALSE(ad->CanShowAd());
        EXPECT_EQ(log.names(), Names{"loaded"});  // nothing until the ad is up
        Advance(100);
        auto showing = platform->adScreen().Showing();
        ASSERT_TRUE(showing);
        EXPECT_EQ(showing->network, SimAdNetwork::AdMob);
        EXPECT_EQ(showing->format, format);
        EXPECT_FALSE(platform->adScreen().Close());  // the close button is not there yet
        // Together with the 100 ms above this is long enough for the close button in every format
        // and for the rewarded ad to earn its reward.
        Advance(15000);
        EXPECT_TRUE(platform->adScreen().Close());
        platform->worker().WaitIdle();
        std::string paid =
            "paid " + std::to_string(config.admob.Format(format).revenueMicros) + " USD";
        Names expected = {"loaded", "opened", "impression", paid};
        // The reward falls between the payment and the close, and only this format has one.
        if (format == SimAdFormat::Rewarded) expected.push_back("reward Reward");
        expected.push_back("closed");
        EXPECT_EQ(log.names(), expected);
        EXPECT_TRUE(log.AllOn(workerThread()));
        EXPECT_FALSE(platform->adScreen().Showing());
    }
}

TEST_F(AdMobSim, ResultsNeverArriveBeforeTheirLatency) {
    Start();
    bool answered = false;  // only touched on the worker until the worker is idle
    sdk().LoadInterstitialAd("unit", {}, [&](auto, auto) { answered = true; });
    // One millisecond short of the 500 ms latency, so the next step of 1 ms lands exactly on it.
    Advance(499);
    EXPECT_FALSE(answered);
    Advance(1);
    EXPECT_TRUE(answered);
}

TEST_F(AdMobSim, AnAdShowsOnlyOnce) {
    Start();
    auto ad = Load(SimAdFormat::Interstitial);
    Show(*ad);
    Advance(5100);
    platform->adScreen().Close();
    platform->worker().WaitIdle();
    // Drops the events of the first showing, so that the refusal of the second is the only line
    // left. The handlers stay attached and still hear it.
    log.Clear();
    Show(*ad);
    platform->worker().WaitIdle();
    EXPECT_EQ(log.names(), Names{"failed " + std::to_string(admob_errors::kAdAlreadyUsed)});
}

TEST_F(AdMobSim, LoadFailuresCarryTheirReason) {
    struct Case {
        const char* name;
        double fill;
        bool online;
        std::string unit;
        const char* expected;
    };
    // Each row breaks one thing and keeps the other two good, so the message can only come from
    // that cause.
    const Case cases[] = {{"fill never", 0, true, "unit", "load failed No fill."},
                          {"offline", 1, false, "unit", "load failed Network error."},
                          {"no unit id", 1, true, "", "load failed Invalid ad unit id."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.admob.Format(SimAdFormat::Rewarded).fill = c.fill;
        config.device.reachability = c.online
                                         ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                         : engine::NetworkReachability::NotReachable;
        Start();
        log.Clear();
        // Starts as true so that a callback that never ran fails the check too, instead of passing
        // for a null ad.
        bool gotAd = true;
        sdk().LoadRewardedAd(c.unit, {},
                             [&](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> e) {
                                 gotAd = ad != nullptr;
                                 log.Add(e ? "load failed " + e->message : "loaded");
                             });
        Advance(500);
        EXPECT_FALSE(gotAd);
        EXPECT_EQ(log.names(), Names{c.expected});
    }
}

TEST_F(AdMobSim, RewardedClosedBeforeTheEndPaysNoReward) {
    Start();
    auto ad = Load(SimAdFormat::Rewarded);
    Show(*ad);
    Advance(100 + 5000);
    ASSERT_TRUE(platform->adScreen().Close());
    // The ad could already be closed after 5 seconds but had not paid yet. The long wait gives a
    // late reward the chance to turn up in the log.
    Advance(20000);
    Names names = log.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "reward Reward"), 0);
    EXPECT_EQ(names.back(), "closed");
}

TEST_F(AdMobSim, FailToShowReportsTheFailureAndPutsNothingUp) {
    config.admob.Format(SimAdFormat::AppOpen).failToShow = true;
    Start();
    auto ad = Load(SimAdFormat::AppOpen);
    Show(*ad);
    // Time enough for an ad to come up, so the missing "opened", "impression" and "paid" lines
    // show that none did.
    Advance(1000);
    EXPECT_EQ(log.names(),
              (Names{"loaded", "failed " + std::to_string(admob_errors::kInternalError)}));
    EXPECT_FALSE(platform->adScreen().Showing());
}

TEST_F(AdMobSim, BannerShowsItselfOnceLoadedUnlessHidden) {
    Start();
    AdSize size = sdk().AnchoredAdaptiveBannerSize(AdSize::FullWidth);
    auto banner = sdk().CreateBannerView("banner", size, AdPosition::Bottom);
    banner->OnBannerAdLoaded.Add([this] { log.Add("loaded"); });
    banner->OnAdImpressionRecorded.Add([this] { log.Add("impression"); });
    banner->OnAdPaid.Add([this](AdValue) { log.Add("paid"); });
    banner->LoadAd({});
    EXPECT_TRUE(platform->adScreen().Banners().empty());
    Advance(500);
    EXPECT_EQ(log.names(), (Names{"loaded", "impression", "paid"}));
    auto banners = platform->adScreen().Banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].anchor, BannerAnchor::BottomCenter);
    EXPECT_EQ(banners[0].widthDp, config.screen.widthDp);
    EXPECT_EQ(banners[0].heightDp, 61);  // 15% of a 412 dp tall screen

    banner->Hide();
    EXPECT_TRUE(platform->adScreen().Banners().empty());
    // Hiding keeps the loaded ad, so it comes back without another LoadAd.
    banner->Show();
    Advance(0);
    EXPECT_EQ(platform->adScreen().Banners().size(), 1u);
    EXPECT_EQ(log.names().size(), 3u);  // one impression per loaded ad
    banner->Destroy();
    EXPECT_TRUE(platform->adScreen().Banners().empty());
}

TEST_F(AdMobSim, MediumRectangleIsAMrecAtItsCorner) {
    Start();
    auto mrec = sdk().CreateBannerView("mrec", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    mrec->LoadAd({});
    Advance(500);
    auto banners = platform->adScreen().Banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].format, SimAdFormat::MREC);
    engine::Rect rect = BannerRectDp(banners[0], config.screen);
    EXPECT_EQ(rect.x, 0);
    // Measured from the top of the screen: a 250 dp tall ad on a 412 dp screen starts at 162.
    EXPECT_EQ(rect.y, config.screen.heightDp - 250);
    EXPECT_EQ(rect.width, 300);
}

TEST_F(AdMobSim, AdaptiveBannerHeightFollowsTheWidthWithinItsLimits) {
    // The heights fit 50 dp for every 320 dp of width: 384 gives 60. A width of 100 would give
    // about 16 and is raised to 50, while 732 would give 114 and is held to 61, which is 15% of a
    // 412 dp tall screen rounded down.
    const std::pair<int, int> cases[] = {{320, 50}, {100, 50}, {384, 60}, {732, 61}};
    for (auto [width, height] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(AdaptiveBannerHeightDp(width, ScreenMetrics{}), height);
    }
    // Here 15% of the height would be 180, so the fixed ceiling of 90 decides.
    EXPECT_EQ(AdaptiveBannerHeightDp(2000, ScreenMetrics{2000, 1200}), 90);
}

TEST_F(AdMobSim, InitialisationAndAppStateArriveOnTheSdkThread) {
    Start();
    sdk().SetRequestConfiguration({true, {}});
    sdk().Initialize([this](InitializationStatus) { log.Add("initialised"); });
    sdk().AppStateChanged.Add(
        [this](AppState s) { log.Add(s == AppState::Foreground ? "foreground" : "background"); });
    // Initialize returns before the work is done, and the flag turns true only once the time below
    // has passed.
    EXPECT_FALSE(platform->simAdMob().IsInitialized());
    Advance(100);
    EXPECT_TRUE(platform->simAdMob().IsInitialized());
    platform->simAdMob().SetAppState(AppState::Background);
    platform->simAdMob().SetAppState(AppState::Foreground);
    platform->worker().WaitIdle();
    EXPECT_EQ(log.names(), (Names{"initialised", "background", "foreground"}));
    EXPECT_TRUE(log.AllOn(workerThread()));
    EXPECT_TRUE(sdk().GetRequestConfiguration().tagForUnderAgeOfConsent);
}

TEST_F(AdMobSim, LoadsRememberTheirRequestExtras) {
    Start();
    sdk().LoadInterstitialAd("inter", AdRequest{{{"npa", "1"}}}, nullptr);
    // Read with no Advance, as a load is recorded when it is asked for, not when it is answered.
    auto loads = platform->simAdMob().Loads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].format, SimAdFormat::Interstitial);
    EXPECT_EQ(loads[0].request.extras.at("npa"), "1");
}

}  // namespace
}  // namespace services
