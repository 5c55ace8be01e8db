/*
 * Drives the AppLovin MAX SDK for banner, interstitial, rewarded and app-open ads. Initialize
 * subscribes and starts the SDK, and OnSdkInitialized then attaches the handlers and begins the
 * loads. MAX keeps the ads itself and addresses them by unit id, so its events belong to a format
 * rather than to one ad, and full-screen handlers are attached once and serve every reload. Work
 * on the network and the manager is queued for the main thread, while a few handlers run on the
 * SDK's thread and touch shared atomic flags there.
 */
#include "game/ads/ad_network_applovin.h"

#include <utility>

#include "game/ads/ad_constants.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/monetization_logger.h"
#include "game/ads/thread_dispatcher.h"
#include "game/core/analytics_manager.h"
#include "services/device/platform.h"

using namespace adnetwork;

namespace {

// Revenue of any format, reported on the main thread.
std::function<void(std::string, services::MaxAdInfo)> RevenueReport(AdNetworkAppLovin* network,
                                                                    AdFormat format) {
    // The network pointer is passed only to bind the queued call; the report itself needs just the
    // ad info and the captured format.
    return Queued<std::string, services::MaxAdInfo>(
        network, [format](AdNetworkAppLovin&, const std::string&, const services::MaxAdInfo& info) {
            AnalyticsManager::ReportRevenue_Applovin(info, format);
        });
}

}  // namespace

services::MaxSdk& AdNetworkAppLovin::sdk() {
    // Falls back to the current platform before Initialize has stored one.
    return platform_ ? platform_->max() : services::Platform::Current()->max();
}

services::MaxBannerPosition AdNetworkAppLovin::ToMaxBannerPosition(AdScreenPosition position) {
    using P = services::MaxBannerPosition;
    switch (position) {
        case AdScreenPosition::Top:
            return P::TopCenter;
        case AdScreenPosition::Bottom:
            return P::BottomCenter;
        case AdScreenPosition::TopLeft:
            return P::TopLeft;
        case AdScreenPosition::TopRight:
            return P::TopRight;
        case AdScreenPosition::BottomLeft:
            return P::BottomLeft;
        case AdScreenPosition::BottomRight:
            return P::BottomRight;
        case AdScreenPosition::Center:
            return P::Centered;
    }
    return P::BottomCenter;
}

// ---- start-up ----

void AdNetworkAppLovin::Initialize(AdNetworkEvents& events) {
    events_ = &events;
    MonetizationLogger::Log("Initializing Applovin...");
    platform_ = services::Platform::Current();
    const AdsManagerSettings& manager = events.Settings();
    if (manager.TestAds) {
        // Without an advertising id the device simply gets no test ads.
        const std::string advertisingId = events.AdvertisingId();
        if (!advertisingId.empty()) sdk().SetTestDeviceAdvertisingIdentifiers({advertisingId});
    }
    // A token of 0 means "not subscribed", so a repeated Initialize doesn't add a second listener.
    // The listener is in place before InitializeSdk below, so the ready event can't be missed.
    if (initToken_ == 0)
        initToken_ = sdk().OnSdkInitializedEvent.Add(Queued<services::MaxSdkConfiguration>(
            this, [](AdNetworkAppLovin& n, const services::MaxSdkConfiguration&) {
                n.OnSdkInitialized();
            }));
    // Copied before the SDK starts, since the handlers and loads that follow its ready event use
    // these fields as unit ids.
    BannerID = manager.MaxBanner;
    InterstitialID = manager.MaxInterstitial;
    RewardedID = manager.MaxRewarded;
    AppopenID = manager.MaxAppopen;
    sdk().SetVerboseLogging(AdConstants::UseLogs());
    sdk().SetSdkKey(manager.MaxSDKKey);
    sdk().InitializeSdk({InterstitialID, RewardedID, BannerID, AppopenID});
}

void AdNetworkAppLovin::OnSdkInitialized() {
    isInitialized = true;
    InitializeRewardedAds();
    // InitializeRewardedAds only attaches handlers; the first rewarded load follows five seconds
    // later, while the interstitial loads at once.
    Invoke<&AdNetworkAppLovin::RequestRewardedAd>(5);
    InitializeBannerAds();
    InitializeInterstitialAds();
    // App-open ads are left out of family builds, as in the AdMob network.
    if (!events_->Settings().IsForFamily) InitializeAppOpenAds();
}

