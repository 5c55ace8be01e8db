/*
 * Simulates the AdMob SDK on a worker and a shared ad screen. A load is recorded at once, waits
 * out its latency, and is then settled by DecideLoad as an ad or an error; a shown ad goes to the
 * screen, whose callbacks become the ad's events. SimAdMob and each ad object have their own
 * mutex, released before events are raised or the screen is called, so handlers can call straight
 * back in. Ad objects hold the SDK weakly and do nothing once it is gone, while queued tasks hold
 * the ad objects strongly.
 */
#include "services/ads/sim_admob.h"

#include <utility>

namespace services {

namespace {

// Revenue is in micros, millionths of the currency unit: 2500 stands for 0.0025 dollars.
AdValue Paid(const AdFormatBehaviour& b) {
    return AdValue{b.revenueMicros, "USD"};
}

BannerAnchor AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return BannerAnchor::TopCenter;
        case AdPosition::Bottom:
            return BannerAnchor::BottomCenter;
        case AdPosition::TopLeft:
            return BannerAnchor::TopLeft;
        case AdPosition::TopRight:
            return BannerAnchor::TopRight;
        case AdPosition::BottomLeft:
            return BannerAnchor::BottomLeft;
        case AdPosition::BottomRight:
            return BannerAnchor::BottomRight;
        case AdPosition::Center:
            return BannerAnchor::Center;
    }
    // A position with no case above goes to the bottom centre.
    return BannerAnchor::BottomCenter;
}

// ---- banner views ----

class SimBannerView final : public BannerView, public std::enable_shared_from_this<SimBannerView> {
  public:
    // The size decides the format, and with it which latency, fill and revenue settings apply: a
    // medium rectangle is an MREC, any other size a banner.
    SimBannerView(std::weak_ptr<SimAdMob> sdk, std::string adUnitId, AdSize size,
                  BannerAnchor anchor, int x, int y, std::uint64_t screenKey)
        : sdk_(std::move(sdk)),
          adUnitId_(std::move(adUnitId)),
          size_(size),
          anchor_(anchor),
          x_(x),
          y_(y),
          screenKey_(screenKey),
          format_(size == AdSize::MediumRectangle() ? SimAdFormat::MREC : SimAdFormat::Banner) {}

    void LoadAd(const AdRequest& request) override {
        auto sdk = sdk_.lock();
        if (!sdk) return;
        std::uint64_t serial;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
            // Raising the serial makes FinishLoad drop a load still waiting, so the newest one
            // counts. The ad already loaded stays up meanwhile.
            serial = ++loadSerial_;
        }
        sdk->RecordLoad(format_, adUnitId_, request);
        auto self = shared_from_this();
        sdk->worker().Post(sdk->Behaviour(format_).loadLatencyMs,
                           [self, serial] { self->FinishLoad(serial); });
    }

    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }

    // Final: no later load or Show brings the view back. Raising the serial also drops a load in
    // flight, and UpdateScreen takes the banner off.
    void Destroy() override {
        {
            std::lock_guard lock(mutex_);
            destroyed_ = true;
            loaded_ = false;
            ++loadSerial_;
        }
        UpdateScreen();
    }

    void SetPosition(AdPosition position) override { Place(AnchorOf(position), 0, 0); }
    void SetPosition(int x, int y) override { Place(BannerAnchor::Custom, x, y); }
    std::string GetAdUnitID() const override { return adUnitId_; }
    AdSize GetSize() const override { return size_; }

  private:
    void FinishLoad(std::uint64_t serial) {
        auto sdk = sdk_.lock();
        if (!sdk) return;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_ || serial != loadSerial_) return;
        }
        // Decided without the lock because it calls into the SDK, so the state is checked again
        // below: a Destroy or another LoadAd may have come in between.
        auto error = sdk->DecideLoad(format_, adUnitId_);
        {
            std::lock_guard lock(mutex_);
            if (destroyed_ || serial != loadSerial_) return;
            // A failed load clears loaded_ too, so a banner from an earlier load leaves the
            // screen. Clearing impressed_ lets each filled load earn once.
            loaded_ = !error;
            impressed_ = false;
        }
        if (error) {
            UpdateScreen();
            OnBannerAdLoadFailed.Invoke(*error);
            return;
        }
        // Raised before the banner goes up, so a handler that calls Hide keeps it off the screen
        // and no impression is recorded.
        OnBannerAdLoaded.Invoke();
        UpdateScreen();
    }

    // The flag is kept even before a load: a banner hidden early loads without appearing until
    // Show.
    void SetVisible(bool visible) {
        {
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
            visible_ = visible;
        }
        UpdateScreen();
    }

    void Place(BannerAnchor anchor, int x, int y) {
        {
            std::lock_guard lock(mutex_);
            anchor_ = anchor;
            x_ = x;
            y_ = y;
        }
        UpdateScreen();
    }

    // Puts the banner on the shared screen or takes it off; the first appearance after a
    // load records the impression and earns its revenue.
    void UpdateScreen() {
        auto sdk = sdk_.lock();
        if (!sdk) return;
        bool onScreen, impression = false;
        BannerOnScreen banner{SimAdNetwork::AdMob, format_, adUnitId_};
        {
            std::lock_guard lock(mutex_);
            onScreen = visible_ && loaded_ && !destroyed_;
            // Marked under the lock, so hiding and showing the same ad again earns nothing more.
            if (onScreen && !impressed_) impression = impressed_ = true;
            banner.anchor = anchor_;
            banner.x = x_;
            banner.y = y_;
        }
        banner.widthDp = size_.width;
        banner.heightDp = size_.height;
        if (!onScreen) return sdk->screen().RemoveBanner(screenKey_);
        sdk->screen().PutBanner(screenKey_, banner);
        if (!impression) return;
        auto self = shared_from_this();
        AdValue value = Paid(sdk->Behaviour(format_));
        sdk->worker().Post(0, [self, value] {
            self->OnAdImpressionRecorded.Invoke();
            self->OnAdPaid.Invoke(value);
        });
    }

    const std::weak_ptr<SimAdMob> sdk_;
    const std::string adUnitId_;
    const AdSize size_;
    mutable std::mutex mutex_;
    BannerAnchor anchor_;
    int x_, y_;
    const std::uint64_t screenKey_;
    const SimAdFormat format_;
    bool visible_ = true;  // an AdMob banner shows itself once loaded unless hidden
    bool loaded_ = false;
    bool destroyed_ = false;
    bool impressed_ = false;
    std::uint64_t loadSerial_ = 0;
};

