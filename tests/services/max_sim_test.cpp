/*
 * Drives the simulated MAX SDK through loading, showing and closing ads, and checks the events it
 * reports and what is on the ad screen. Most tests initialise the SDK, add handlers that turn
 * events into log lines, and then step simulated time past each delay. Full-screen formats share
 * one set of handlers and one table of member functions, while banners have their own tests
 * because they are created, shown and refreshed in a different way. Events arrive on the worker
 * thread, so the log is compared only after an Advance or WaitIdle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sim_fixture.h"

namespace services {
namespace {

using testing::Names;

class MaxSim : public testing::SimTest {
  protected:
    MaxSdk& sdk() { return platform->max(); }

    // Initialisation takes 100 ms, and a load made earlier than that fails, so the wait is part of
    // the set-up.
    void StartInitialised() {
        Start();
        sdk().SetSdkKey("key");
        sdk().InitializeSdk({"inter", "reward", "banner", "open"});
        Advance(100);
    }
    // Works for any format whose events are MaxFullScreenEvents. Each line starts with the given
    // name, which keeps the formats apart in one shared log.
    void Watch(MaxFullScreenEvents& events, const char* name) {
        // The handlers live longer than this call, so they capture an own copy of the name and not
        // the pointer.
        std::string n = name;
        events.OnAdLoadedEvent.Add([this, n](std::string, MaxAdInfo) { log.Add(n + " loaded"); });
        events.OnAdLoadFailedEvent.Add([this, n](std::string, MaxErrorInfo e) {
            log.Add(n + " load failed " + std::to_string(e.code));
        });
        events.OnAdDisplayedEvent.Add(
            [this, n](std::string, MaxAdInfo) { log.Add(n + " displayed"); });
        events.OnAdDisplayFailedEvent.Add([this, n](std::string, MaxErrorInfo e, MaxAdInfo) {
            log.Add(n + " display failed " + std::to_string(e.code));
        });
        // Adds " mismatch" when the unit passed to the event differs from the one in the ad info,
        // so a test that expects the plain line checks that both agree.
        events.OnAdRevenuePaidEvent.Add([this, n](std::string unit, MaxAdInfo info) {
            log.Add(n + " revenue " + std::to_string(info.revenue) + " " + info.networkName + " " +
                    info.adUnitIdentifier + (unit == info.adUnitIdentifier ? "" : " mismatch"));
        });
        events.OnAdHiddenEvent.Add([this, n](std::string, MaxAdInfo) { log.Add(n + " hidden"); });
    }
    void WatchAll() {
        Watch(sdk().Interstitial, "interstitial");
        Watch(sdk().Rewarded, "rewarded");
        Watch(sdk().AppOpen, "appopen");
        // Only the rewarded format has this event, so it can't be part of Watch.
        sdk().Rewarded.OnAdReceivedRewardEvent.Add([this](std::string, MaxReward r, MaxAdInfo) {
            log.Add("reward " + std::to_string(r.amount));
        });
    }
    // Holds the load, ready and show functions of one format as member pointers, so that the same
    // test body can run for each format.
    struct Format {
        SimAdFormat format;
        const char* name;
        const char* unit;
        void (MaxSdk::*load)(const std::string&);
        bool (MaxSdk::*ready)(const std::string&) const;
        void (MaxSdk::*show)(const std::string&, const std::string&, const std::string&);
    };
    static constexpr Format kFormats[] = {
        {SimAdFormat::Interstitial, "interstitial", "inter", &MaxSdk::LoadInterstitial,
         &MaxSdk::IsInterstitialReady, &MaxSdk::ShowInterstitial},
        {SimAdFormat::Rewarded, "rewarded", "reward", &MaxSdk::LoadRewardedAd,
         &MaxSdk::IsRewardedAdReady, &MaxSdk::ShowRewardedAd},
        {SimAdFormat::AppOpen, "appopen", "open", &MaxSdk::LoadAppOpenAd, &MaxSdk::IsAppOpenAdReady,
         &MaxSdk::ShowAppOpenAd},
    };
};

TEST_F(MaxSim, LoadShowCloseReportsInOrderOnTheSdkThreadForEveryFullScreenFormat) {
    StartInitialised();
    WatchAll();
    for (const auto& f : kFormats) {
        SCOPED_TRACE(f.name);
        // The rounds share one platform and one log, so each starts with an empty log.
        log.Clear();
        std::string n = f.name;
        (sdk().*f.load)(f.unit);
        (sdk().*f.load)(f.unit);  // a second load while one is running changes nothing
        // A load is not finished when the call returns; the ad is ready after the 500 ms below.
        EXPECT_FALSE((sdk().*f.ready)(f.unit));
        Advance(500);
        EXPECT_TRUE((sdk().*f.ready)(f.unit));
        (sdk().*f.show)(f.unit, "Level3", "");
        // Showing uses the ad up at once, even before it is on screen, so another show needs
        // another load.
        EXPECT_FALSE((sdk().*f.ready)(f.unit));
        Advance(100);
        auto showing = platform->adScreen().Showing();
        ASSERT_TRUE(showing);
        EXPECT_EQ(showing->network, SimAdNetwork::AppLovin);
        EXPECT_EQ(showing->placement, "Level3");
        // The reward needs the full 15000 ms of watching. For the other formats the wait makes no
        // difference to the events expected.
        Advance(15000);
        ASSERT_TRUE(platform->adScreen().Close());
        platform->worker().WaitIdle();
        // Turns micros into dollars in the same text form as the log: 12000 micros would be 0.012
        // and print as "0.012000".
        double dollars = config.applovin.Format(f.format).revenueMicros / 1e6;
        Names expected = {n + " loaded", n + " displayed",
                          n + " revenue " + std::to_string(dollars) + " AppLovin " + f.unit};
        // The reward comes after the revenue and before the hidden event, so a game can rely on
        // having it when the ad closes.
        if (f.format == SimAdFormat::Rewarded) expected.push_back("reward 1");
        expected.push_back(n + " hidden");
        EXPECT_EQ(log.names(), expected);
        EXPECT_TRUE(log.AllOn(workerThread()));
    }
}

TEST_F(MaxSim, LoadsBeforeInitialisationFail) {
    Start();
    WatchAll();
    sdk().LoadInterstitial("inter");
    // The failure needs no simulated time, only the worker's turn.
    platform->worker().WaitIdle();
    EXPECT_EQ(log.names(),
              Names{"interstitial load failed " + std::to_string(max_errors::kNotInitialized)});
}

TEST_F(MaxSim, FillNeverFailsTheLoadAndNothingIsReady) {
    // A fill of 0 means that no load gets an ad. The failure still takes the usual load time and
    // carries code 204.
    config.applovin.Format(SimAdFormat::Interstitial).fill = 0;
    StartInitialised();
    WatchAll();
    sdk().LoadInterstitial("inter");
    Advance(500);
    EXPECT_EQ(log.names(), Names{"interstitial load failed 204"});
    EXPECT_FALSE(sdk().IsInterstitialReady("inter"));
}

TEST_F(MaxSim, ShowingWhatIsNotReadyOrWhileAnotherAdIsUpFailsToDisplay) {
    StartInitialised();
    WatchAll();
    // Nothing has been loaded, so the show ends with a display failure rather than silence.
    sdk().ShowRewardedAd("reward");
    platform->worker().WaitIdle();
    EXPECT_EQ(log.names(), Names{"rewarded display failed " +
                                 std::to_string(max_errors::kFullscreenAdNotReady)});

    sdk().LoadInterstitial("inter");
    sdk().LoadAppOpenAd("open");
    // Loads of different formats run side by side, so one wait of 500 ms makes both ads ready.
    Advance(500);
    sdk().ShowInterstitial("inter");
    sdk().ShowAppOpenAd("open");
    Advance(100);
    Names names = log.names();
    // Only the last line matters here, as the loads and the interstitial's own events come before
    // it.
    EXPECT_EQ(names.back(),
              "appopen display failed " + std::to_string(max_errors::kFullscreenAdAlreadyShowing));
    // The refused ad must not replace the one already on screen.
    EXPECT_EQ(platform->adScreen().Showing()->format, SimAdFormat::Interstitial);
}

TEST_F(MaxSim, RewardOnlyWhenWatchedToTheEnd) {
    StartInitialised();
    WatchAll();
    sdk().LoadRewardedAd("reward");
    Advance(500);
    sdk().ShowRewardedAd("reward");
    // 100 ms until the ad is up and then 14999 of the 15000 ms needed for the reward.
    Advance(100 + 14999);
    ASSERT_TRUE(platform->adScreen().Close());  // one millisecond short
    // Leaves plenty of time for a late reward to show up, so the count of 0 means that none comes
    // at all.
    Advance(10000);
    Names names = log.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "reward 1"), 0);
    EXPECT_EQ(names.back(), "rewarded hidden");
}

TEST_F(MaxSim, BannerLoadsHiddenAndAppearsWhenShownWithItsSizeAndColour) {
    StartInitialised();
    sdk().Banner.OnAdLoadedEvent.Add([this](std::string, MaxAdInfo) { log.Add("loaded"); });
    sdk().Banner.OnAdRevenuePaidEvent.Add([this](std::string, MaxAdInfo) { log.Add("revenue"); });
    sdk().CreateBanner("banner", MaxBannerPosition::TopCenter);
    sdk().SetBannerExtraParameter("banner", "adaptive_banner", "true");
    sdk().SetBannerBackgroundColor("banner", engine::Color::black());
    sdk().SetBannerWidth("banner", 320);
    Advance(500);
    EXPECT_EQ(log.names(), Names{"loaded"});
    // A loaded banner is not yet a visible one; that takes ShowBanner.
    EXPECT_TRUE(platform->adScreen().Banners().empty());
    sdk().ShowBanner("banner");
    platform->worker().WaitIdle();
    // Revenue is reported when the banner is shown, not when it loads.
    EXPECT_EQ(log.names(), (Names{"loaded", "revenue"}));
    auto banners = platform->adScreen().Banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].anchor, BannerAnchor::TopCenter);
    EXPECT_EQ(banners[0].widthDp, 320);
    EXPECT_EQ(banners[0].heightDp, 50);
    EXPECT_EQ(banners[0].background, engine::Color::black());

    sdk().SetBannerWidth("banner", -1);  // back to the full width
    EXPECT_EQ(platform->adScreen().Banners()[0].widthDp, config.screen.widthDp);
    sdk().HideBanner("banner");
    // Hiding takes the banner off the screen, but it still exists until DestroyBanner, after which
    // it has no state left.
    EXPECT_TRUE(platform->adScreen().Banners().empty());
    sdk().DestroyBanner("banner");
    EXPECT_FALSE(platform->simMax().BannerState("banner"));
}

TEST_F(MaxSim, AutoRefreshReloadsTheBannerUntilStopped) {
    config.applovin.bannerRefreshMs = 1000;
    StartInitialised();
    sdk().Banner.OnAdLoadedEvent.Add([this](std::string, MaxAdInfo) { log.Add("loaded"); });
    sdk().CreateBanner("banner", MaxBannerPosition::BottomCenter);
    sdk().StartBannerAutoRefresh("banner");
    // The first load is done at 500 ms and the refreshes follow at 1500 and 2500, which makes
    // three.
    Advance(500 + 2000);
    EXPECT_EQ(log.names().size(), 3u);
    sdk().StopBannerAutoRefresh("banner");
    // At one refresh a second this would add five more lines if the timer were still running.
    Advance(5000);
    EXPECT_EQ(log.names().size(), 3u);
}

TEST_F(MaxSim, BannerPositionsMapToScreenAnchorsAndUnknownOnesToBottomCentre) {
    // The numbers are the raw enum values. 42 is not a position, and it must end at the bottom
    // centre instead of failing.
    const std::pair<int, BannerAnchor> cases[] = {
        {0, BannerAnchor::TopLeft},     {1, BannerAnchor::TopCenter},
        {2, BannerAnchor::TopRight},    {3, BannerAnchor::Center},
        {6, BannerAnchor::BottomLeft},  {7, BannerAnchor::BottomCenter},
        {8, BannerAnchor::BottomRight}, {42, BannerAnchor::BottomCenter}};
    StartInitialised();
    for (auto [number, anchor] : cases) {
        SCOPED_TRACE(number);
        // Creating the same unit again replaces the banner from the round before, which is why the
        // list still has one entry, now at the new anchor.
        sdk().CreateBanner("banner", static_cast<MaxBannerPosition>(number));
        sdk().ShowBanner("banner");
        Advance(500);
        auto banners = platform->adScreen().Banners();
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].anchor, anchor);
    }
}

TEST_F(MaxSim, SetUpCallsAreKeptForInspection) {
    Start();
    sdk().SetVerboseLogging(true);
    sdk().SetTestDeviceAdvertisingIdentifiers({"abc"});
    sdk().SetHasUserConsent(true);
    sdk().InitializeSdk({"a", "b"});
    EXPECT_TRUE(platform->simMax().verboseLogging());
    EXPECT_EQ(platform->simMax().testDeviceAdvertisingIds(), Names{"abc"});
    EXPECT_TRUE(sdk().HasUserConsent());
    // What was passed in can be read back at once, while IsInitialized turns true only after the
    // 100 ms below.
    EXPECT_EQ(platform->simMax().initializedAdUnits(), (Names{"a", "b"}));
    EXPECT_FALSE(sdk().IsInitialized());
    Advance(100);
    EXPECT_TRUE(sdk().IsInitialized());
}

}  // namespace
}  // namespace services
