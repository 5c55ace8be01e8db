// The ad package's start-up as the splash scene triggers it: the fixed order of consent,
// AppLovin, Firebase, AdMob and the start-up analytics, the memory rule, the once-per-version
// device report, and AppLovin's single retry of a failed load.
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "engine/player_prefs.h"
#include "tests/game/ads/manager/ads_manager_fixture.h"

namespace adstest {
namespace {

using StartUp = AdsManagerTest;

// Two records are checked: the ad log for the time between steps, and the analytics calls for
// their order. The steps must keep to real time even though the time scale is zero.
TEST_F(StartUp, RunsInItsFixedOrderASecondApartInRealTime) {
    Start();
    // Paused play (the no-internet panel) must not hold the start-up back.
    engine::Time::SetTimeScale(0);
    manager->Initialize_AdNetworks();
    // Each log line with the unscaled time of the frame in which it was first seen, so a stamp can
    // be up to one 0.02 s frame late.
    std::vector<std::pair<float, std::string>> seen;
    // 400 frames of 0.02 s make 8 s, well over the 4 s or so that the start-up takes.
    for (int frame = 0; frame < 400; ++frame) {
        Pump(0.02);
        auto log = AdLog();
        // The size of seen doubles as the position in the log, so each pass adds only the lines
        // that are new.
        for (std::size_t i = seen.size(); i < log.size(); ++i)
            seen.emplace_back(engine::Time::unscaledTime(), log[i]);
    }
    const std::vector<std::string> milestones = {
        "Initializing Ads v3.0.0",    "Consent is gathered with status : NotRequired",
        "Applying Consent Settings.", "Initializing Applovin...",
        "Initializing Admob...",      "isPersonalized = True, isEurArea = False",
    };
    std::vector<float> at;
    for (const auto& milestone : milestones) {
        auto it = std::find_if(seen.begin(), seen.end(),
                               [&](const auto& line) { return line.second == milestone; });
        ASSERT_NE(it, seen.end()) << milestone;
        at.push_back(it->first);
    }
    // Equal times are allowed, because several steps can run within one frame.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_LE(at[i - 1], at[i]) << milestones[i];
    const float slack = 1e-3f;              // the clock sums frames in floats
    EXPECT_GE(at[3] - at[2], 1.f - slack);  // consent applied, then AppLovin
    EXPECT_GE(at[4] - at[3], 2.f - slack);  // Firebase between AppLovin and AdMob
    EXPECT_GE(at[5] - at[4], 1.f - slack);
    // The pauses add up to 1 + 2 + 1 = 4 s, which leaves half a second for everything else.
    EXPECT_LT(at[5] - at[2], 4.5f);

    const int sharing =
        analytics::FirstCall("adjust", "TrackThirdPartySharing",
                             R"("partnerName":"google_dma","key":"eea","value":"0")");
    const int firebaseConsent = analytics::FirstCall("firebase", "SetConsent");
    const int firebaseStart = analytics::FirstCall("firebase", "SetLogLevel");
    const int admobUnits = analytics::FirstCall("gameanalytics", "SubscribeAdMobImpressions");
    const int personalized = analytics::FirstCall(
        "appmetrica", "ReportEvent",
        R"({\"Monetization\":{\"PersonalizedAds\":{\"True\":\"NotRequired\"}}})");
    const int ram = analytics::FirstCall("gameanalytics", "NewDesignEvent", "Extras:Ram:4GB");
    const int version = analytics::FirstCall("appmetrica", "ReportEvent",
                                             R"({\"Monetization\":{\"Version\":\"3.0.0\"}})");
    const int dimension1 = analytics::FirstCall("gameanalytics", "SetCustomDimension01", "4GB");
    const int dimension2 =
        analytics::FirstCall("gameanalytics", "SetCustomDimension02", "NotRequired");
    // Positions in the recorded calls, listed in the order they must have happened.
    const std::vector<int> order = {sharing,    firebaseConsent, firebaseStart,
                                    admobUnits, personalized,    ram,
                                    version,    dimension1,      dimension2};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // FirstCall gives -1 for a call that was never made. Without this check, a missing first
        // call would count as coming before all the others.
        ASSERT_GE(order[i], 0) << "call " << i;
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << "call " << i;
        }
    }
}

// The counts must still be 1 after the second call. Five seconds are longer than the whole
// start-up, so a second run, had one begun, would have reached its AdMob line by then.
TEST_F(StartUp, ASecondStartIsRefusedWithAnError) {
    Start();
    StartAds();
    manager->Initialize_AdNetworks();
    Pump(5);
    EXPECT_EQ(AdLogCount("E: Ads v3.0.0 already Initialized"), 1);
    EXPECT_EQ(AdLogCount("Initializing Ads v3.0.0"), 1);
    EXPECT_EQ(AdLogCount("Initializing Admob..."), 1);
    EXPECT_EQ(AdLogCount("Initializing Applovin..."), 1);
}

struct MemoryCase {
    int memoryMb;
    bool showMediationOn2GB;
    bool applovinRuns;
};

class MemoryRule : public AdsManagerTest, public ::testing::WithParamInterface<MemoryCase> {};

