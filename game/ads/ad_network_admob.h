#pragma once
// The AdMob side of the ad manager: one ad of each format (banner, medium rectangle,
// interstitial, rewarded, app-open) requested, kept, shown on the manager's order and
// reloaded after use. The SDK answers on its own thread; every handler here only queues its
// work for the main thread, so all the fields below are touched on the main thread alone.

#include <memory>
#include <string>

#include "game/ads/ad_network_base.h"
#include "game/ads/ad_types.h"
#include "services/ads/admob_sdk.h"

namespace services {
class Platform;
}

class AdNetworkAdmob : public AdNetworkBase {
  public:
    std::shared_ptr<services::BannerView> bannerView;
    std::shared_ptr<services::BannerView> mrecView;
    std::shared_ptr<services::InterstitialAd> interstitialAd;
    std::shared_ptr<services::RewardedAd> rewardedAd;
    std::shared_ptr<services::AppOpenAd> appOpenAd;

    bool m_IsShowingAppOpenAd = false;
    bool BannerStatus = false;  // this network's own wish to show its banner
    bool bannerLoaded = false;
    bool bannerCreated = false;
    bool LoadingAppOpen = false;
    bool ShowAppOpenOnLoad = true;  // the first app-open ad of the run shows as it loads

    std::string bannerAdUnit;
    std::string mrecAdUnit;
    std::string interAdUnitId;
    std::string rewardAdUnitId;
    std::string appopenAdUnit;

    // The first banner of the run has been put up after the start-up app-open ad.
    bool isBannerInit = false;

    void Initialize(AdNetworkEvents& events) override;

    void ShowBanner() override;
    void RequestBanner();
    bool HasBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void ShowMREC() override;
    void RequestMREC();
    void HideMREC() override;
    void DestroyMREC() override;

    bool HasInterstitial(bool doRequest) override;
    void RequestInterstitial();
    void ShowInterstitial() override;

    bool HasRewarded(bool doRequest) override;
    void RequestRewardedAd();
    void ShowRewardedAd() override;

    void RequestAppOpenAd();
    void ShowAppOpen() override;
    void SetShowAppOpenOnLoad(bool value) override;
    void DestroyAppOpen();

    void OnDestroy() override;

  private:
    services::AdMobSdk& sdk();
    void OnInitialized();
    void AssignIDs();
    services::AdRequest CreateAdRequest() const;

    void OnBannerLoaded(const std::shared_ptr<services::BannerView>& view);
    void OnBannerFailed(const std::shared_ptr<services::BannerView>& view);
    void OnMrecLoaded(const std::shared_ptr<services::BannerView>& view);
    void OnMrecFailed(const std::shared_ptr<services::BannerView>& view);
    template <class Ad>
    void WatchRevenue(Ad& ad, AdFormat format, const std::string& unit);

    bool HasFullScreenAd(const services::FullScreenAd* ad, bool doRequest,
                         void (AdNetworkAdmob::*request)());
    template <class Ad>
    services::AdLoadCallback<Ad> WhenLoaded(void (AdNetworkAdmob::*loaded)(std::shared_ptr<Ad>));
    void OnInterstitialLoaded(std::shared_ptr<services::InterstitialAd> ad);
    void OnRewardedLoaded(std::shared_ptr<services::RewardedAd> ad);
    void OnAppOpenLoaded(std::shared_ptr<services::AppOpenAd> ad);
    void OnAppOpenClosed();
    void OnAppOpenFailedToShow();

    // Taken at Initialize, so the SDK this network subscribed to outlives the subscription.
    std::shared_ptr<services::Platform> platform_;
    int appStateToken_ = 0;
};
