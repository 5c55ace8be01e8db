#pragma once
// The simulated AdMob SDK. Loads fill (or not) as services.json says, after the configured
// latency; full-screen ads go up on the shared ad screen and report opened, impression and
// paid when they appear and closed when the player (the on-screen layer, or a test) closes
// them. Create it with std::make_shared: its ad objects hold it weakly.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/admob_sdk.h"
#include "services/ads/fill_dice.h"
#include "services/ads/sim_ad_screen.h"
#include "services/device/sim_config.h"
#include "services/device/sim_worker.h"

namespace services {

class SimAdMob final : public AdMobSdk, public std::enable_shared_from_this<SimAdMob> {
  public:
    // `online` tells whether the device has a network; offline loads fail with a network error.
    SimAdMob(SimWorker& worker, SimAdScreen& screen, const SimConfig& config,
             std::function<bool()> online);

    void Initialize(std::function<void(InitializationStatus)> onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    RequestConfiguration GetRequestConfiguration() const override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRaiseAdEventsOnMainThread(bool value) override;
    AdSize AnchoredAdaptiveBannerSize(int widthDp) const override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, int x,
                                                 int y) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            AdLoadCallback<InterstitialAd> onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        AdLoadCallback<RewardedAd> onLoaded) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                       AdLoadCallback<AppOpenAd> onLoaded) override;

    // ---- for the app, the on-screen layer and tests ----
    bool IsInitialized() const;
    // The app went to the background or came back; raises AppStateChanged on the SDK thread.
    void SetAppState(AppState state);
    void SetBehaviour(SimAdFormat format, const AdFormatBehaviour& behaviour);

    struct LoadRecord {
        SimAdFormat format;
        std::string adUnitId;
        AdRequest request;
    };
    std::vector<LoadRecord> Loads() const;  // every load asked for, in order
    bool raiseAdEventsOnMainThread() const;

    // ---- for the simulated ad objects ----
    AdFormatBehaviour Behaviour(SimAdFormat format) const;
    std::optional<LoadAdError> DecideLoad(SimAdFormat format, const std::string& adUnitId);
    void RecordLoad(SimAdFormat format, const std::string& adUnitId, const AdRequest& request);
    SimWorker& worker() { return worker_; }
    SimAdScreen& screen() { return screen_; }
    const ScreenMetrics& screenMetrics() const { return screenMetrics_; }
    std::int64_t showLatencyMs() const { return showLatencyMs_; }

  private:
    template <class Concrete, class Interface>
    void LoadFullScreen(SimAdFormat format, const std::string& adUnitId, const AdRequest& request,
                        AdLoadCallback<Interface> onLoaded);
    std::shared_ptr<BannerView> MakeBanner(const std::string& adUnitId, AdSize size,
                                           BannerAnchor anchor, int x, int y);

    SimWorker& worker_;
    SimAdScreen& screen_;
    const ScreenMetrics screenMetrics_;
    const std::int64_t showLatencyMs_;
    const std::int64_t initLatencyMs_;
    const std::function<bool()> online_;
    FillDice dice_;
    mutable std::mutex mutex_;
    AdNetworkBehaviour behaviour_;
    RequestConfiguration requestConfiguration_;
    std::vector<LoadRecord> loads_;
    bool initialized_ = false;
    bool pauseOnBackground_ = false;
    bool eventsOnMainThread_ = false;
};

}  // namespace services