void AdNetworkAppLovin::OnDisable() {
    // Nothing is removed before the SDK has reported ready. The token is set to 0 afterwards,
    // which makes a second call harmless and lets a later Initialize subscribe again.
    if (!isInitialized || !platform_ || initToken_ == 0) return;
    platform_->max().OnSdkInitializedEvent.Remove(initToken_);
    initToken_ = 0;
}

// ---- banner ----

void AdNetworkAppLovin::InitializeBannerAds() {
    if (bannerCreated) return;
    const AdsManagerSettings& manager = events_->Settings();
    sdk().CreateBanner(BannerID, ToMaxBannerPosition(manager.BannerPos));
    sdk().StartBannerAutoRefresh(BannerID);
    sdk().SetBannerExtraParameter(BannerID, "adaptive_banner", "true");
    sdk().SetBannerBackgroundColor(BannerID, manager.BannerBgColor);
    // Numbers this banner so that queued events of an earlier one can be told apart. If banner 1
    // is destroyed and created again while its load event waits, the event carries 1,
    // bannerGeneration_ is 2, and the event is dropped.
    const unsigned generation = ++bannerGeneration_;
    // The banner events outlive a destroyed banner, so the three tokens are kept for
    // DestroyBanner; without the removal, each new banner would add another set of handlers.
    bannerFailedToken_ =
        sdk().Banner.OnAdLoadFailedEvent.Add(Queued<std::string, services::MaxErrorInfo>(
            this, [generation](AdNetworkAppLovin& n, const std::string&,
                               const services::MaxErrorInfo&) { n.OnBannerFailed(generation); }));
    bannerLoadedToken_ = sdk().Banner.OnAdLoadedEvent.Add(Queued<std::string, services::MaxAdInfo>(
        this, [generation](AdNetworkAppLovin& n, const std::string&, const services::MaxAdInfo&) {
            n.OnBannerLoaded(generation);
        }));
    bannerRevenueToken_ =
        sdk().Banner.OnAdRevenuePaidEvent.Add(RevenueReport(this, AdFormat::Banner));
    bannerCreated = true;
    if (manager.BannerSize == BannerWidth::Half) sdk().SetBannerWidth(BannerID, 320);
}

void AdNetworkAppLovin::OnBannerLoaded(unsigned generation) {
    // The number alone isn't enough: after DestroyBanner without a new banner it still matches,
    // and only bannerCreated tells that the banner is gone.
    if (generation != bannerGeneration_ || !bannerCreated) return;
    bannerLoaded = true;
    events_->BannerLoaded(AdNetwork::Applovin);
}

void AdNetworkAppLovin::OnBannerFailed(unsigned generation) {
    if (generation != bannerGeneration_ || !bannerCreated) return;
    // The SDK's own refresh tries again.
    bannerLoaded = false;
    // The banner stays created, unlike in the AdMob network, so HasBanner answers false without
    // creating another and turns true when a refresh loads.
    events_->BannerFailed(AdNetwork::Applovin);
}

void AdNetworkAppLovin::ShowBanner() {
    sdk().ShowBanner(BannerID);
}

void AdNetworkAppLovin::HideBanner() {
    if (isInitialized && bannerCreated) sdk().HideBanner(BannerID);
}

void AdNetworkAppLovin::DestroyBanner() {
    if (!isInitialized) return;
    bannerLoaded = false;
    if (!bannerCreated) return;
    bannerCreated = false;
    // Handlers come off before the banner is destroyed; events already queued are caught by the
    // checks in OnBannerLoaded and OnBannerFailed.
    sdk().Banner.OnAdLoadFailedEvent.Remove(bannerFailedToken_);
    sdk().Banner.OnAdLoadedEvent.Remove(bannerLoadedToken_);
    sdk().Banner.OnAdRevenuePaidEvent.Remove(bannerRevenueToken_);
    sdk().DestroyBanner(BannerID);
}

bool AdNetworkAppLovin::HasBanner() {
    if (bannerCreated) return bannerLoaded;
    // The first query after start-up creates the banner and still answers false; later ones report
    // whether it has loaded.
    if (isInitialized) InitializeBannerAds();
    return false;
}

