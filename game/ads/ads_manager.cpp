/*
 * Starts consent, the ad networks and analytics in a timed sequence, then routes each ad request
 * to a network. A request goes through ByPriority to an adapter, and the adapter reports back
 * through the AdNetworkEvents overrides, which run hooks, rewards or banner arbitration.
 * BannerStatus and MrecStatus hold what the game wants, apart from what has loaded, so a late
 * banner can still be shown or kept hidden. Two timers on the game clock pace interstitials and
 * app-open ads.
 */
#include "game/ads/ads_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ad_network_applovin.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/fetch_ads_remote_settings.h"
#include "game/ads/internet_panel_manager.h"
#include "game/ads/mobile_toast.h"
#include "game/ads/monetization_logger.h"
#include "game/ads/thread_dispatcher.h"
#include "game/core/analytics_manager.h"
#include "game/core/firebase_manager.h"
#include "services/analytics/analytics_services.h"
#include "services/device/platform.h"

engine::Ref<AdsManager> AdsManager::Instance;
std::function<void()> AdsManager::OnFullScreenAdShown;
std::function<void()> AdsManager::OnFullScreenAdHide;
std::function<void()> AdsManager::OnAppOpenAdHide;

namespace {

const std::string kVersionText = std::string("Ads v") + AdsManager::Version;

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string ConsentStatusName() {
    return std::string(
        services::ToString(services::Platform::Current()->consent().GetConsentStatus()));
}

// Both pacing timers are absolute points on this clock, never durations, so every comparison and
// every push must use it.
float Clock() {
    return engine::Time::time();
}

// An unset hook is normal, and calling an empty std::function would throw.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Adjust's data-sharing record for the "google_dma" partner; sharing's on/off state is left
// as it is.
void ShareConsentWithAdjust(bool isEurArea, bool isPersonalized) {
    services::AdjustThirdPartySharing sharing;
    // The record takes text, not booleans. One personalization flag fills both ad_personalization
    // and ad_user_data: a player in the area who declines gives eea "1" and "0" for the other two.
    sharing.granularOptions = {{"google_dma", "eea", isEurArea ? "1" : "0"},
                               {"google_dma", "ad_personalization", isPersonalized ? "1" : "0"},
                               {"google_dma", "ad_user_data", isPersonalized ? "1" : "0"}};
    services::AnalyticsServices::Current()->adjust().TrackThirdPartySharing(sharing);
}

}  // namespace

// ---- creation ----

void AdsManager::Awake() {
    // A copy placed in a later scene goes, with its adapters and helpers.
    if (Instance && Instance.get() != this) {
        engine::Destroy(engine::Ref<engine::Object>(gameObject().get()));
        return;
    }
    Instance = engine::Ref<AdsManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    engine::Debug::SetPrintLevel(AdConstants::UseLogs() ? engine::LogLevel::Info
                                                        : engine::LogLevel::Error);
}

void AdsManager::Start() {
    ThreadDispatcher::Initialize();
}

void AdsManager::ResetRunState() {
    // The hooks are cleared too, because they may capture objects of the run that ended.
    Instance = nullptr;
    OnFullScreenAdShown = nullptr;
    OnFullScreenAdHide = nullptr;
    OnAppOpenAdHide = nullptr;
}

const AdsRemoteSettings& AdsManager::RemoteSettings() {
    return AdsRemoteSettings::InUse();
}

void AdsManager::RemoteSettings(const AdsRemoteSettings& record) {
    AdsRemoteSettings::Replace(record);
}

// ---- start-up ----

void AdsManager::Initialize_AdNetworks() {
    if (Initialized) {
        MonetizationLogger::LogError(kVersionText + " already Initialized");
        return;
    }
    // Set before the routine starts, since the routine runs for several seconds and a second call
    // in that time must be refused as well.
    Initialized = true;
    InternetPanel->Initialize();
    StartCoroutine(InitializeRoutine());
    MonetizationLogger::Log("Initializing " + kVersionText);
}

