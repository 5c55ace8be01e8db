/*
 * Drives the AdMob SDK through one cycle per ad format: request, keep, show, and request again
 * once the ad is used up. Initialize must come first, because it stores the manager's event
 * interface that the handlers call; the unit ids and the first requests follow when the SDK
 * reports ready. SDK answers are queued and then update the fields, so a handler may run after the
 * view it speaks of has been replaced. Full-screen ads reload on closing, and a failed load waits
 * until the manager asks again. The app-open ad also steers the banners, taking them down before
 * it shows and bringing them back afterwards.
 */
#include "game/ads/ad_network_admob.h"

#include <utility>

#include "game/ads/ad_constants.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/monetization_logger.h"
#include "game/ads/thread_dispatcher.h"
#include "game/core/analytics_manager.h"
#include "services/analytics/analytics_services.h"
#include "services/device/platform.h"

using namespace adnetwork;

namespace {

services::AdPosition ToAdPosition(AdScreenPosition position) {
    switch (position) {
        case AdScreenPosition::Top:
            return services::AdPosition::Top;
        case AdScreenPosition::Bottom:
            return services::AdPosition::Bottom;
        case AdScreenPosition::TopLeft:
            return services::AdPosition::TopLeft;
        case AdScreenPosition::TopRight:
            return services::AdPosition::TopRight;
        case AdScreenPosition::BottomLeft:
            return services::AdPosition::BottomLeft;
        case AdScreenPosition::BottomRight:
            return services::AdPosition::BottomRight;
        case AdScreenPosition::Center:
            return services::AdPosition::Center;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return services::AdPosition::Bottom;
}

// GameAnalytics' impression-level revenue tracking for an ad unit.
void TrackAdMobImpressions(const std::string& adUnitId) {
    services::AnalyticsServices::Current()->gameAnalytics().SubscribeAdMobImpressions(adUnitId);
}

}  // namespace

services::AdMobSdk& AdNetworkAdmob::sdk() {
    // Before Initialize there is no stored platform, so the current one answers; afterwards calls
    // stay with the platform that was subscribed to, even if the current one changes.
    return platform_ ? platform_->admob() : services::Platform::Current()->admob();
}

// Paid events and impressions of any format (banner views and full-screen ads alike).
template <class Ad>
void AdNetworkAdmob::WatchRevenue(Ad& ad, AdFormat format, const std::string& unit) {
    // Format and unit are captured by value, so a payment reported late still names the unit the
    // ad was loaded with.
    ad.OnAdPaid.Add(Queued<services::AdValue>(
        this, [format, unit](AdNetworkAdmob&, const services::AdValue& value) {
            AnalyticsManager::ReportRevenue_Admob(value, format, unit);
        }));
    ad.OnAdImpressionRecorded.Add(Queued<>(this, [format](AdNetworkAdmob&) {
        AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, format);
    }));
}

// ---- start-up ----

void AdNetworkAdmob::Initialize(AdNetworkEvents& events) {
    events_ = &events;
    MonetizationLogger::Log("Initializing Admob...");
    platform_ = services::Platform::Current();
    sdk().SetiOSAppPauseOnBackground(true);
    // The configuration is read, changed and written back, so settings other than the consent tag
    // keep their values.
    services::RequestConfiguration configuration = sdk().GetRequestConfiguration();
    configuration.tagForUnderAgeOfConsent = events.Settings().IsForFamily;
    sdk().SetRequestConfiguration(configuration);
    // The dispatcher brings the events to the main thread; the SDK must not do it as well.
    sdk().SetRaiseAdEventsOnMainThread(false);
    // The answer comes later through the queue. Until OnInitialized has run, isInitialized stays
    // false, the show methods for banner, medium rectangle and app-open load nothing, and the Has
    // queries answer false.
    sdk().Initialize(Queued<services::InitializationStatus>(
        this, [](AdNetworkAdmob& n, const services::InitializationStatus&) { n.OnInitialized(); }));
    // The app's foreground/background changes go straight to the manager, on the SDK's thread.
    if (appStateToken_ == 0) appStateToken_ = sdk().AppStateChanged.Add(events.AppStateListener());
    // This SDK never creates a main-thread executor object of its own, so there is none to
    // remove here.
}