// ---- interstitial, rewarded and app-open ads ----

template <class Base>
class SimFullScreenAd : public Base, public std::enable_shared_from_this<SimFullScreenAd<Base>> {
  public:
    // An ad object good for one showing: StartShow uses it up, and Present puts it on the screen
    // after the show latency. It has to be owned by a shared_ptr, because its tasks and callbacks
    // keep it alive through shared_from_this.
    SimFullScreenAd(std::weak_ptr<SimAdMob> sdk, std::string adUnitId, SimAdFormat format)
        : sdk_(std::move(sdk)), adUnitId_(std::move(adUnitId)), format_(format) {}

    // Turns false as soon as Show is called, before the ad appears.
    bool CanShowAd() const override {
        std::lock_guard lock(mutex_);
        return !shown_ && !destroyed_;
    }
    void Destroy() override {
        std::lock_guard lock(mutex_);
        destroyed_ = true;
    }
    std::string GetAdUnitID() const override { return adUnitId_; }

  protected:
    void StartShow(std::function<void(Reward)> onReward) {
        auto sdk = sdk_.lock();
        if (!sdk) return;
        auto self = this->shared_from_this();
        std::optional<AdError> refused;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_)
                refused = AdError{admob_errors::kInternalError, "The ad has been destroyed."};
            else if (shown_)
                refused = AdError{admob_errors::kAdAlreadyUsed, "The ad has already been shown."};
            // Set even when the show is refused or fails later, so one attempt uses the ad up and
            // a retry needs a new load.
            shown_ = true;
        }
        // Read once here, so a SetBehaviour during the show latency does not change the revenue
        // this ad reports.
        AdFormatBehaviour behaviour = sdk->Behaviour(format_);
        if (!refused && behaviour.failToShow)
            refused = AdError{admob_errors::kInternalError, "The ad failed to show."};
        if (refused) {
            sdk->worker().Post(
                0, [self, e = *refused] { self->OnAdFullScreenContentFailed.Invoke(e); });
            return;
        }
        std::weak_ptr<SimAdMob> weakSdk = sdk_;
        sdk->worker().Post(sdk->showLatencyMs(), [self, weakSdk, onReward, behaviour] {
            if (auto sdk = weakSdk.lock()) self->Present(*sdk, onReward, Paid(behaviour));
        });
    }

  private:
    void Present(SimAdMob& sdk, std::function<void(Reward)> onReward, AdValue value) {
        auto self = this->shared_from_this();
        SimAdScreen::Presentation p;
        p.network = SimAdNetwork::AdMob;
        p.format = format_;
        p.adUnitId = adUnitId_;
        // The screen keeps these closures while the ad is up, so the ad object lives until it is
        // closed even if the game lets go of it.
        p.onShown = [self, value] {
            self->OnAdFullScreenContentOpened.Invoke();
            self->OnAdImpressionRecorded.Invoke();
            self->OnAdPaid.Invoke(value);
        };
        // Interstitials and app-open ads pass nullptr, which leaves onRewarded empty, and the
        // screen then skips it.
        if (onReward) p.onRewarded = [onReward] { onReward(Reward{"Reward", 1}); };
        p.onClosed = [self] { self->OnAdFullScreenContentClosed.Invoke(); };
        // Another ad may have gone up during the show latency. This already runs on the worker, so
        // the failure is raised directly instead of posted.
        if (!sdk.screen().Present(std::move(p)))
            self->OnAdFullScreenContentFailed.Invoke(AdError{
                admob_errors::kAnotherAdShowing, "Another full-screen ad is already showing."});
    }

    const std::weak_ptr<SimAdMob> sdk_;
    const std::string adUnitId_;
    const SimAdFormat format_;
    mutable std::mutex mutex_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// The inherited constructor lets LoadFullScreen build all three kinds the same way; with no reward