// Real-time waits: a paused game (the no-internet panel) must not hold the ads back.
engine::Routine AdsManager::InitializeRoutine() {
    // Comes before the steps that read RemoteSettings(), such as the memory rule and the banner
    // order. Those steps use whichever record is in use at the moment they run.
    RemoteConfig->Initialize();
    // The consent answer can arrive after the manager is gone, so the callback checks this
    // reference instead of trusting a bare pointer.
    engine::Ref<AdsManager> self(this);
    ConsentSettings->GatherConsent(TestAds, IsForFamily, [self](const std::string& error) {
        if (self) self->OnConsentGathered(error);
    });
    // When ads may already be initialized there is no wait for the form. Either way the consent
    // settings are applied before a network is started below.
    if (!AdmobConsentController::CanInitializeAds())
        co_await engine::WaitFor(
            ConsentSettings->StartCoroutine(ConsentSettings->WaitForConsentForm()));
    ApplyConsentSettings();
    co_await engine::WaitRealtime(1);
    // Evaluated only now, after the consent wait, so it sees a remote record that was put in use
    // meanwhile.
    if (MaxShouldInitialize()) InitializeApplovin();
    co_await engine::WaitRealtime(1);
    FirebaseManager::Initialize();
    co_await engine::WaitRealtime(1);
    Admob->Initialize(*this);
    co_await engine::WaitRealtime(1);
    ReportAnalytics();
}

void AdsManager::OnConsentGathered(const std::string& error) {
    if (!error.empty()) {
        MonetizationLogger::LogError(error);
        // An error is only logged. The start-up routine waits on the consent form and not on this
        // callback, so it goes on regardless.
        return;
    }
    MonetizationLogger::Log("Consent is gathered with status : " + ConsentStatusName());
}

bool AdsManager::MaxShouldInitialize() {
    // With the switch off, 2048 MB gives false and 2049 MB gives true; with the switch on, the
    // memory size does not matter.
    return !(engine::Application::systemMemorySize() <= 2048 &&
             !RemoteSettings().ShowMediationOn2GB);
}

void AdsManager::InitializeApplovin() {
    // The hooks go in before the network starts, so its first banner result finds them. When the
    // memory rule keeps AppLovin out, this never runs, the hooks stay empty and banner reports
    // change nothing.
    InstallBannerArbitration();
    Applovin->Initialize(*this);
}

// Both networks may end up with a loaded banner; the preferred one wins whenever its banner
// loads, and the other one stands in only when the preferred one fails.
void AdsManager::InstallBannerArbitration() {
    // Only the preferred network's two hooks are set. With AdMob preferred, its load shows AdMob
    // and hides AppLovin, its failure does the reverse, and AppLovin's own hooks stay empty. The
    // order is fixed here: a remote record put in use later changes ShowBanner's choice but not
    // these hooks.
    const std::vector<AdNetwork> order = ByPriority(AdFormat::Banner);
    const AdNetwork preferred = order[0];
    const AdNetwork other = order[1];
    const bool admob = preferred == AdNetwork::Admob;
    (admob ? OnAdmobBannerLoaded : OnMaxBannerLoaded) = [this, preferred, other] {
        PreferBanner(preferred, other);
    };
    (admob ? OnAdmobBannerFailed : OnMaxBannerFailed) = [this, preferred, other] {
        PreferBanner(other, preferred);
    };
}

void AdsManager::PreferBanner(AdNetwork preferred, AdNetwork other) {
    // The other banner goes first, so the two are not both asked to be up.
    Network(other).HideBanner();
    // A banner can finish loading after the game has hidden it; BannerStatus then keeps it off the
    // screen.
    if (BannerStatus)
        Network(preferred).ShowBanner();
    else
        Network(preferred).HideBanner();
}

void AdsManager::ApplyConsentSettings() {
    // Works without an instance, so consent can be passed on again after a change. Adjust,
    // Firebase and AppLovin must all be told here; a further service that depends on consent
    // belongs in this method.
    const bool isEurArea = AdmobConsentController::isEurArea();
    const bool isPersonalized = AdmobConsentController::isPersonalized();
    ShareConsentWithAdjust(isEurArea, isPersonalized);
    FirebaseManager::UpdateConsentStatus();
    services::Platform::Current()->max().SetHasUserConsent(isPersonalized);
    MonetizationLogger::Log("Applying Consent Settings.");
}