// ---- interstitial ----

// Hidden (queued), load failed (on the SDK's thread: a retry in 2 s, once until an ad is
// seen ready again) and revenue of a full-screen format.
template <void (AdNetworkAppLovin::*Retry)()>
void AdNetworkAppLovin::WatchFullScreenAd(services::MaxFullScreenEvents& events, AdFormat format,
                                          RetryFlag retryFlag, Step hidden) {
    events.OnAdHiddenEvent.Add(Queued<std::string, services::MaxAdInfo>(
        this, [hidden](AdNetworkAppLovin& n, const std::string&, const services::MaxAdInfo&) {
            (n.*hidden)();
        }));
    // Runs on the SDK's thread: only the flag is touched there, the retry is queued.
    std::shared_ptr<SdkThreadFlags> flags = flags_;
    // The handler can outlive this component, so it holds a Ref that is tested on the main thread
    // before use instead of a bare `this`.
    engine::Ref<AdNetworkAppLovin> self(this);
    events.OnAdLoadFailedEvent.Add([flags, self, retryFlag](std::string, services::MaxErrorInfo) {
        // Reads and clears the flag in one atomic step. With the flag set, the first failure
        // queues a retry; if that load fails too, the flag is already false and the chain ends, so
        // a device without network doesn't retry every two seconds for ever.
        if (!(flags.get()->*retryFlag).exchange(false)) return;
        ThreadDispatcher::Enqueue([self] {
            if (self) self->Invoke<Retry>(2);
        });
    });
    events.OnAdRevenuePaidEvent.Add(RevenueReport(this, format));
}

// Whether the SDK has the ad ready (which allows a failed load a retry again); when not, a
// load if `doRequest` is set.
bool AdNetworkAppLovin::IsFullScreenAdReady(ReadyQuery isReady, const std::string& unit,
                                            RetryFlag retryFlag, bool doRequest, Step request) {
    if (!isInitialized) return false;
    // Besides a new query with `doRequest`, this is how the retry comes back: seeing an ad ready
    // sets the flag that the failure handler had used up.
    if ((sdk().*isReady)(unit)) {
        (flags_.get()->*retryFlag) = true;
        return true;
    }
    // Independent of the retry flag, so an explicit query can restart loading after the automatic
    // retry is spent.
    if (doRequest) (this->*request)();
    return false;
}

void AdNetworkAppLovin::InitializeInterstitialAds() {
    // Handlers are attached before the first load, so its failure can already trigger the retry.
    WatchFullScreenAd<&AdNetworkAppLovin::RequestInterstitial>(
        sdk().Interstitial, AdFormat::Interstitial, &SdkThreadFlags::reqInterstitialOnFail,
        &AdNetworkAppLovin::OnInterstitialHidden);
    RequestInterstitial();
}

void AdNetworkAppLovin::RequestInterstitial() {
    sdk().LoadInterstitial(InterstitialID);
}

bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
    return IsFullScreenAdReady(&services::MaxSdk::IsInterstitialReady, InterstitialID,
                               &SdkThreadFlags::reqInterstitialOnFail, doRequest,
                               &AdNetworkAppLovin::RequestInterstitial);
}

void AdNetworkAppLovin::ShowInterstitial() {
    events_->FullScreenAdShown();
    sdk().ShowInterstitial(InterstitialID);
}

void AdNetworkAppLovin::OnInterstitialHidden() {
    // Placements are reported when the ad is hidden; the AdMob network reports them when the SDK
    // records the impression.
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Interstitial);
    events_->FullScreenAdHidden();
    // Loads the next ad right after use, so that one is usually ready by the time it is asked for.
    RequestInterstitial();
}

// ---- rewarded ----

void AdNetworkAppLovin::InitializeRewardedAds() {
    auto& events = sdk().Rewarded;
    WatchFullScreenAd<&AdNetworkAppLovin::RequestRewardedAd>(events, AdFormat::Rewarded,
                                                             &SdkThreadFlags::reqRewardedOnFail,
                                                             &AdNetworkAppLovin::OnRewardedHidden);
    // The reward is an event of its own, separate from hiding, so an ad closed without a reward
    // doesn't reach RewardEarned.
    events.OnAdReceivedRewardEvent.Add(
        Queued<std::string, services::MaxReward, services::MaxAdInfo>(
            this, [](AdNetworkAppLovin& n, const std::string&, const services::MaxReward&,
                     const services::MaxAdInfo&) {
                if (n.events_) n.events_->RewardEarned();
            }));
}

