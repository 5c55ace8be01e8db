#include "game/ads/ad_network_admob.h"

#include <utility>

#include "game/ads/ad_constants.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/monetization_logger.h"
#include "game/ads/thread_dispatcher.h"
#include "game/core/analytics_manager.h"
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
    return services::AdPosition::Bottom;
}

}  // namespace

services::AdMobSdk& AdNetworkAdmob::sdk() {
    return platform_ ? platform_->admob() : services::Platform::Current()->admob();
}

// ---- start-up ----

void AdNetworkAdmob::Initialize() {
    MonetizationLogger::Log("Initializing Admob...");
    platform_ = services::Platform::Current();
    sdk().SetiOSAppPauseOnBackground(true);
    services::RequestConfiguration configuration = sdk().GetRequestConfiguration();
    configuration.tagForUnderAgeOfConsent = Manager().IsForFamily;
    sdk().SetRequestConfiguration(configuration);
    // The dispatcher brings the events to the main thread; the SDK must not do it as well.
    sdk().SetRaiseAdEventsOnMainThread(false);
    sdk().Initialize(Queued<services::InitializationStatus>(
        this, [](AdNetworkAdmob& n, const services::InitializationStatus&) { n.OnInitialized(); }));
    // The app's foreground/background changes go straight to the manager, on the SDK's thread.
    if (appStateToken_ == 0)
        appStateToken_ = sdk().AppStateChanged.Add(&AdsManager::OnAppStateChanged);
    // This SDK never creates a main-thread executor object of its own, so there is none to
    // remove here.
}

void AdNetworkAdmob::OnInitialized() {
    isInitialized = true;
    AssignIDs();
    RequestRewardedAd();
    RequestMREC();
    RequestInterstitial();
    if (BannerStatus) RequestBanner();
    if (!Manager().IsForFamily) RequestAppOpenAd();
}

void AdNetworkAdmob::AssignIDs() {
    const AdsManager& manager = Manager();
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
    if (platform_ && appStateToken_ != 0) platform_->admob().AppStateChanged.Remove(appStateToken_);
    appStateToken_ = 0;
}

// ---- banner ----

void AdNetworkAdmob::ShowBanner() {
    BannerStatus = true;
    if (!isInitialized) return;
    if (bannerView)
        bannerView->Show();
    else
        RequestBanner();
}

void AdNetworkAdmob::RequestBanner() {
    if (bannerAdUnit.empty() || bannerCreated) return;
    const AdsManager& manager = Manager();
    const int width = manager.BannerSize == BannerWidth::Half ? 320 : services::AdSize::FullWidth;
    const services::AdSize size = sdk().AnchoredAdaptiveBannerSize(width);
    if (bannerView) bannerView->Destroy();
    bannerView = sdk().CreateBannerView(bannerAdUnit, size, ToAdPosition(manager.BannerPos));
    TrackAdMobImpressions(bannerAdUnit);
    // The view's own handlers must not own it (it owns them): it is known by address only.
    const services::BannerView* key = bannerView.get();
    bannerView->OnBannerAdLoaded.Add(Queued<>(this, [key](AdNetworkAdmob& n) {
        if (n.bannerView.get() == key) n.OnBannerLoaded(n.bannerView);
    }));
    bannerView->OnBannerAdLoadFailed.Add(
        Queued<services::LoadAdError>(this, [key](AdNetworkAdmob& n, const services::LoadAdError&) {
            if (n.bannerView.get() == key) n.OnBannerFailed(n.bannerView);
        }));
    WatchBannerRevenue(*bannerView, AdFormat::Banner, bannerAdUnit);
    bannerView->LoadAd(CreateAdRequest());
    bannerCreated = true;
}

void AdNetworkAdmob::OnBannerLoaded(const std::shared_ptr<services::BannerView>& view) {
    if (!BannerStatus) view->Hide();
    bannerLoaded = true;
    Call(Manager().OnAdmobBannerLoaded);
}

void AdNetworkAdmob::OnBannerFailed(const std::shared_ptr<services::BannerView>&) {
    // No retry: the next show request creates a new banner.
    DestroyBanner();
    bannerLoaded = false;
    Call(Manager().OnAdmobBannerFailed);
}

