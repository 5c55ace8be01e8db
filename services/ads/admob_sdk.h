#pragma once
// The AdMob ad SDK as the game's AdMob adapter sees it. Every event and completion below is
// raised on the SDK's own thread, some time after the call that caused it and never inside
// it; the adapter queues its work onto the game's main thread itself.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ad_values.h"
#include "services/device/sdk_event.h"

namespace services {

// Banner anchors, in the order of the game's own screen positions.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    static constexpr int FullWidth = -1;  // as a width: the whole screen width

    int width = 320;  // dp
    int height = 50;  // dp
    bool adaptive = false;

    static AdSize Banner() { return {320, 50, false}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    bool operator==(const AdSize&) const = default;
};

struct AdRequest {
    std::map<std::string, std::string> extras;  // e.g. "npa" = "1" for non-personalised ads
};

struct RequestConfiguration {
    bool tagForUnderAgeOfConsent = false;
    std::vector<std::string> testDeviceIds;
};

struct InitializationStatus {
    bool ready = true;
};

struct AdError {
    int code = 0;
    std::string message;
};
struct LoadAdError : AdError {};

namespace admob_errors {
inline constexpr int kInvalidRequest = 1;
inline constexpr int kNetworkError = 2;
inline constexpr int kNoFill = 3;
inline constexpr int kAdAlreadyUsed = 4;
inline constexpr int kAnotherAdShowing = 5;
inline constexpr int kInternalError = 6;
}  // namespace admob_errors

struct Reward {
    std::string type;
    double amount = 0;
};

enum class AppState { Foreground, Background };

class BannerView {
  public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual std::string GetAdUnitID() const = 0;
    virtual AdSize GetSize() const = 0;

    SdkEvent<> OnBannerAdLoaded;
    SdkEvent<LoadAdError> OnBannerAdLoadFailed;
    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
};

// What interstitial, rewarded and app-open ads share. An ad object shows once.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
    virtual std::string GetAdUnitID() const = 0;

    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<AdError> OnAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
  public:
    virtual void Show() = 0;
};

class AppOpenAd : public FullScreenAd {
  public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
  public:
    // `userEarnedReward` runs (on the SDK's thread) once the video has played to the end.
    virtual void Show(std::function<void(Reward)> userEarnedReward) = 0;
    virtual Reward GetRewardItem() const = 0;
};

// A load answers with the ad, or with no ad and the error.
template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)>;

class AdMobSdk {
  public:
    virtual ~AdMobSdk() = default;

    virtual void Initialize(std::function<void(InitializationStatus)> onComplete) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    // The SDK never has a main-thread executor here: events come on its own thread either way.
    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;

    // The anchored adaptive banner size for the current orientation; `widthDp` may be
    // AdSize::FullWidth.
    virtual AdSize AnchoredAdaptiveBannerSize(int widthDp) const = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         int x, int y) = 0;

    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    AdLoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                AdLoadCallback<RewardedAd> onLoaded) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               AdLoadCallback<AppOpenAd> onLoaded) = 0;

    // The app's foreground/background changes.
    SdkEvent<AppState> AppStateChanged;
};

}  // namespace services