void AdNetworkAdmob::OnInitialized() {
    isInitialized = true;
    // The ids must be in place before the requests below, because each request returns without
    // loading when its unit id is empty.
    AssignIDs();
    RequestRewardedAd();
    RequestMREC();
    RequestInterstitial();
    // A banner is loaded here only if ShowBanner was called before the SDK was ready; otherwise
    // the first ShowBanner or HasBanner loads it.
    if (BannerStatus) RequestBanner();
    if (!events_->Settings().IsForFamily) RequestAppOpenAd();
}

void AdNetworkAdmob::AssignIDs() {
    const AdsManagerSettings& manager = events_->Settings();
    if (manager.TestAds) {
        bannerAdUnit = AdConstants::GetAdmobTestID(AdFormat::Banner);
        mrecAdUnit = AdConstants::GetAdmobTestID(AdFormat::MREC);
        interAdUnitId = AdConstants::GetAdmobTestID(AdFormat::Interstitial);
        rewardAdUnitId = AdConstants::GetAdmobTestID(AdFormat::Rewarded);
        appopenAdUnit = AdConstants::GetAdmobTestID(AdFormat::AppOpen);
        return;
    }
    bannerAdUnit = manager.BannerID;
    mrecAdUnit = manager.MrecID;
    interAdUnitId = manager.InterstitialID;
    rewardAdUnitId = manager.RewardedID;
    appopenAdUnit = manager.AppOpenID;
}

services::AdRequest AdNetworkAdmob::CreateAdRequest() const {
    services::AdRequest request;
    // "npa" = 1 asks for non-personalised ads.
    const char npa = AdmobConsentController::isPersonalized() ? '0' : '1';
    request.extras.insert_or_assign("npa", std::string(1, npa));
    return request;
}

void AdNetworkAdmob::OnDestroy() {
    // Removes the listener from the platform it was added to, which need not be the current one
    // any more. The token goes back to 0, meaning "not subscribed", so a second call does nothing.
    if (platform_ && appStateToken_ != 0) platform_->admob().AppStateChanged.Remove(appStateToken_);
    appStateToken_ = 0;
}

// ---- banner ----

void AdNetworkAdmob::ShowBanner() {
    // Recorded before the readiness check, so a show order that comes too early is carried out by
    // OnInitialized.
    BannerStatus = true;
    if (!isInitialized) return;
    if (bannerView)
        bannerView->Show();
    else
        RequestBanner();
}

void AdNetworkAdmob::RequestBanner() {
    // bannerCreated is set as soon as a load starts, so repeated calls while it is under way don't
    // replace the view.
    if (bannerAdUnit.empty() || bannerCreated) return;
    const AdsManagerSettings& manager = events_->Settings();
    // A half banner asks for a width of 320; the SDK works out the matching adaptive height from
    // the width it is given.
    const int width = manager.BannerSize == BannerWidth::Half ? 320 : services::AdSize::FullWidth;
    const services::AdSize size = sdk().AnchoredAdaptiveBannerSize(width);
    if (bannerView) bannerView->Destroy();
    bannerView = sdk().CreateBannerView(bannerAdUnit, size, ToAdPosition(manager.BannerPos));
    TrackAdMobImpressions(bannerAdUnit);
    // The view's own handlers must not own it (it owns them): it is known by address only.
    const services::BannerView* key = bannerView.get();
    bannerView->OnBannerAdLoaded.Add(Queued<>(this, [key](AdNetworkAdmob& n) {
        // An answer still in the queue when its view was destroyed or replaced finds another
        // pointer in the field and is dropped, so it can't mark the new banner as loaded.
        if (n.bannerView.get() == key) n.OnBannerLoaded(n.bannerView);
    }));
    bannerView->OnBannerAdLoadFailed.Add(
        Queued<services::LoadAdError>(this, [key](AdNetworkAdmob& n, const services::LoadAdError&) {
            if (n.bannerView.get() == key) n.OnBannerFailed(n.bannerView);
        }));
    WatchRevenue(*bannerView, AdFormat::Banner, bannerAdUnit);
    // Loading starts after the handlers are attached, so that a quick answer finds them in place.
    bannerView->LoadAd(CreateAdRequest());
    bannerCreated = true;
}