bool AdNetworkAdmob::HasBanner() {
    if (bannerCreated) return bannerLoaded;
    if (isInitialized) RequestBanner();
    return false;
}

void AdNetworkAdmob::HideBanner() {
    if (bannerView && bannerCreated) bannerView->Hide();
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

void AdNetworkAdmob::WatchBannerRevenue(services::BannerView& view, AdFormat format,
                                        const std::string& unit) {
    view.OnAdPaid.Add(Queued<services::AdValue>(
        this, [format, unit](AdNetworkAdmob&, const services::AdValue& value) {
            AnalyticsManager::ReportRevenue_Admob(value, format, unit);
        }));
    view.OnAdImpressionRecorded.Add(Queued<>(this, [format](AdNetworkAdmob&) {
        AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, format);
    }));
}

// ---- medium rectangle ----

void AdNetworkAdmob::ShowMREC() {
    if (!isInitialized) return;
    if (mrecView)
        mrecView->Show();
    else
        RequestMREC();
}

void AdNetworkAdmob::RequestMREC() {
    if (mrecAdUnit.empty()) return;
    if (mrecView) mrecView->Destroy();
    mrecView = sdk().CreateBannerView(mrecAdUnit, services::AdSize::MediumRectangle(),
                                      ToAdPosition(Manager().MrecPos));
    TrackAdMobImpressions(mrecAdUnit);
    const services::BannerView* key = mrecView.get();
    mrecView->OnBannerAdLoadFailed.Add(
        Queued<services::LoadAdError>(this, [key](AdNetworkAdmob& n, const services::LoadAdError&) {
            if (n.mrecView.get() == key) n.OnMrecFailed(n.mrecView);
        }));
    mrecView->OnBannerAdLoaded.Add(Queued<>(this, [key](AdNetworkAdmob& n) {
        if (n.mrecView.get() == key) n.OnMrecLoaded(n.mrecView);
    }));
    WatchBannerRevenue(*mrecView, AdFormat::MREC, mrecAdUnit);
    mrecView->LoadAd(CreateAdRequest());
}

void AdNetworkAdmob::OnMrecLoaded(const std::shared_ptr<services::BannerView>& view) {
    if (!Manager().MrecStatus) view->Hide();
}

void AdNetworkAdmob::OnMrecFailed(const std::shared_ptr<services::BannerView>&) {
    Manager().DestroyMREC();
}

void AdNetworkAdmob::HideMREC() {
    if (mrecView) mrecView->Hide();
}

void AdNetworkAdmob::DestroyMREC() {
    if (mrecView) mrecView->Destroy();
    mrecView.reset();
}

// ---- interstitial ----

bool AdNetworkAdmob::HasInterstitial(bool doRequest) {
    if (!isInitialized) return false;
    if (interstitialAd) {
        const bool canShow = interstitialAd->CanShowAd();
        if (canShow || !doRequest) return canShow;
    } else if (!doRequest) {
        return false;
    }
    RequestInterstitial();
    return false;
}

void AdNetworkAdmob::RequestInterstitial() {
    if (interAdUnitId.empty()) return;
    // The spent ad stays in the field until its successor arrives.
    if (interstitialAd) interstitialAd->Destroy();
    sdk().LoadInterstitialAd(
        interAdUnitId, CreateAdRequest(),
        Queued<std::shared_ptr<services::InterstitialAd>, std::optional<services::LoadAdError>>(
            this, [](AdNetworkAdmob& n, const std::shared_ptr<services::InterstitialAd>& ad,
                     const std::optional<services::LoadAdError>& error) {
                if (error || !ad) return;
                n.OnInterstitialLoaded(ad);
            }));
}

void AdNetworkAdmob::OnInterstitialLoaded(std::shared_ptr<services::InterstitialAd> ad) {
    interstitialAd = std::move(ad);
    WatchRevenue(*interstitialAd, AdFormat::Interstitial, interAdUnitId);
    interstitialAd->OnAdFullScreenContentClosed.Add(Queued<>(this, [](AdNetworkAdmob& n) {
        n.RequestInterstitial();
        Call(AdsManager::OnFullScreenAdHide);
    }));
    TrackAdMobImpressions(interAdUnitId);
}