void AdsManager::ReportAnalytics() {
    const bool isPersonalized = AdmobConsentController::isPersonalized();
    const bool isEurArea = AdmobConsentController::isEurArea();
    MonetizationLogger::Log("isPersonalized = " + TrueFalse(isPersonalized) +
                            ", isEurArea = " + TrueFalse(isEurArea));
    const std::string status = ConsentStatusName();
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "PersonalizedAds",
                                                                TrueFalse(isPersonalized), status});
    // The device facts go out once per version of the game, not once per run.
    const std::string& version = engine::Application::version();
    // On a first run nothing is stored, the empty default differs from the version, and the device
    // facts are sent.
    if (engine::PlayerPrefs::GetString(AdConstants::kAppVersion, "") == version) return;
    engine::PlayerPrefs::SetString(AdConstants::kAppVersion, version);
    const std::string ram = AnalyticsManager::GetRamText(Ram());
    AnalyticsManager::ReportRamDesignEvent(ram);
    // This is the version of the ad package, while the check above compares the version of the
    // game.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"Monetization", "Version", Version});
    AnalyticsManager::SetCustomDimensions(ram, status);
}

float AdsManager::Ram() {
    // A negative size means not measured yet; a device that reports 0 MB is stored as 0 and not
    // measured again.
    if (RamSize < 0) {
        // Megabytes / 102.4, rounded up to a whole number, in tenths of a gigabyte: done in
        // whole numbers so 2048 MB is exactly 2.0 and never a hair above.
        const long long megabytes = std::max(0, engine::Application::systemMemorySize());
        // Adding 1023 before the division rounds up: 2048 MB gives 21503 / 1024 = 20, so 2.0,
        // while 2049 MB gives 21513 / 1024 = 21, so 2.1.
        const long long tenths = (megabytes * 10 + 1023) / 1024;
        RamSize = static_cast<float>(tenths) / 10.f;
    }
    return RamSize;
}

std::string AdsManager::GetAdvertisingID() {
    try {
        auto platform = services::Platform::Current();
        return platform->monetization().getAdvertisingId(platform->currentActivity());
    } catch (const std::exception&) {
        // A platform that throws counts as having no id, so callers need no handling of their own.
        return {};
    }
}

// ---- banner ----

// The preferred network's banner when it has loaded one; otherwise the other network's, while
// the preferred one gets its banner going (the arbitration sorts out whichever loads later).
void AdsManager::ShowBanner() {
    // Recorded before a network is asked, because PreferBanner reads it when a banner loads later.
    // The wish therefore stands even when neither network has a banner yet.
    BannerStatus = true;
    const std::vector<AdNetwork> order = ByPriority(AdFormat::Banner);
    AdNetworkBase& preferred = Network(order[0]);
    if (preferred.HasBanner()) {
        preferred.ShowBanner();
        return;
    }
    Network(order[1]).ShowBanner();
}

void AdsManager::HideBanner() {
    BannerStatus = false;
    // Both are hidden, since either network's banner may be the one that is up.
    Applovin->HideBanner();
    Admob->HideBanner();
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
    Applovin->DestroyBanner();
    Admob->DestroyBanner();
}

void AdsManager::RepositionBanner(AdScreenPosition pos, BannerWidth width) {
    // Both networks create their banners at BannerPos and BannerSize, so a change needs new
    // banners; the same place and width keeps the ones there are.
    if (pos != BannerPos || width != BannerSize) {
        // The new values must be in place before the next banner is created. DestroyBanner also
        // clears BannerStatus, and the ShowBanner below sets it again.
        BannerPos = pos;
        BannerSize = width;
        DestroyBanner();
    }
    ShowBanner();
}

// ---- medium rectangle (AdMob's alone) ----

void AdsManager::ShowMREC() {
    // With the remote switch on, MrecStatus is left alone, so the request is dropped and not
    // remembered.
    if (RemoteSettings().OffBigBanner) return;
    // Set before the network is called, because the adapter can ask for it through MrecWanted().
    MrecStatus = true;
    First(AdFormat::MREC).ShowMREC();
}

void AdsManager::HideMREC() {
    MrecStatus = false;
    First(AdFormat::MREC).HideMREC();
}

void AdsManager::DestroyMREC() {
    MrecStatus = false;
    First(AdFormat::MREC).DestroyMREC();
}

void AdsManager::RepositionMREC(AdScreenPosition newPos) {
    if (newPos == MrecPos) return;
    MrecPos = newPos;
    // Unlike RepositionBanner, this does not show the ad again: MrecStatus is now false, and the
    // new place takes effect with the next ShowMREC.
    DestroyMREC();
}