void AdNetworkAdmob::OnBannerLoaded(const std::shared_ptr<services::BannerView>& view) {
    // The banner may have been requested by HasBanner, which doesn't set the wish to show it, or
    // hidden while it was loading. It then stays loaded but out of sight until ShowBanner.
    if (!BannerStatus) view->Hide();
    bannerLoaded = true;
    events_->BannerLoaded(AdNetwork::Admob);
}

void AdNetworkAdmob::OnBannerFailed(const std::shared_ptr<services::BannerView>&) {
    // No retry: the next show request creates a new banner.
    DestroyBanner();
    bannerLoaded = false;
    events_->BannerFailed(AdNetwork::Admob);
}

bool AdNetworkAdmob::HasBanner() {
    // Asking has a side effect: the first call after start-up begins the load and answers false,
    // and later calls report whether that load has succeeded. The manager can therefore poll this
    // to get a banner ready.
    if (bannerCreated) return bannerLoaded;
    if (isInitialized) RequestBanner();
    return false;
}

void AdNetworkAdmob::HideBanner() {
    if (bannerView && bannerCreated) bannerView->Hide();
    // The wish is cleared even when there is no view yet, so a banner whose load is under way
    // comes up hidden in OnBannerLoaded.
    BannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
    bannerLoaded = false;
    if (!bannerCreated) return;
    bannerCreated = false;
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    BannerStatus = false;
}

// ---- medium rectangle ----

void AdNetworkAdmob::ShowMREC() {
    // An early call leaves no trace here, unlike ShowBanner: OnInitialized requests the rectangle
    // in any case, and OnMrecLoaded asks the manager whether it is wanted.
    if (!isInitialized) return;
    if (mrecView)
        mrecView->Show();
    else
        RequestMREC();
}

void AdNetworkAdmob::RequestMREC() {
    if (mrecAdUnit.empty()) return;
    // A new request replaces the old view. The address check in the handlers below then drops
    // answers that still belong to the old one.
    if (mrecView) mrecView->Destroy();
    mrecView = sdk().CreateBannerView(mrecAdUnit, services::AdSize::MediumRectangle(),
                                      ToAdPosition(events_->Settings().MrecPos));
    TrackAdMobImpressions(mrecAdUnit);
    const services::BannerView* key = mrecView.get();
    mrecView->OnBannerAdLoadFailed.Add(
        Queued<services::LoadAdError>(this, [key](AdNetworkAdmob& n, const services::LoadAdError&) {
            if (n.mrecView.get() == key) n.OnMrecFailed(n.mrecView);
        }));
    mrecView->OnBannerAdLoaded.Add(Queued<>(this, [key](AdNetworkAdmob& n) {
        if (n.mrecView.get() == key) n.OnMrecLoaded(n.mrecView);
    }));
    WatchRevenue(*mrecView, AdFormat::MREC, mrecAdUnit);
    mrecView->LoadAd(CreateAdRequest());
}

void AdNetworkAdmob::OnMrecLoaded(const std::shared_ptr<services::BannerView>& view) {
    // The rectangle is loaded at start-up, often before a screen wants it, so the wish is looked
    // up at the moment the ad arrives.
    if (!events_->MrecWanted()) view->Hide();
}

void AdNetworkAdmob::OnMrecFailed(const std::shared_ptr<services::BannerView>&) {
    events_->MrecFailed();
}

void AdNetworkAdmob::HideMREC() {
    if (mrecView) mrecView->Hide();
}

void AdNetworkAdmob::DestroyMREC() {
    if (mrecView) mrecView->Destroy();
    mrecView.reset();
}

// ---- interstitial ----

// With an ad there, whether it can show (asking for a new one when it cannot and `doRequest`
// is set); without one, a load when `doRequest` is set. Interstitial and rewarded alike.
bool AdNetworkAdmob::HasFullScreenAd(const services::FullScreenAd* ad, bool doRequest,
                                     void (AdNetworkAdmob::*request)()) {
    if (!isInitialized) return false;
    if (ad) {
        const bool canShow = ad->CanShowAd();
        // A showable ad ends the query here, and so does a spent one when no request is allowed.
        // Only a spent ad with `doRequest` set goes on to the load below.
        if (canShow || !doRequest) return canShow;
    } else if (!doRequest) {
        return false;
    }
    (this->*request)();
    // The load answers later through the queue, so even a successful one can serve only a later
    // query.
    return false;
}

