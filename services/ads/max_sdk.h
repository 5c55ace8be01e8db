#pragma once
// The AppLovin MAX ad SDK as the game's AppLovin adapter sees it: calls by ad-unit id, and
// one set of callbacks per ad format. Every callback is raised on the SDK's own thread, some
// time after the call that caused it and never inside it.

#include <string>
#include <vector>

#include "engine/math.h"
#include "services/ad_values.h"
#include "services/device/sdk_event.h"

namespace services {

// The SDK's banner positions; the numbers are the SDK's own.
enum class MaxBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = true;
    std::string countryCode = "US";
};

struct MaxErrorInfo {
    int code = 0;
    std::string message;
};

namespace max_errors {
inline constexpr int kNoFill = 204;
inline constexpr int kNoNetwork = -1009;
inline constexpr int kNotInitialized = -5601;
inline constexpr int kFullscreenAdAlreadyShowing = -23;
inline constexpr int kFullscreenAdNotReady = -24;
inline constexpr int kDisplayFailed = -4205;
}  // namespace max_errors

struct MaxReward {
    std::string label;
    int amount = 0;
};

// The callbacks of interstitials and app-open ads; the first argument is the ad-unit id.
struct MaxFullScreenEvents {
    SdkEvent<std::string, MaxAdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdDisplayedEvent;
    SdkEvent<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdHiddenEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdClickedEvent;
};

struct MaxRewardedEvents : MaxFullScreenEvents {
    SdkEvent<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;
};

struct MaxBannerEvents {
    SdkEvent<std::string, MaxAdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdClickedEvent;
};

class MaxSdk {
  public:
    virtual ~MaxSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual bool HasUserConsent() const = 0;
    // Starts the SDK for these ad units; OnSdkInitializedEvent reports when it is ready.
    // Loads asked for before that fail.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;

    // Banners load as soon as they are created and stay hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    // "adaptive_banner" = "true" gives the adaptive height for the banner's width.
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float widthDp) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                                  const std::string& customData = "") = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                                const std::string& customData = "") = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = "",
                               const std::string& customData = "") = 0;

    SdkEvent<MaxSdkConfiguration> OnSdkInitializedEvent;
    MaxBannerEvents Banner;
    MaxFullScreenEvents Interstitial;
    MaxRewardedEvents Rewarded;
    MaxFullScreenEvents AppOpen;
};

}  // namespace services
