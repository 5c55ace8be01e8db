#pragma once
// The AppLovin MAX side of the ad manager: banners, interstitials, rewarded and app-open ads
// (no medium rectangle), asked first for full-screen ads. Most SDK events queue their work
// for the main thread; the few that only flip a retry or auto-show flag do it on the SDK's
// thread, so those flags are atomic and live in a block the SDK's handlers share.

#include <atomic>
#include <memory>
#include <string>

#include "game/ads/ad_network_base.h"
#include "game/ads/ad_types.h"
#include "services/ads/max_sdk.h"

namespace services {
class Platform;
}

class AdNetworkAppLovin : public AdNetworkBase {
  public:
    // The flags the SDK's thread writes; shared with the handlers so they never reach into
    // a network that may already be gone.
    struct SdkThreadFlags {
        std::atomic<bool> reqInterstitialOnFail{true};
        std::atomic<bool> reqRewardedOnFail{true};
        std::atomic<bool> ShowAppOpenOnLoad{true};
        std::atomic<bool> m_IsShowingAppOpenAd{false};
    };

    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string AppopenID;

  private:
    std::shared_ptr<SdkThreadFlags> flags_ = std::make_shared<SdkThreadFlags>();

  public:
    // A failed load may be retried once, and again only after an ad was seen ready.
    std::atomic<bool>& reqInterstitialOnFail = flags_->reqInterstitialOnFail;
    std::atomic<bool>& reqRewardedOnFail = flags_->reqRewardedOnFail;
    bool bannerCreated = false;
    bool bannerLoaded = false;
    // Show the app-open ad as soon as it has loaded, once.
    std::atomic<bool>& ShowAppOpenOnLoad = flags_->ShowAppOpenOnLoad;
    std::atomic<bool>& m_IsShowingAppOpenAd = flags_->m_IsShowingAppOpenAd;

    void Initialize(AdNetworkEvents& events) override;

    void InitializeBannerAds();
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool HasBanner() override;

    bool HasInterstitial(bool doRequest) override;
    void RequestInterstitial();
    void ShowInterstitial() override;

    bool HasRewarded(bool doRequest) override;
    void RequestRewardedAd();
    void ShowRewardedAd() override;

    void ShowAppOpen() override;
    void SetShowAppOpenOnLoad(bool value) override;

    void OnDisable() override;

    // The SDK's banner position for one of the game's; anything unknown is bottom centre.
    static services::MaxBannerPosition ToMaxBannerPosition(AdScreenPosition position);

  private:
    using RetryFlag = std::atomic<bool> SdkThreadFlags::*;
    using ReadyQuery = bool (services::MaxSdk::*)(const std::string&) const;
    using Step = void (AdNetworkAppLovin::*)();

    services::MaxSdk& sdk();
    void OnSdkInitialized();
    // A failed load is retried 2 s later with `Retry` (once per request that asked for it).
    template <void (AdNetworkAppLovin::*Retry)()>
    void WatchFullScreenAd(services::MaxFullScreenEvents& events, AdFormat format,
                           RetryFlag retryFlag, Step hidden);
    bool IsFullScreenAdReady(ReadyQuery isReady, const std::string& unit, RetryFlag retryFlag,
                             bool doRequest, Step request);
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void InitializeAppOpenAds();
    void RequestAppOpen();
    void OnBannerLoaded(unsigned generation);
    void OnBannerFailed(unsigned generation);
    void OnInterstitialHidden();
    void OnRewardedHidden();
    void OnAppOpenHidden();

    // Taken at Initialize, so the SDK this network subscribed to outlives the subscription.
    std::shared_ptr<services::Platform> platform_;
    int initToken_ = 0;
    int bannerLoadedToken_ = 0;
    int bannerFailedToken_ = 0;
    int bannerRevenueToken_ = 0;
    // Banner events already queued when a banner is destroyed must not touch its successor.
    unsigned bannerGeneration_ = 0;
};