// A load's answer, on the main thread: an error or no ad is dropped (no retry).
template <class Ad>
services::AdLoadCallback<Ad> AdNetworkAdmob::WhenLoaded(
    void (AdNetworkAdmob::*loaded)(std::shared_ptr<Ad>)) {
    return Queued<std::shared_ptr<Ad>, std::optional<services::LoadAdError>>(
        this, [loaded](AdNetworkAdmob& n, const std::shared_ptr<Ad>& ad,
                       const std::optional<services::LoadAdError>& error) {
            // The previous ad's field is left as it is on failure; the next Has query with
            // `doRequest` set starts another load.
            if (error || !ad) return;
            (n.*loaded)(ad);
        });
}

bool AdNetworkAdmob::HasInterstitial(bool doRequest) {
    return HasFullScreenAd(interstitialAd.get(), doRequest, &AdNetworkAdmob::RequestInterstitial);
}

void AdNetworkAdmob::RequestInterstitial() {
    if (interAdUnitId.empty()) return;
    // The spent ad stays in the field until its successor arrives.
    if (interstitialAd) interstitialAd->Destroy();
    sdk().LoadInterstitialAd(interAdUnitId, CreateAdRequest(),
                             WhenLoaded(&AdNetworkAdmob::OnInterstitialLoaded));
}

void AdNetworkAdmob::OnInterstitialLoaded(std::shared_ptr<services::InterstitialAd> ad) {
    interstitialAd = std::move(ad);
    WatchRevenue(*interstitialAd, AdFormat::Interstitial, interAdUnitId);
    // An AdMob full-screen ad can be shown once, so closing it starts the next load at once. The
    // handlers sit on the ad object itself, which is why each newly loaded ad has them attached
    // again.
    interstitialAd->OnAdFullScreenContentClosed.Add(Queued<>(this, [](AdNetworkAdmob& n) {
        n.RequestInterstitial();
        n.events_->FullScreenAdHidden();
    }));
    TrackAdMobImpressions(interAdUnitId);
}

void AdNetworkAdmob::ShowInterstitial() {
    events_->FullScreenAdShown();
    if (interstitialAd) interstitialAd->Show();
}

// ---- rewarded ----

bool AdNetworkAdmob::HasRewarded(bool doRequest) {
    return HasFullScreenAd(rewardedAd.get(), doRequest, &AdNetworkAdmob::RequestRewardedAd);
}

void AdNetworkAdmob::RequestRewardedAd() {
    if (rewardAdUnitId.empty()) return;
    // The old object is released before its successor is asked for; the field is replaced in
    // OnRewardedLoaded.
    if (rewardedAd) rewardedAd->Destroy();
    sdk().LoadRewardedAd(rewardAdUnitId, CreateAdRequest(),
                         WhenLoaded(&AdNetworkAdmob::OnRewardedLoaded));
}

void AdNetworkAdmob::OnRewardedLoaded(std::shared_ptr<services::RewardedAd> ad) {
    rewardedAd = std::move(ad);
    WatchRevenue(*rewardedAd, AdFormat::Rewarded, rewardAdUnitId);
    rewardedAd->OnAdFullScreenContentClosed.Add(Queued<>(this, [](AdNetworkAdmob& n) {
        n.events_->FullScreenAdHidden();
        n.RequestRewardedAd();
    }));
    TrackAdMobImpressions(rewardAdUnitId);
}

void AdNetworkAdmob::ShowRewardedAd() {
    events_->FullScreenAdShown();
    if (!rewardedAd) return;
    // The reward has its own callback, apart from the close handler attached in OnRewardedLoaded,
    // so closing the ad early pays nothing.
    rewardedAd->Show(Queued<services::Reward>(this, [](AdNetworkAdmob& n, const services::Reward&) {
        if (n.events_) n.events_->RewardEarned();
    }));
}

// ---- app-open ----