void AdsManager::HideAllBanners() {
    // Saved before hiding, because HideBanner and HideMREC clear the two status flags. A second
    // call before ResumeAllBanners would save the cleared flags, so the two calls must alternate.
    BannerWasActive = BannerStatus;
    MrecWasActive = MrecStatus;
    HideBanner();
    HideMREC();
}

void AdsManager::ResumeAllBanners() {
    // Goes through the normal show calls, so network priority and the remote OffBigBanner switch
    // are applied afresh.
    if (BannerWasActive) ShowBanner();
    if (MrecWasActive) ShowMREC();
}

// ---- interstitial and rewarded ----

void AdsManager::ShowInterstitial(const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    // Drops a reward still pending from an earlier rewarded ad, so that an interstitial cannot pay
    // it out. This happens even when the timer then refuses the ad.
    OnRewardComplete = nullptr;
    // The comparison is strict: a clock exactly at the timer is still too early.
    if (!(Clock() > InterstitialTimer)) return;
    ShowFirstReady(AdFormat::Interstitial);
}

void AdsManager::ShowInterstitial_Fixed(const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    OnRewardComplete = nullptr;
    ShowFirstReady(AdFormat::Interstitial);
}

void AdsManager::ShowRewarded(std::function<void()> UserReward, const std::string& placementName) {
    // Stored before the ad is shown, because the payout comes back separately through
    // RewardEarned().
    OnRewardComplete = std::move(UserReward);
    AnalyticsManager::PlacementName = placementName;
    // No interval for rewarded ads, but one seen holds the next interstitial back.
    ShowFirstReady(AdFormat::Rewarded);
}

void AdsManager::ShowFirstReady(AdFormat format) {
    for (AdNetwork id : ByPriority(format)) {
        AdNetworkBase& network = Network(id);
        // The true lets a network without an ad start loading one, so AppLovin can prepare its
        // next ad while AdMob serves this request.
        if (!network.IsReady(format, true)) continue;
        // Reached only when an ad is ready, so a request that finds none costs no waiting time.
        // The push comes before Show, so the return from this ad does not trigger an app-open ad.
        PushBackTimers();
        network.Show(format);
        return;
    }
}

bool AdsManager::AnyReady(AdFormat format) const {
    for (AdNetwork id : ByPriority(format))
        if (Network(id).IsReady(format, false)) return true;
    return false;
}

void AdsManager::PushBackTimers() {
    AppOpenTimer = Clock() + static_cast<float>(NextAppOpenDelay);
    // For example, at clock 100 with a delay of 30 the next interstitial is allowed only after
    // 130.
    InterstitialTimer = Clock() + static_cast<float>(RemoteSettings().NextInterstitialDelay);
}

void AdsManager::InvokeReward() {
    // Taken out first: the reward may ask for the next rewarded ad.
    std::function<void()> reward = std::move(OnRewardComplete);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; otherwise
    // the same reward might run twice.
    OnRewardComplete = nullptr;
    if (reward) reward();
}

// ---- app-open ----

void AdsManager::OnAppStateChanged(services::AppState state) {
    switch (state) {
        case services::AppState::Background:
            AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                                {"AppStateChanged", "Background"});
            return;
        case services::AppState::Foreground:
            AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                                {"AppStateChanged", "Foreground"});
            // ShowAppOpen must run on the main thread, so it is queued. Instance is checked when
            // the queued work runs, as the manager may have gone by then.
            ThreadDispatcher::Enqueue([] {
                if (Instance) Instance->ShowAppOpen();
            });
            return;
    }
}

// No fallback to the other network: the remote switch alone picks the one that serves.
void AdsManager::ShowAppOpen() {
    if (IsForFamily) return;
    if (!(Clock() > AppOpenTimer)) return;
    // Pushed before the network is asked, so coming back from the app-open ad itself does not
    // request another. The interval is used up even if no ad appears.
    AppOpenTimer = Clock() + static_cast<float>(NextAppOpenDelay);
    First(AdFormat::AppOpen).ShowAppOpen();
}

void AdsManager::SetAppOpenAutoShow(bool value) {
    // With SkipFirstAppopen set, the request is ignored whichever value is passed.
    if (SkipFirstAppopen) return;
    First(AdFormat::AppOpen).SetShowAppOpenOnLoad(value);
}

void AdsManager::ExtendAppOpenTime() {
    AppOpenTimer = Clock() + static_cast<float>(NextAppOpenDelay);
}