// to pay, Show passes nullptr.
class SimInterstitialAd final : public SimFullScreenAd<InterstitialAd> {
  public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show() override { StartShow(nullptr); }
};

class SimAppOpenAd final : public SimFullScreenAd<AppOpenAd> {
  public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show() override { StartShow(nullptr); }
};

class SimRewardedAd final : public SimFullScreenAd<RewardedAd> {
  public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show(std::function<void(Reward)> userEarnedReward) override {
        StartShow(std::move(userEarnedReward));
    }
    // The same label and amount that Present pays, so the two must be changed together.
    Reward GetRewardItem() const override { return Reward{"Reward", 1}; }
};

}  // namespace

// The screen size and the show and init latencies are fixed here, while the per-format behaviour
// can be replaced through SetBehaviour.
SimAdMob::SimAdMob(SimWorker& worker, SimAdScreen& screen, const SimConfig& config,
                   std::function<bool()> online)
    : worker_(worker),
      screen_(screen),
      screenMetrics_(config.screen),
      showLatencyMs_(config.fullScreen.showLatencyMs),
      initLatencyMs_(config.admob.initLatencyMs),
      online_(std::move(online)),
      dice_(config.seed),
      behaviour_(config.admob) {}

void SimAdMob::Initialize(std::function<void(InitializationStatus)> onComplete) {
    std::weak_ptr<SimAdMob> weak = weak_from_this();
    worker_.Post(initLatencyMs_, [weak, onComplete = std::move(onComplete)] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->mutex_);
            // Set before the callback, so IsInitialized is already true inside it; the lock is
            // dropped first because that call takes it too. DecideLoad does not look at this flag,
            // so loads can fill before it is set.
            self->initialized_ = true;
        }
        if (onComplete) onComplete(InitializationStatus{true});
    });
}

void SimAdMob::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(mutex_);
    requestConfiguration_ = configuration;
}

RequestConfiguration SimAdMob::GetRequestConfiguration() const {
    std::lock_guard lock(mutex_);
    return requestConfiguration_;
}

void SimAdMob::SetiOSAppPauseOnBackground(bool pause) {
    std::lock_guard lock(mutex_);
    pauseOnBackground_ = pause;
}

void SimAdMob::SetRaiseAdEventsOnMainThread(bool value) {
    std::lock_guard lock(mutex_);
    eventsOnMainThread_ = value;
}

bool SimAdMob::raiseAdEventsOnMainThread() const {
    std::lock_guard lock(mutex_);
    return eventsOnMainThread_;
}

AdSize SimAdMob::AnchoredAdaptiveBannerSize(int widthDp) const {
    // Zero or a negative width means the full screen width: 0 on a 360 x 640 screen gives 360 x
    // 56, the height rounded from 56.25.
    int width = widthDp > 0 ? widthDp : screenMetrics_.widthDp;
    return AdSize{width, AdaptiveBannerHeightDp(width, screenMetrics_), true};
}