// The limit lies between 2048 and 2049 MB: the first runs AdMob alone, the second runs AppLovin
// too. At 2048 MB the remote switch turns AppLovin back on. Whichever network is expected must
// serve the banner, the interstitial and the rewarded ad alike.
TEST_P(MemoryRule, SmallDevicesRunAdMobAloneUnlessTheRemoteSwitchAllowsAppLovin) {
    const MemoryCase c = GetParam();
    memoryMb = c.memoryMb;
    remote.ShowMediationOn2GB = c.showMediationOn2GB;
    Start();
    StartAds();
    EXPECT_EQ(AdLogCount("Initializing Applovin..."), c.applovinRuns ? 1 : 0);
    const SimAdNetwork serving = c.applovinRuns ? SimAdNetwork::AppLovin : SimAdNetwork::AdMob;

    manager->ShowBanner();
    Pump(1);
    EXPECT_EQ(Visible(SimAdFormat::Banner), std::vector<SimAdNetwork>{serving});

    manager->ShowInterstitial("Level1");
    Pump(0.3);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Showing()->network, serving);
    // Clears the screen so that the next check sees the rewarded ad and not this one.
    CloseAd();

    manager->ShowRewarded([] {}, "Level1");
    Pump(0.3);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Showing()->network, serving);
}

INSTANTIATE_TEST_SUITE_P(Table, MemoryRule,
                         ::testing::Values(MemoryCase{2048, false, false},
                                           MemoryCase{1024, false, false},
                                           MemoryCase{2049, false, true},
                                           MemoryCase{2048, true, true}));

struct VersionCase {
    const char* storedVersion;  // "AppVersion" before the start; the game is "1.0.0"
    int memoryMb;
    const char* ramText;  // empty: no device report this start
};

class DeviceReport : public AdsManagerTest, public ::testing::WithParamInterface<VersionCase> {};

// The report goes out when the stored version differs from the game's, which includes an empty
// one. The size is not plain rounding: 3800 MB, about 3.7 GB, is sent as 4GB, but 9000 MB, about
// 8.8 GB, as 8GB.
TEST_P(DeviceReport, GoesOutOncePerVersionOfTheGame) {
    const VersionCase c = GetParam();
    memoryMb = c.memoryMb;
    Start();
    // Written before StartAds, which compares it with the game's version and then replaces it.
    engine::PlayerPrefs::SetString("AppVersion", c.storedVersion);
    StartAds();
    const bool reported = *c.ramText != '\0';
    const std::string ram = std::string("Extras:Ram:") + c.ramText;
    // Searches without the size, so a report with any amount of memory counts as sent.
    EXPECT_EQ(analytics::FirstCall("gameanalytics", "NewDesignEvent", "Extras:Ram") >= 0, reported);
    if (reported) {
        EXPECT_GE(analytics::FirstCall("gameanalytics", "NewDesignEvent", ram), 0);
    }
    EXPECT_EQ(analytics::FirstCall("appmetrica", "ReportEvent", "Version") >= 0, reported);
    // The consent report is not tied to the version and goes out in every row.
    EXPECT_GE(analytics::FirstCall("appmetrica", "ReportEvent", "PersonalizedAds"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppVersion"), "1.0.0");
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceReport,
                         ::testing::Values(VersionCase{"", 3800, "4GB"},
                                           VersionCase{"0.9.0", 9000, "8GB"},
                                           VersionCase{"0.9.0", 2048, "2GB"},
                                           VersionCase{"1.0.0", 4096, ""}));

TEST_F(StartUp, MemoryIsMeasuredInTenthsOfAGigabyteRoundedUp) {
    const std::pair<int, float> cases[] = {{3800, 3.8f}, {2048, 2.0f}, {2049, 2.1f}, {512, 0.5f}};
    for (const auto& [megabytes, gigabytes] : cases) {
        memoryMb = megabytes;
        Start();
        EXPECT_FLOAT_EQ(manager->Ram(), gigabytes) << megabytes;
        // A second reading of the device would now give a different answer, so an unchanged result
        // proves the first one was kept.
        runtime->device().systemMemorySize = 1;  // measured once per run
        EXPECT_FLOAT_EQ(manager->Ram(), gigabytes) << megabytes;
        // The kept measurement belongs to the run, so the run has to be ended and its state reset
        // before the next size can be measured.
        runtime.reset();
        ResetRunState();
    }
}

struct RetryCase {
    const char* name;
    SimAdFormat format;
};

class AppLovinRetry : public AdsManagerTest, public ::testing::WithParamInterface<RetryCase> {};

// Every load fails, so the count is the first attempt plus its retries. Exactly 2 in 20 s means
// one retry and then no more.
TEST_P(AppLovinRetry, TwoFailedLoadsMakeExactlyOneRetry) {
    const RetryCase c = GetParam();
    SetFill(SimAdNetwork::AppLovin, c.format, 0);
    Start();
    // The handler holds its own share of the counter, so the counter lives as long as the handler
    // does; being atomic, it can also be raised from another thread.
    auto failures = std::make_shared<std::atomic<int>>(0);
    // The cast to the common base gives both branches one type, so a single reference can serve
    // either format.
    auto& events = c.format == SimAdFormat::Interstitial
                       ? platform->max().Interstitial
                       : static_cast<services::MaxFullScreenEvents&>(platform->max().Rewarded);
    // Added before StartAds, or the first failure could be missed.
    events.OnAdLoadFailedEvent.Add(
        [failures](std::string, services::MaxErrorInfo) { ++*failures; });
    StartAds();
    Pump(20);
    EXPECT_EQ(failures->load(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, AppLovinRetry,
                         ::testing::Values(RetryCase{"Interstitial", SimAdFormat::Interstitial},
                                           RetryCase{"Rewarded", SimAdFormat::Rewarded}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace adstest
