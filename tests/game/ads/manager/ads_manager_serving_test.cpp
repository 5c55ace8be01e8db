// Which network serves what, and when: AppLovin first with AdMob behind it, the rewarded
// contract, the interstitial and app-open timers, banner arbitration and placement, and the
// medium rectangle's remote switch.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scripted_player.h"
#include "game/ads/ad_constants.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "tests/game/ads/manager/ads_manager_fixture.h"

namespace adstest {
namespace {

using Serving = AdsManagerTest;

// ---- full-screen ads ----

struct FallbackCase {
    // Anything that is not Interstitial goes to ShowRewarded in the test body, so no third format
    // can be added to the table as it stands.
    SimAdFormat format;  // Interstitial or Rewarded
    double applovinFill;
    double admobFill;
    // Empty means that no ad may come up at all.
    std::optional<SimAdNetwork> serving;
};

class Fallback : public AdsManagerTest, public ::testing::WithParamInterface<FallbackCase> {};

// Each row sets both networks' fill before start-up, so the rates already hold when the first
// loads go out. With interstitial fills of 0 and 1, for example, AppLovin has nothing and the show
// must come from AdMob; with 0 and 0 the test ends at the early return.
TEST_P(Fallback, AppLovinServesFirstAndAdMobOnlyWhenAppLovinHasNone) {
    const FallbackCase c = GetParam();
    SetFill(SimAdNetwork::AppLovin, c.format, c.applovinFill);
    SetFill(SimAdNetwork::AdMob, c.format, c.admobFill);
    Start();
    StartAds();
    if (c.format == SimAdFormat::Interstitial)
        manager->ShowInterstitial("Level2");
    else
        manager->ShowRewarded([] {}, "Level2");
    Pump(0.3);
    // Checked before the outcome is looked at, so the placement has to be recorded even in the
    // rows where nothing can be shown.
    EXPECT_EQ(AnalyticsManager::PlacementName, "Level2");
    // Comparing the two has_value results covers both outcomes. It is an ASSERT because the lines
    // below dereference Showing().
    ASSERT_EQ(Showing().has_value(), c.serving.has_value());
    if (!c.serving) return;
    EXPECT_EQ(Showing()->network, *c.serving);
    EXPECT_EQ(Showing()->format, c.format);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Fallback,
    ::testing::Values(FallbackCase{SimAdFormat::Interstitial, 1, 1, SimAdNetwork::AppLovin},
                      FallbackCase{SimAdFormat::Interstitial, 0, 1, SimAdNetwork::AdMob},
                      FallbackCase{SimAdFormat::Interstitial, 0, 0, std::nullopt},
                      FallbackCase{SimAdFormat::Rewarded, 1, 1, SimAdNetwork::AppLovin},
                      FallbackCase{SimAdFormat::Rewarded, 0, 1, SimAdNetwork::AdMob},
                      FallbackCase{SimAdFormat::Rewarded, 0, 0, std::nullopt}));

// All three requests add to the same counter, so the final value of 1 also proves that the two
// requests that found no ad did not leave a reward behind to be paid later.
TEST_F(Serving, RewardedWithNothingLoadedNeverRewardsAndALaterTrySucceeds) {
    SetFill(SimAdNetwork::AppLovin, SimAdFormat::Rewarded, 0);
    SetFill(SimAdNetwork::AdMob, SimAdFormat::Rewarded, 0);
    Start();
    StartAds();
    int rewards = 0;
    manager->ShowRewarded([&] { ++rewards; }, "MainMenu");
    // Ten seconds leave time for a late show or a late reward to turn up.
    Pump(10);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(rewards, 0);

    // AppLovin stays at zero fill, which is why the ad that finally appears has to be AdMob's.
    SetFill(SimAdNetwork::AdMob, SimAdFormat::Rewarded, 1);
    manager->ShowRewarded([&] { ++rewards; }, "MainMenu");  // finds none, starts a load
    // The request that found nothing must not turn into a show of its own a moment later. The
    // further second of pumping gives its load time to finish before the next request.
    Pump(0.3);
    EXPECT_FALSE(Showing());
    Pump(1);
    manager->ShowRewarded([&] { ++rewards; }, "MainMenu");
    Pump(0.3);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Showing()->network, SimAdNetwork::AdMob);
    EXPECT_EQ(rewards, 0);  // not before the video has played
    WatchAndClose();
    EXPECT_EQ(rewards, 1);
    // Catches a second payout that might arrive after the ad has closed.
    Pump(5);
    EXPECT_EQ(rewards, 1);
}

struct PendingRewardCase {
    // Becomes the suffix of the test's name, so GoogleTest needs it to be unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    SimAdNetwork network;
    bool interstitialAskedMeanwhile;
    // How often OnRewardComplete must fire by the time the ad has been watched and closed.
    int rewards;
};

class PendingReward : public AdsManagerTest,
                      public ::testing::WithParamInterface<PendingRewardCase> {};

// The rewarded ad is watched to the end in every row. The only difference within a network's pair
// of rows is the interstitial request, so a count of 0 instead of 1 can come only from that
// request cancelling the waiting reward.
TEST_P(PendingReward, AnInterstitialAskedForBeforeTheRewardDropsIt) {
    const PendingRewardCase c = GetParam();
    // AdMob gets its turn only when AppLovin has no rewarded ad, so its rows need AppLovin
    // emptied.
    if (c.network == SimAdNetwork::AdMob) SetFill(SimAdNetwork::AppLovin, SimAdFormat::Rewarded, 0);
    Start();
    StartAds();
    // Goes through the button component instead of calling the manager, so the reward has to
    // travel the whole way to the component's event.
    auto button = engine::GameObject::Create("LevelButton")->AddComponent<RewardedAdAdapter>();
    button->PlacementName = "MainMenu";
    int rewards = 0;
    button->OnRewardComplete.AddListener([&] { ++rewards; });
    button->CallRewardedAd();
    Pump(0.3);
    ASSERT_TRUE(Showing());
    // Stops a row from passing on the wrong network's ad, which would leave the named network
    // untested.
    ASSERT_EQ(Showing()->network, c.network);
    // Asked for while the rewarded ad is on the screen and before it has been watched. The order
    // matters: after WatchAndClose the reward would already have been paid.
    if (c.interstitialAskedMeanwhile) manager->ShowInterstitial("MainMenu");
    WatchAndClose();
    EXPECT_EQ(rewards, c.rewards);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PendingReward,
    ::testing::Values(PendingRewardCase{"AppLovinKept", SimAdNetwork::AppLovin, false, 1},
                      PendingRewardCase{"AppLovinDropped", SimAdNetwork::AppLovin, true, 0},
                      PendingRewardCase{"AdMobKept", SimAdNetwork::AdMob, false, 1},
                      PendingRewardCase{"AdMobDropped", SimAdNetwork::AdMob, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntervalCase {
    const char* name;
    // Chooses the ad that starts the interval; the later requests are for interstitials in both
    // rows.
    bool firstIsRewarded;
};

class InterstitialInterval : public AdsManagerTest,
                             public ::testing::WithParamInterface<IntervalCase> {};

// With a delay of 30 s and the first ad at 0 s, requests a few seconds later and at 29 s must be
// refused, and one at about 30.8 s (29 + 0.3 + 1.5) must show. Refused requests must not restart
// the interval, or the last one would be refused too.
TEST_P(InterstitialInterval, AFullScreenAdHoldsTheNextInterstitialBackForTheRemoteDelay) {
    remote.NextInterstitialDelay = 30;
    Start();
    StartAds();
    // Read just before the request with no pumping in between, so it marks the moment from which
    // the interval is measured.
    const float shownAt = engine::Time::time();
    if (GetParam().firstIsRewarded)
        manager->ShowRewarded([] {}, "Level1");
    else
        manager->ShowInterstitial("Level1");
    Pump(0.3);
    ASSERT_TRUE(Showing());
    CloseAd();
    Pump(1);

    manager->ShowInterstitial("Level1");  // a few seconds later
    Pump(0.3);
    EXPECT_FALSE(Showing());

    // Takes off the time already used, so the next request falls 29 s after the first ad however
    // long showing and closing it took.
    Pump(29 - (engine::Time::time() - shownAt));
    manager->ShowInterstitial("Level1");  // just inside the interval
    Pump(0.3);
    EXPECT_FALSE(Showing());

    Pump(1.5);
    manager->ShowInterstitial("Level1");  // past it
    Pump(0.3);
    ASSERT_TRUE(Showing());
    // In the AfterRewarded row this also tells the new interstitial from the rewarded ad that
    // opened the test.
    EXPECT_EQ(Showing()->format, SimAdFormat::Interstitial);
}

INSTANTIATE_TEST_SUITE_P(Table, InterstitialInterval,
                         ::testing::Values(IntervalCase{"AfterInterstitial", false},
                                           IntervalCase{"AfterRewarded", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An interstitial counts as a recent full-screen ad for the app-open timer too. The first return
// comes about 1 s after it and must be ignored; the second comes after about 1 + 0.5 + 4 = 5.5 s,
// just past the 5 s delay.
TEST_F(Serving, ComingBackWithinTheAppOpenDelayShowsNoAppOpenAd) {
    Start();
    StartAds();
    manager->ShowInterstitial("Fueling");
    Pump(0.3);
    ASSERT_TRUE(Showing());
    CloseAd();  // about 1 s after the show

    platform->simAdMob().SetAppState(services::AppState::Background);
    platform->simAdMob().SetAppState(services::AppState::Foreground);
    Pump(0.5);
    EXPECT_FALSE(Showing());

    Pump(4);  // past NextAppOpenDelay (5 s) since the interstitial
    // No Background event comes before this one, so Foreground alone must be enough to bring up
    // the ad. It is also why the analytics below expect two Foreground reports but one Background
    // report.
    platform->simAdMob().SetAppState(services::AppState::Foreground);
    Pump(0.5);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Showing()->format, SimAdFormat::AppOpen);
    EXPECT_EQ(Showing()->network, SimAdNetwork::AdMob);

    // The raw string keeps the backslashes, so the text searched for is JSON whose quotes are
    // escaped, as it stands in the recorded arguments.
    EXPECT_EQ(analytics::CountCalls("appmetrica", "ReportEvent",
                                    R"({\"AppStateChanged\":\"Foreground\"})"),
              2);
    EXPECT_EQ(analytics::CountCalls("appmetrica", "ReportEvent",
                                    R"({\"AppStateChanged\":\"Background\"})"),
              1);
}

// The missing address gives a toast, yet the visit still holds the app-open ad back. The first
// return comes 0.1 s after the visit and is refused; the second comes after 0.1 + 0.5 + 5 = 5.6 s
// and shows the ad.
TEST_F(Serving, VisitingThePrivacyPolicyPostponesTheAppOpenAdAndNeedsAnAddress) {
    Start();
    StartAds();
    // Cleared after start-up, so the address has to be read when the visit is made.
    manager->PrivacyPolicy = "";
    manager->VisitPrivacyPolicy();
    Pump(0.1);
    auto toast = platform->simActivity().CurrentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text, "PrivacyPolicy is missing!");

    platform->simAdMob().SetAppState(services::AppState::Foreground);  // back from the browser
    Pump(0.5);
    EXPECT_FALSE(Showing());
    Pump(5);
    platform->simAdMob().SetAppState(services::AppState::Foreground);
    Pump(0.5);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Showing()->format, SimAdFormat::AppOpen);
}

struct StartupAppOpenCase {
    bool priorityOnAdmob;
    SimAdNetwork serving;
};

class StartupAppOpen : public AdsManagerTest,
                       public ::testing::WithParamInterface<StartupAppOpenCase> {};

// Nothing here asks for an ad: the first one must be up by the time StartAds returns. After it
// closes, ten quiet seconds show that neither the other network's ad nor a reloaded one comes up
// by itself.
TEST_P(StartupAppOpen, OnlyTheChosenNetworkShowsItsFirstAppOpenAdAsItLoads) {
    // Both settings have to be in place before Start, ahead of the load that shows itself.
    remote.SetAppOpenPriorityOnAdmob = GetParam().priorityOnAdmob;
    startupAppOpen = true;
    Start();
    StartAds();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Showing()->format, SimAdFormat::AppOpen);
    EXPECT_EQ(Showing()->network, GetParam().serving);
    CloseAd();
    Pump(10);  // the next ones load, and wait to be asked for
    EXPECT_FALSE(Showing());
}

INSTANTIATE_TEST_SUITE_P(Table, StartupAppOpen,
                         ::testing::Values(StartupAppOpenCase{true, SimAdNetwork::AdMob},
                                           StartupAppOpenCase{false, SimAdNetwork::AppLovin}));

// ---- what the networks are asked for ----

struct RequestCase {
    const char* name;
    bool testAds;
    bool personalized;  // the stored consent answer
};

class NetworkRequests : public AdsManagerTest, public ::testing::WithParamInterface<RequestCase> {};

// Reads back what the simulated networks were asked for instead of what appeared on the screen, so
// a wrong unit or consent flag is caught even when an ad would have loaded.
TEST_P(NetworkRequests, UseTheBuildsUnitsOrTheSampleUnitsAndTheConsentAnswer) {
    const RequestCase c = GetParam();
    remote.SetBannerPriorityOnAdmob = true;  // so AdMob is asked for a banner too
    Start();
    // Test mode and the consent answer are set before StartAds, because the first requests already
    // carry them.
    manager->TestAds = c.testAds;
    AdmobConsentController::SetIsPersonalized(c.personalized);
    StartAds();
    manager->ShowBanner();
    Pump(1);

    // Pairs the simulator's format with the game's own: recorded loads use the first, while the
    // test units and format names are looked up by the second.
    const std::pair<SimAdFormat, AdFormat> formats[] = {
        {SimAdFormat::Banner, AdFormat::Banner},
        {SimAdFormat::MREC, AdFormat::MREC},
        {SimAdFormat::Interstitial, AdFormat::Interstitial},
        {SimAdFormat::Rewarded, AdFormat::Rewarded},
        {SimAdFormat::AppOpen, AdFormat::AppOpen}};
    // Used only when test ads are off; otherwise the expected unit comes from GetAdmobTestID.
    const std::map<SimAdFormat, std::string> buildUnits = {
        {SimAdFormat::Banner, "admob-banner"},
        {SimAdFormat::MREC, "admob-mrec"},
        {SimAdFormat::Interstitial, "admob-interstitial"},
        {SimAdFormat::Rewarded, "admob-rewarded"},
        {SimAdFormat::AppOpen, "admob-appopen"}};
    for (const auto& [simFormat, format] : formats) {
        SCOPED_TRACE(AdFormatName(format));
        const std::string unit =
            c.testAds ? AdConstants::GetAdmobTestID(format) : buildUnits.at(simFormat);
        // Without this count, a format that was never requested would pass, since the checks
        // inside the loop would not run for it.
        int loads = 0;
        for (const auto& load : platform->simAdMob().Loads()) {
            if (load.format != simFormat) continue;
            ++loads;
            EXPECT_EQ(load.adUnitId, unit);
            // The consent flag is checked for the build's own units only. Personalized consent
            // must give "0" and a refusal "1"; a missing entry makes at() throw, which fails the
            // test too.
            if (!c.testAds) {
                EXPECT_EQ(load.request.extras.at("npa"), c.personalized ? "0" : "1");
            }
        }
        EXPECT_GE(loads, 1);
    }

    EXPECT_EQ(platform->simMax().sdkKey(), "max-key");
    // The same in every row, test ads included, and compared in order. The list has no medium
    // rectangle unit.
    EXPECT_EQ(platform->simMax().initializedAdUnits(),
              (std::vector<std::string>{"max-interstitial", "max-rewarded", "max-banner",
                                        "max-appopen"}));
    // This device's advertising id is registered as a test device only while test ads are on;
    // otherwise the list must be empty.
    const auto testDevices = platform->simMax().testDeviceAdvertisingIds();
    EXPECT_EQ(testDevices, c.testAds ? std::vector<std::string>{config.device.advertisingId}
                                     : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, NetworkRequests,
                         ::testing::Values(RequestCase{"Personalized", false, true},
                                           RequestCase{"NotPersonalized", false, false},
                                           RequestCase{"TestAds", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the start-up app-open ad and the first banner ----

TEST_F(Serving, AnAppOpenAdThatFailsToShowStillLetsTheFirstBannerAppear) {
    // Only the showing fails: the ad still loads, so the run gets as far as the show before it has
    // to fall back.
    config.admob.Format(SimAdFormat::AppOpen).failToShow = true;
    startupAppOpen = true;
    Start();
    StartAds();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(manager->Admob->isBannerInit);
    // The test never calls ShowBanner, so this banner has to come from the start-up path itself
    // after the failed show.
    EXPECT_EQ(Visible(SimAdFormat::Banner), std::vector<SimAdNetwork>{SimAdNetwork::AdMob});
}

// The app-open ad takes the banners down before it shows; when the show fails they must come
// back, not wait for the next scene to ask.
TEST_F(Serving, AnAppOpenAdThatFailsToShowBringsBackTheBannersThatWereUp) {
    config.admob.Format(SimAdFormat::AppOpen).failToShow = true;
    // Lets the medium rectangle appear, so that both kinds of banner are up when the show fails.
    remote.OffBigBanner = false;
    Start();
    StartAds();
    manager->Admob->isBannerInit = true;  // the run's first banner is long up
    manager->ShowBanner();
    manager->ShowMREC();
    Pump(1);
    // The banner is AppLovin's and the rectangle AdMob's, so bringing them back has to work across
    // two networks at once.
    ASSERT_EQ(Visible(SimAdFormat::Banner), std::vector<SimAdNetwork>{SimAdNetwork::AppLovin});
    ASSERT_EQ(Visible(SimAdFormat::MREC), std::vector<SimAdNetwork>{SimAdNetwork::AdMob});

    platform->simAdMob().SetAppState(services::AppState::Foreground);
    Pump(1);
    EXPECT_FALSE(Showing());
    // The manager's own flags are checked along with what is visible, because later hides and
    // resumes must not start from a state that disagrees with the screen.
    EXPECT_TRUE(manager->BannerStatus);
    EXPECT_TRUE(manager->MrecStatus);
    EXPECT_EQ(Visible(SimAdFormat::Banner), std::vector<SimAdNetwork>{SimAdNetwork::AppLovin});
    EXPECT_EQ(Visible(SimAdFormat::MREC), std::vector<SimAdNetwork>{SimAdNetwork::AdMob});
}

// The overlay is closed before the networks start. The app-open ad that loads afterwards must then
// stay off the screen, although startupAppOpen is set.
TEST_F(Serving, StandbyOverlayGoesOnATouchAfterASecondAndStopsTheAppOpenAdShowingOnLoad) {
    startupAppOpen = true;
    Start();
    manager->SkipFirstAppopen = false;
    auto overlay = engine::GameObject::Create("AppOpenStandby");
    overlay->AddComponent<AppOpenStandby>();
    engine::ScriptedPlayer player(*runtime);
    player.Frame();
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(manager->BannerStatus);  // the first banner is asked for at once
    EXPECT_TRUE(manager->Admob->isBannerInit);

    ASSERT_TRUE(player.Tap(engine::ScriptTarget::Screen(640, 360)));  // too early
    EXPECT_TRUE(overlay->activeSelf());
    player.Wait(1);
    // The same touch at the same point as before. Only the second that has passed differs, so it
    // is the wait that kept the overlay up the first time.
    ASSERT_TRUE(player.Tap(engine::ScriptTarget::Screen(640, 360)));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(AppOpenStandby::flag);

    StartAds();
    EXPECT_FALSE(Showing());  // the app-open ad loaded but did not show itself

    // A second overlay must switch itself off within its first frame, without a touch. The state
    // that decides this is shared between the objects, not held by one overlay.
    auto later = engine::GameObject::Create("AppOpenStandby");
    later->AddComponent<AppOpenStandby>();
    player.Frame();
    EXPECT_FALSE(later->activeSelf());  // once per run
}

// ---- banners ----

struct ArbitrationCase {
    const char* name;
    bool priorityOnAdmob;
    double applovinFill;
    double admobFill;
    // The one network whose banner may be visible once both have had time to load or fail.
    SimAdNetwork shown;
    bool askedBeforeStart = false;  // the scene wants a banner before the networks are up
};

class BannerArbitration : public AdsManagerTest,
                          public ::testing::WithParamInterface<ArbitrationCase> {};

// Comparing the whole list checks two things at once: the right network is up, and the other is
// not showing a banner with it.
TEST_P(BannerArbitration, ThePreferredNetworkWinsAndTheOtherStandsInWhenItFails) {
    const ArbitrationCase c = GetParam();
    remote.SetBannerPriorityOnAdmob = c.priorityOnAdmob;
    SetFill(SimAdNetwork::AppLovin, SimAdFormat::Banner, c.applovinFill);
    SetFill(SimAdNetwork::AdMob, SimAdFormat::Banner, c.admobFill);
    Start();
    // In these rows ShowBanner is called twice, before and after the networks come up, and the two
    // calls together must still leave a single banner.
    if (c.askedBeforeStart) manager->ShowBanner();
    StartAds();
    manager->ShowBanner();
    Pump(2);
    EXPECT_EQ(Visible(SimAdFormat::Banner), std::vector<SimAdNetwork>{c.shown});

    manager->HideBanner();
    // A banner that loads or refreshes after the hide must not put itself back on the screen.
    Pump(35);  // through an AppLovin refresh
    EXPECT_TRUE(Visible(SimAdFormat::Banner).empty());
}

// In BothTriedAppLovinFails, for example, AppLovin is preferred but has a fill of 0 and the banner
// is asked for early, so AdMob must be the one left showing.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerArbitration,
    ::testing::Values(
        ArbitrationCase{"AppLovinPreferred", false, 1, 1, SimAdNetwork::AppLovin},
        ArbitrationCase{"BothLoadAppLovinWins", false, 1, 1, SimAdNetwork::AppLovin, true},
        ArbitrationCase{"BothTriedAppLovinFails", false, 0, 1, SimAdNetwork::AdMob, true},
        ArbitrationCase{"AppLovinFails", false, 0, 1, SimAdNetwork::AdMob},
        ArbitrationCase{"AdMobPreferred", true, 1, 1, SimAdNetwork::AdMob},
        ArbitrationCase{"AdMobFails", true, 1, 0, SimAdNetwork::AppLovin}),
    [](const auto& info) { return std::string(info.param.name); });

struct RepositionCase {
    const char* name;
    AdScreenPosition pos;
    BannerWidth width;
    // Extra AdMob banner loads the move may cause: 0 when the place and width stay as they were.
    int newLoads;
    services::BannerAnchor anchor;
    int widthDp;  // 0: the full screen width
};

class Reposition : public AdsManagerTest, public ::testing::WithParamInterface<RepositionCase> {};

// The Unchanged row asks for the bottom at full width, which the banner already has, so it must
// cause no load. TopHalf changes both place and width and must cause exactly one, ending at the
// top centre and 320 dp wide.
TEST_P(Reposition, OnlyANewPlaceOrWidthMakesANewBanner) {
    const RepositionCase c = GetParam();
    remote.SetBannerPriorityOnAdmob = true;  // AdMob's banner loads are counted
    Start();
    StartAds();
    manager->ShowBanner();
    Pump(1);
    ASSERT_EQ(VisibleBanners().size(), 1u);
    // Loads made before the move are taken off below, so only those caused by RepositionBanner
    // count.
    const int loads = AdmobLoads(SimAdFormat::Banner);

    manager->RepositionBanner(c.pos, c.width);
    Pump(1);
    EXPECT_EQ(AdmobLoads(SimAdFormat::Banner) - loads, c.newLoads);
    auto banners = VisibleBanners();
    // One banner, not two: the old one has to be gone once its replacement is up.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].network, SimAdNetwork::AdMob);
    EXPECT_EQ(banners[0].anchor, c.anchor);
    EXPECT_EQ(banners[0].widthDp, c.widthDp ? c.widthDp : config.screen.widthDp);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Reposition,
    ::testing::Values(RepositionCase{"Unchanged", AdScreenPosition::Bottom, BannerWidth::Full, 0,
                                     services::BannerAnchor::BottomCenter, 0},
                      RepositionCase{"TopHalf", AdScreenPosition::Top, BannerWidth::Half, 1,
                                     services::BannerAnchor::TopCenter, 320},
                      RepositionCase{"BottomHalf", AdScreenPosition::Bottom, BannerWidth::Half, 1,
                                     services::BannerAnchor::BottomCenter, 320}),
    [](const auto& info) { return std::string(info.param.name); });

// ShowBanner is never called here, so RepositionBanner has to make the banner visible as well as
// place it.
TEST_F(Serving, AppLovinBannerTakesTheNewPlaceAndWidth) {
    Start();
    StartAds();
    manager->RepositionBanner(AdScreenPosition::Top, BannerWidth::Half);
    Pump(1);
    auto state = platform->simMax().BannerState("max-banner");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->position, services::MaxBannerPosition::TopCenter);
    EXPECT_EQ(state->widthDp, 320);
    EXPECT_EQ(state->extraParameters["adaptive_banner"], "true");
    EXPECT_TRUE(state->visible);
}

// The conversion is static and needs no start-up. The value 42 stands for a position the
// conversion does not know; the other two checks show that known positions keep their own place
// and do not fall to the bottom centre as well.
TEST_F(Serving, UnknownBannerPositionsGoToTheBottomCentre) {
    EXPECT_EQ(AdNetworkAppLovin::ToMaxBannerPosition(static_cast<AdScreenPosition>(42)),
              services::MaxBannerPosition::BottomCenter);
    EXPECT_EQ(AdNetworkAppLovin::ToMaxBannerPosition(AdScreenPosition::BottomLeft),
              services::MaxBannerPosition::BottomLeft);
    EXPECT_EQ(AdNetworkAppLovin::ToMaxBannerPosition(AdScreenPosition::Center),
              services::MaxBannerPosition::Centered);
}

// ---- medium rectangle ----

class MediumRectangle : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MediumRectangle, FollowsTheRemoteSwitchThroughHideAndResume) {
    // True means that the rectangle is switched off.
    const bool offBigBanner = GetParam();
    remote.OffBigBanner = offBigBanner;
    Start();
    StartAds();
    EXPECT_TRUE(Visible(SimAdFormat::MREC).empty());  // loaded at start-up, kept hidden
    const std::vector<SimAdNetwork> wanted =
        offBigBanner ? std::vector<SimAdNetwork>{} : std::vector<SimAdNetwork>{SimAdNetwork::AdMob};

    manager->ShowMREC();
    Pump(1);
    EXPECT_EQ(Visible(SimAdFormat::MREC), wanted);
    manager->HideAllBanners();
    Pump(0.1);
    EXPECT_TRUE(Visible(SimAdFormat::MREC).empty());
    // Resuming must ask the remote switch again or remember its answer: with the rectangle
    // switched off, neither the show nor the resume may bring it up.
    manager->ResumeAllBanners();
    Pump(1);
    EXPECT_EQ(Visible(SimAdFormat::MREC), wanted);
}

INSTANTIATE_TEST_SUITE_P(Table, MediumRectangle, ::testing::Values(true, false),
                         [](const auto& info) {
                             // The parameter is a bare bool with no name field, so the suffix is
                             // chosen here.
                             return std::string(info.param ? "OffBigBanner" : "Allowed");
                         });

}  // namespace
}  // namespace adstest