std::shared_ptr<BannerView> SimAdMob::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) {
    return MakeBanner(adUnitId, size, AnchorOf(position), 0, 0);
}

std::shared_ptr<BannerView> SimAdMob::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                       int x, int y) {
    return MakeBanner(adUnitId, size, BannerAnchor::Custom, x, y);
}

std::shared_ptr<BannerView> SimAdMob::MakeBanner(const std::string& adUnitId, AdSize size,
                                                 BannerAnchor anchor, int x, int y) {
    // The width is settled before the view is built, since its size is const from then on; the
    // height is kept as given.
    if (size.width <= 0) size.width = screenMetrics_.widthDp;
    return std::make_shared<SimBannerView>(weak_from_this(), adUnitId, size, anchor, x, y,
                                           screen_.NewBannerKey());
}

// The shared path of the three full-screen loads. The latency is read when the load is asked for,
// but the fill is decided once it has passed, so a SetBehaviour in between can change the outcome.
// The callback gets an ad and no error, or nullptr and the error.
template <class Concrete, class Interface>
void SimAdMob::LoadFullScreen(SimAdFormat format, const std::string& adUnitId,
                              const AdRequest& request, AdLoadCallback<Interface> onLoaded) {
    RecordLoad(format, adUnitId, request);
    std::weak_ptr<SimAdMob> weak = weak_from_this();
    worker_.Post(Behaviour(format).loadLatencyMs, [weak, format, adUnitId, onLoaded] {
        auto self = weak.lock();
        if (!self) return;
        // Runs even without a callback, so the load still takes its draw and later loads fill as
        // they would have with one.
        auto error = self->DecideLoad(format, adUnitId);
        if (!onLoaded) return;
        if (error) return onLoaded(nullptr, error);
        onLoaded(std::make_shared<Concrete>(weak, adUnitId, format), std::nullopt);
    });
}

void SimAdMob::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                  AdLoadCallback<InterstitialAd> onLoaded) {
    LoadFullScreen<SimInterstitialAd>(SimAdFormat::Interstitial, adUnitId, request,
                                      std::move(onLoaded));
}

void SimAdMob::LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                              AdLoadCallback<RewardedAd> onLoaded) {
    LoadFullScreen<SimRewardedAd>(SimAdFormat::Rewarded, adUnitId, request, std::move(onLoaded));
}

void SimAdMob::LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                             AdLoadCallback<AppOpenAd> onLoaded) {
    LoadFullScreen<SimAppOpenAd>(SimAdFormat::AppOpen, adUnitId, request, std::move(onLoaded));
}

bool SimAdMob::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void SimAdMob::SetAppState(AppState state) {
    std::weak_ptr<SimAdMob> weak = weak_from_this();
    worker_.Post(0, [weak, state] {
        if (auto self = weak.lock()) self->AppStateChanged.Invoke(state);
    });
}

void SimAdMob::SetBehaviour(SimAdFormat format, const AdFormatBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_.Format(format) = behaviour;
}

// Returns a copy, so callers can use the settings without the lock. It locks mutex_ itself and
// must not be called with that held.
AdFormatBehaviour SimAdMob::Behaviour(SimAdFormat format) const {
    std::lock_guard lock(mutex_);
    return behaviour_.Format(format);
}

std::vector<SimAdMob::LoadRecord> SimAdMob::Loads() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

// Called when a load is asked for, so loads that later fail or are overtaken by a newer one are
// listed as well.
void SimAdMob::RecordLoad(SimAdFormat format, const std::string& adUnitId,
                          const AdRequest& request) {
    std::lock_guard lock(mutex_);
    loads_.push_back({format, adUnitId, request});
}

// Returns no value when the load fills. The order matters for repeatable runs: an empty id or a
// missing network ends the load before the dice, so it uses up no draw. With a fill of 0.25, a
// draw of 0.2 fills and one of 0.25 does not.
std::optional<LoadAdError> SimAdMob::DecideLoad(SimAdFormat format, const std::string& adUnitId) {
    if (adUnitId.empty())
        return LoadAdError{{admob_errors::kInvalidRequest, "Invalid ad unit id."}};
    // Without an online_ function the device counts as online.
    if (online_ && !online_()) return LoadAdError{{admob_errors::kNetworkError, "Network error."}};
    if (!dice_.Fills(Behaviour(format).fill))
        return LoadAdError{{admob_errors::kNoFill, "No fill."}};
    return std::nullopt;
}

}  // namespace services