void AdNetworkAdmob::ShowInterstitial() {
    Call(AdsManager::OnFullScreenAdShown);
    if (interstitialAd) interstitialAd->Show();
}

// ---- rewarded ----

bool AdNetworkAdmob::HasRewarded(bool doRequest) {
    if (!isInitialized) return false;
    if (rewardedAd) {
        const bool canShow = rewardedAd->CanShowAd();
        if (canShow || !doRequest) return canShow;
    } else if (!doRequest) {
        return false;
    }
    RequestRewardedAd();
    return false;
}

void AdNetworkAdmob::RequestRewardedAd() {
    if (rewardAdUnitId.empty()) return;
    if (rewardedAd) rewardedAd->Destroy();
    sdk().LoadRewardedAd(
        rewardAdUnitId, CreateAdRequest(),
        Queued<std::shared_ptr<services::RewardedAd>, std::optional<services::LoadAdError>>(
            this, [](AdNetworkAdmob& n, const std::shared_ptr<services::RewardedAd>& ad,
                     const std::optional<services::LoadAdError>& error) {
                if (error || !ad) return;
                n.OnRewardedLoaded(ad);
            }));
}

void AdNetworkAdmob::OnRewardedLoaded(std::shared_ptr<services::RewardedAd> ad) {
    rewardedAd = std::move(ad);
    WatchRevenue(*rewardedAd, AdFormat::Rewarded, rewardAdUnitId);
    rewardedAd->OnAdFullScreenContentClosed.Add(Queued<>(this, [](AdNetworkAdmob& n) {
        Call(AdsManager::OnFullScreenAdHide);
        n.RequestRewardedAd();
    }));
    TrackAdMobImpressions(rewardAdUnitId);
}

void AdNetworkAdmob::ShowRewardedAd() {
    Call(AdsManager::OnFullScreenAdShown);
    if (!rewardedAd) return;
    rewardedAd->Show(Queued<services::Reward>(this, [](AdNetworkAdmob&, const services::Reward&) {
        if (AdsManager::Instance) AdsManager::Instance->InvokeReward();
    }));
}

// ---- app-open ----

void AdNetworkAdmob::RequestAppOpenAd() {
    if (appopenAdUnit.empty()) return;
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
        ShowAppOpenOnLoad = false;
        ShowAppOpen();
    }
}

void AdNetworkAdmob::ShowAppOpen() {
    if (!isInitialized || m_IsShowingAppOpenAd) return;
    if (!AdsManager::RemoteSettings().SetAppOpenPriorityOnAdmob) return;
    if (appOpenAd) {
        Call(AdsManager::OnFullScreenAdShown);
        Manager().HideAllBanners();
        appOpenAd->Show();
    } else if (!LoadingAppOpen) {
        RequestAppOpenAd();
    }
}

void AdNetworkAdmob::OnAppOpenClosed() {
    Call(AdsManager::OnAppOpenAdHide);
    Call(AdsManager::OnFullScreenAdHide);
    DestroyAppOpen();
    RequestAppOpenAd();
    if (!isBannerInit) {
        ShowBanner();
        isBannerInit = true;
    }
    Manager().ResumeAllBanners();
}

void AdNetworkAdmob::OnAppOpenFailedToShow() {
    DestroyAppOpen();
    // The start-up app-open ad holds the first banner back; a failed one must not.
    if (!isBannerInit) {
        ShowBanner();
        isBannerInit = true;
    }
    // The show took the banners down; nothing else would bring them back.
    Manager().ResumeAllBanners();
}

void AdNetworkAdmob::DestroyAppOpen() {
    m_IsShowingAppOpenAd = false;
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
}

void AdNetworkAdmob::WatchRevenue(services::FullScreenAd& ad, AdFormat format,
                                  const std::string& unit) {
    ad.OnAdPaid.Add(Queued<services::AdValue>(
        this, [format, unit](AdNetworkAdmob&, const services::AdValue& value) {
            AnalyticsManager::ReportRevenue_Admob(value, format, unit);
        }));
    ad.OnAdImpressionRecorded.Add(Queued<>(this, [format](AdNetworkAdmob&) {
        AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, format);
    }));
}