void AdNetworkAdmob::RequestAppOpenAd() {
    if (appopenAdUnit.empty()) return;
    // Keeps ShowAppOpen from starting a second load while this one is under way. The answer clears
    // it on success and failure alike; otherwise, after one failed load, ShowAppOpen would never
    // request again.
    LoadingAppOpen = true;
    if (appOpenAd) appOpenAd->Destroy();
    sdk().LoadAppOpenAd(
        appopenAdUnit, CreateAdRequest(),
        Queued<std::shared_ptr<services::AppOpenAd>, std::optional<services::LoadAdError>>(
            this, [](AdNetworkAdmob& n, const std::shared_ptr<services::AppOpenAd>& ad,
                     const std::optional<services::LoadAdError>& error) {
                n.LoadingAppOpen = false;
                if (error || !ad) {
                    // No retry until the next show request.
                    n.DestroyAppOpen();
                    return;
                }
                n.OnAppOpenLoaded(ad);
            }));
}

void AdNetworkAdmob::OnAppOpenLoaded(std::shared_ptr<services::AppOpenAd> ad) {
    appOpenAd = std::move(ad);
    appOpenAd->OnAdFullScreenContentOpened.Add(
        Queued<>(this, [](AdNetworkAdmob& n) { n.m_IsShowingAppOpenAd = true; }));
    appOpenAd->OnAdFullScreenContentClosed.Add(
        Queued<>(this, [](AdNetworkAdmob& n) { n.OnAppOpenClosed(); }));
    appOpenAd->OnAdFullScreenContentFailed.Add(Queued<services::AdError>(
        this, [](AdNetworkAdmob& n, const services::AdError&) { n.OnAppOpenFailedToShow(); }));
    WatchRevenue(*appOpenAd, AdFormat::AppOpen, appopenAdUnit);
    if (ShowAppOpenOnLoad) {
        // Cleared before showing, so the flag works once: the ad that OnAppOpenClosed requests
        // next is kept until ShowAppOpen is called, instead of appearing as soon as it loads.
        ShowAppOpenOnLoad = false;
        ShowAppOpen();
    }
}

void AdNetworkAdmob::ShowAppOpen() {
    // m_IsShowingAppOpenAd is set by the SDK's opened event, not here, and cleared by
    // DestroyAppOpen. While it is set, a further show order is ignored.
    if (!isInitialized || m_IsShowingAppOpenAd) return;
    // The AppLovin network tests the same setting the other way round, so for one order at most
    // one of the two networks shows an app-open ad.
    if (!AdsRemoteSettings::InUse().SetAppOpenPriorityOnAdmob) return;
    if (appOpenAd) {
        events_->FullScreenAdShown();
        // The banners taken down here come back through ResumeAllBanners, which both the close and
        // the failed-to-show handler call.
        events_->HideAllBanners();
        appOpenAd->Show();
    } else if (!LoadingAppOpen) {
        // Without an ad this order only starts a load. The ad then waits for the next order,
        // unless ShowAppOpenOnLoad is still set.
        RequestAppOpenAd();
    }
}

void AdNetworkAdmob::OnAppOpenClosed() {
    events_->AppOpenAdHidden();
    events_->FullScreenAdHidden();
    // Emptying the field and the showing flag comes before the new request, so the next
    // ShowAppOpen finds either no ad or the fresh one, never the spent one.
    DestroyAppOpen();
    RequestAppOpenAd();
    // True only for the first app-open ad of the run: its end puts up the first banner, and later
    // ends just resume what was there.
    if (!isBannerInit) {
        ShowBanner();
        isBannerInit = true;
    }
    events_->ResumeAllBanners();
}

void AdNetworkAdmob::OnAppOpenFailedToShow() {
    // No new load is started here. The field is empty afterwards, so the next ShowAppOpen requests
    // an ad.
    DestroyAppOpen();
    // The start-up app-open ad holds the first banner back; a failed one must not.
    if (!isBannerInit) {
        ShowBanner();
        isBannerInit = true;
    }
    // The show took the banners down; nothing else would bring them back.
    events_->ResumeAllBanners();
}

void AdNetworkAdmob::SetShowAppOpenOnLoad(bool value) {
    // Has an effect only until an ad loads with the flag set, because OnAppOpenLoaded reads it at
    // that moment and clears it.
    ShowAppOpenOnLoad = value;
}

void AdNetworkAdmob::DestroyAppOpen() {
    // The flag goes with the ad; left set, it would make ShowAppOpen refuse every later order.
    m_IsShowingAppOpenAd = false;
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
}
