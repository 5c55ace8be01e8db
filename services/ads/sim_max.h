/*
 * Keeps one record per full-screen ad unit and one per banner, and changes them under a single
 * mutex. Requests return without a result; outcomes come later as events from worker tasks or ad
 * screen callbacks. Banner state is split in two: a part that can be read from outside, and
 * private bookkeeping for loads, screen placement and revenue.
 */
#pragma once
// The simulated AppLovin MAX SDK: per ad unit it loads (fill and latency from services.json),
// reports ready, and shows on the shared ad screen; banners load on creation, refresh
// themselves while auto-refresh is on, and appear only once shown. Create it with
// std::make_shared.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/fill_dice.h"
#include "services/ads/max_sdk.h"
#include "services/ads/sim_ad_screen.h"
#include "services/device/sim_config.h"
#include "services/device/sim_worker.h"

namespace services {

// What can be seen of one banner. BannerState hands out copies, so changing one has no effect on
// the banner itself.
struct MaxBannerState {
    MaxBannerPosition position = MaxBannerPosition::BottomCenter;
    float widthDp = -1;  // -1: the full screen width
    // Free-form settings by name; setting a name again overwrites its value. UpdateBanner reads
    // "adaptive_banner" from here.
    std::map<std::string, std::string> extraParameters;
    engine::Color background = engine::Color::clear();
    // On by default, so a new banner keeps refreshing until StopBannerAutoRefresh is called.
    bool autoRefresh = true;
    // Records what the app asked for. The banner is on screen only when loaded is true as well, so
    // showing it early takes effect when the load succeeds.
    bool visible = false;
    // Result of the latest finished load; a failed refresh sets it back to false.
    bool loaded = false;
};

// Shared ownership is required, because posted tasks and screen callbacks reach the object through
// weak_from_this.
class SimMax final : public MaxSdk, public std::enable_shared_from_this<SimMax> {
  public:
    SimMax(SimWorker& worker, SimAdScreen& screen, const SimConfig& config,
           std::function<bool()> online);

    void SetSdkKey(const std::string& sdkKey) override;
    void SetVerboseLogging(bool enabled) override;
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
    void SetHasUserConsent(bool hasConsent) override;
    bool HasUserConsent() const override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() const override;

    void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;
    void StopBannerAutoRefresh(const std::string& adUnitId) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float widthDp) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                          const std::string& customData = "") override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                        const std::string& customData = "") override;
    void LoadAppOpenAd(const std::string& adUnitId) override;
    bool IsAppOpenAdReady(const std::string& adUnitId) const override;
    void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = "",
                       const std::string& customData = "") override;

    // ---- for the app, the on-screen layer and tests ----
    void SetBehaviour(SimAdFormat format, const AdFormatBehaviour& behaviour);
    std::optional<MaxBannerState> BannerState(const std::string& adUnitId) const;
    std::string sdkKey() const;
    bool verboseLogging() const;
    std::vector<std::string> testDeviceAdvertisingIds() const;
    std::vector<std::string> initializedAdUnits() const;

  private:
    // The two flags are never both true: Load starts only when both are false, and FinishLoad
    // clears loading as it sets ready.
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    struct BannerSlot {
        MaxBannerState state;
        std::uint64_t serial = 0;  // bumped when re-created, so stale loads are dropped
        // Names this banner on the ad screen. It stays the same across refreshes and changes when
        // the banner is re-created.
        std::uint64_t screenKey = 0;
        // True from scheduling until the load finishes or is cancelled, so at most one load per
        // banner is current.
        bool loadPending = false;
        bool refreshPending = false;  // the pending load is an automatic refresh
        bool paid = false;            // revenue already earned for the ad on display
    };
    using UnitKey = std::pair<SimAdFormat, std::string>;

    void Load(SimAdFormat format, const std::string& adUnitId);
    void FinishLoad(SimAdFormat format, const std::string& adUnitId);
    bool IsReady(SimAdFormat format, const std::string& adUnitId) const;
    void Show(SimAdFormat format, const std::string& adUnitId, const std::string& placement);
    void Present(SimAdFormat format, const std::string& adUnitId, const std::string& placement);
    // These three helpers must be called without mutex_: handlers may call back in, and InfoFor
    // and DecideLoad lock it themselves.
    MaxFullScreenEvents& EventsFor(SimAdFormat format);
    MaxAdInfo InfoFor(SimAdFormat format, const std::string& adUnitId) const;
    std::optional<MaxErrorInfo> DecideLoad(SimAdFormat format);

    void ScheduleBannerLoad(const std::string& adUnitId, std::int64_t delayMs,
                            bool refresh);  // mutex_ held
    // Does nothing if the serial no longer matches the banner's.
    void FinishBannerLoad(const std::string& adUnitId, std::uint64_t serial);
    void UpdateBanner(const std::string& adUnitId);
    // Defined in the source file, so it can be used only there.
    template <class F>
    void EditBanner(const std::string& adUnitId, F edit);

    void Post(std::int64_t delayMs, std::function<void(SimMax&)> task);
    AdFormatBehaviour Behaviour(SimAdFormat format) const;

    SimWorker& worker_;
    SimAdScreen& screen_;
    const ScreenMetrics screenMetrics_;
    const std::int64_t showLatencyMs_;
    const std::int64_t initLatencyMs_;
    const std::int64_t bannerRefreshMs_;
    // May be empty, which means always online.
    const std::function<bool()> online_;
    // Used only while deciding loads, and not under mutex_.
    FillDice dice_;
    // Guards the members declared after it. It is mutable so that const queries can lock it, and
    // it is not recursive.
    mutable std::mutex mutex_;
    AdNetworkBehaviour behaviour_;
    // Entries are added by the first accepted Load and are never removed.
    std::map<UnitKey, Unit> units_;
    std::map<std::string, BannerSlot> banners_;
    std::string sdkKey_;
    std::vector<std::string> testDeviceIds_;
    std::vector<std::string> adUnits_;
    bool verbose_ = false;
    bool hasUserConsent_ = false;
    // Stays true after initialisation completes, which blocks a second start.
    bool initializing_ = false;
    bool initialized_ = false;
    // Shared by all banners and only ever increased, so a serial is never given out twice, even
    // after a banner is destroyed.
    std::uint64_t nextBannerSerial_ = 1;
};

}  // namespace services