void AdsManager::ExtendAdsTime() {
    ExtendAppOpenTime();
    InterstitialTimer = Clock() + static_cast<float>(RemoteSettings().NextInterstitialDelay);
}

void AdsManager::ResetInterstitialTime() {
    // Zero lies behind any running clock, so the next ShowInterstitial passes the interval check.
    InterstitialTimer = 0;
}

// Returning from the browser must not greet the player with an app-open ad.
void AdsManager::VisitPrivacyPolicy() {
    ExtendAppOpenTime();
    if (PrivacyPolicy.empty()) {
        MobileToast::Show("PrivacyPolicy is missing!", false);
        return;
    }
    engine::Application::OpenURL(PrivacyPolicy);
}

// ---- queries ----

bool AdsManager::HasInterstitial() {
    // Both of ShowInterstitial's conditions are checked, but asking here does not start a load.
    return AnyReady(AdFormat::Interstitial) && ReadyForNextInterstitial();
}

bool AdsManager::ReadyForNextInterstitial() const {
    return Clock() > InterstitialTimer;
}

bool AdsManager::HasIntersitialOnTimer() const {
    return ReadyForNextInterstitial();
}

bool AdsManager::HasRewarded() {
    return AnyReady(AdFormat::Rewarded);
}

bool AdsManager::HasAnyRewarded() {
    return Applovin->HasRewarded(false) || Applovin->HasInterstitial(false) ||
           Admob->HasRewarded(false);
}

bool AdsManager::isFirstLaunch() {
    const bool first = !engine::PlayerPrefs::HasKey(AdConstants::kFirstLaunch);
    // Asking also records the launch, so a second call already returns false; a caller that needs
    // the answer twice must keep it.
    if (first) engine::PlayerPrefs::SetInt(AdConstants::kFirstLaunch, 1);
    return first;
}

// ---- the networks ----

std::vector<AdNetwork> AdsManager::ByPriority(AdFormat format) const {
    // No list may be empty, because First() takes the front, and the banner list must name both
    // networks, because ShowBanner and the arbitration read its second entry.
    const AdsRemoteSettings& remote = RemoteSettings();
    switch (format) {
        case AdFormat::Banner:
            if (remote.SetBannerPriorityOnAdmob) return {AdNetwork::Admob, AdNetwork::Applovin};
            return {AdNetwork::Applovin, AdNetwork::Admob};
        case AdFormat::MREC:
            return {AdNetwork::Admob};
        case AdFormat::AppOpen:
            return {remote.SetAppOpenPriorityOnAdmob ? AdNetwork::Admob : AdNetwork::Applovin};
        default:  // interstitial and rewarded: AppLovin first, AdMob when AppLovin has none
            return {AdNetwork::Applovin, AdNetwork::Admob};
    }
}

// Looked up at each use: a network gone from the scene is a missing reference there.
AdNetworkBase& AdsManager::Network(AdNetwork network) const {
    if (network == AdNetwork::Admob) return *Admob;
    return *Applovin;
}

AdNetworkBase& AdsManager::First(AdFormat format) const {
    return Network(ByPriority(format).front());
}

void AdsManager::BannerLoaded(AdNetwork network) {
    Call(network == AdNetwork::Admob ? OnAdmobBannerLoaded : OnMaxBannerLoaded);
}

void AdsManager::BannerFailed(AdNetwork network) {
    Call(network == AdNetwork::Admob ? OnAdmobBannerFailed : OnMaxBannerFailed);
}

void AdsManager::MrecFailed() {
    // Also clears MrecStatus, so after a failure the rectangle stays away until the game asks for
    // it again.
    DestroyMREC();
}

void AdsManager::FullScreenAdShown() {
    Call(OnFullScreenAdShown);
}

void AdsManager::FullScreenAdHidden() {
    Call(OnFullScreenAdHide);
}

void AdsManager::AppOpenAdHidden() {
    Call(OnAppOpenAdHide);
}

void AdsManager::RewardEarned() {
    InvokeReward();
}

std::string AdsManager::AdvertisingId() const {
    return GetAdvertisingID();
}

AdNetworkEvents::AppStateHandler AdsManager::AppStateListener() const {
    // A static function, so the listener carries no pointer to this manager.
    return &AdsManager::OnAppStateChanged;
}