void AdNetworkAppLovin::RequestRewardedAd() {
    sdk().LoadRewardedAd(RewardedID);
}

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
    return IsFullScreenAdReady(&services::MaxSdk::IsRewardedAdReady, RewardedID,
                               &SdkThreadFlags::reqRewardedOnFail, doRequest,
                               &AdNetworkAppLovin::RequestRewardedAd);
}

void AdNetworkAppLovin::ShowRewardedAd() {
    events_->FullScreenAdShown();
    sdk().ShowRewardedAd(RewardedID);
}

void AdNetworkAppLovin::OnRewardedHidden() {
    // The veil's hide hook is not called for this format.
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Rewarded);
    RequestRewardedAd();
}

// ---- app-open ----

void AdNetworkAppLovin::InitializeAppOpenAds() {
    auto& events = sdk().AppOpen;
    // On the SDK's thread; it watches the first load only and then takes itself off.
    std::shared_ptr<SdkThreadFlags> flags = flags_;
    engine::Ref<AdNetworkAppLovin> self(this);
    auto* loaded = &events.OnAdLoadedEvent;
    // The listener needs its own token to remove itself, but Add returns the token only after the
    // listener has been built. Both therefore share this box, which is filled right after Add; it
    // is atomic because the SDK's thread reads it.
    auto token = std::make_shared<std::atomic<int>>(0);
    token->store(loaded->Add([flags, self, loaded, token](std::string, services::MaxAdInfo) {
        // The exchange lets just one load event pass, even if several come close together, so the
        // start-up ad is shown once.
        if (!flags->ShowAppOpenOnLoad.exchange(false)) return;
        ThreadDispatcher::Enqueue([self] {
            if (self) self->ShowAppOpen();
        });
        loaded->Remove(token->load());
    }));
    events.OnAdHiddenEvent.Add(Queued<std::string, services::MaxAdInfo>(
        this, [](AdNetworkAppLovin& n, const std::string&, const services::MaxAdInfo&) {
            n.OnAppOpenHidden();
        }));
    // Set directly on the SDK's thread instead of through the queue, so the mark doesn't wait for
    // the next main-thread turn.
    events.OnAdDisplayedEvent.Add(
        [flags](std::string, services::MaxAdInfo) { flags->m_IsShowingAppOpenAd = true; });
    events.OnAdRevenuePaidEvent.Add(RevenueReport(this, AdFormat::AppOpen));
    // The load comes last, when the token is stored and the handlers are attached.
    RequestAppOpen();
}

void AdNetworkAppLovin::RequestAppOpen() {
    sdk().LoadAppOpenAd(AppopenID);
}

void AdNetworkAppLovin::ShowAppOpen() {
    if (!isInitialized || m_IsShowingAppOpenAd) return;
    // The reverse of the AdMob network's test: with the setting on, AdMob shows the app-open ad
    // and this network stays out.
    if (AdsRemoteSettings::InUse().SetAppOpenPriorityOnAdmob) return;
    if (!sdk().IsAppOpenAdReady(AppopenID)) {
        // An order without a ready ad only starts a load, and the veil and banners are left
        // untouched.
        RequestAppOpen();
        return;
    }
    events_->FullScreenAdShown();
    // OnAppOpenHidden undoes this with ResumeAllBanners.
    events_->HideAllBanners();
    sdk().ShowAppOpenAd(AppopenID);
}

void AdNetworkAppLovin::SetShowAppOpenOnLoad(bool value) {
    ShowAppOpenOnLoad = value;
}

void AdNetworkAppLovin::OnAppOpenHidden() {
    events_->AppOpenAdHidden();
    events_->FullScreenAdHidden();
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::AppOpen);
    // The next ad is loaded at once but waits for another ShowAppOpen order.
    RequestAppOpen();
    m_IsShowingAppOpenAd = false;
    events_->ResumeAllBanners();
}
