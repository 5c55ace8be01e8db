/*
 * Plays out ad loads, shows and banner refreshes as delayed tasks on a worker, keeping state under
 * mutex_ and raising events after releasing it. A full-screen ad goes through Load, FinishLoad,
 * Show and Present; callbacks given to the screen then raise the displayed, revenue, reward and
 * hidden events. A banner goes through CreateBanner, ScheduleBannerLoad, FinishBannerLoad and
 * UpdateBanner, and FinishBannerLoad schedules the next round while auto-refresh is on.
 * Full-screen loads fail until the task posted by InitializeSdk has run. Serial numbers let a
 * banner task recognise that a newer load or a stop has replaced it.
 */
#include "services/ads/sim_max.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.h"

namespace services {

namespace {

// With no default label, a compiler can warn when a new position is added without a case here.
BannerAnchor AnchorOf(MaxBannerPosition position) {
    switch (position) {
        case MaxBannerPosition::TopLeft:
            return BannerAnchor::TopLeft;
        case MaxBannerPosition::TopCenter:
            return BannerAnchor::TopCenter;
        case MaxBannerPosition::TopRight:
            return BannerAnchor::TopRight;
        case MaxBannerPosition::Centered:
            return BannerAnchor::Center;
        case MaxBannerPosition::CenterLeft:
            return BannerAnchor::CenterLeft;
        case MaxBannerPosition::CenterRight:
            return BannerAnchor::CenterRight;
        case MaxBannerPosition::BottomLeft:
            return BannerAnchor::BottomLeft;
        case MaxBannerPosition::BottomCenter:
            return BannerAnchor::BottomCenter;
        case MaxBannerPosition::BottomRight:
            return BannerAnchor::BottomRight;
    }
    // Catches a value that no case matches; flowing off the end of this function would be
    // undefined behaviour.
    return BannerAnchor::BottomCenter;
}

}  // namespace

// The worker and screen are kept by reference, so both must outlive this object. A configured
// refresh period of zero or less becomes 1 ms, because banner loads keep rescheduling themselves
// with that delay.
SimMax::SimMax(SimWorker& worker, SimAdScreen& screen, const SimConfig& config,
               std::function<bool()> online)
    : worker_(worker),
      screen_(screen),
      screenMetrics_(config.screen),
      showLatencyMs_(config.fullScreen.showLatencyMs),
      initLatencyMs_(config.applovin.initLatencyMs),
      bannerRefreshMs_(std::max<std::int64_t>(1, config.applovin.bannerRefreshMs)),
      online_(std::move(online)),
      dice_(config.seed + 1),
      behaviour_(config.applovin) {}

// Tasks hold a weak pointer, so queued work does not keep the object alive and is dropped once it
// is gone. Without a shared_ptr owner, weak_from_this is empty and every task would be silently
// dropped.
void SimMax::Post(std::int64_t delayMs, std::function<void(SimMax&)> task) {
    std::weak_ptr<SimMax> weak = weak_from_this();
    worker_.Post(delayMs, [weak, task = std::move(task)] {
        // The locked pointer keeps the object alive until the task returns, even if the last
        // outside owner lets go meanwhile.
        if (auto self = weak.lock()) task(*self);
    });
}

// ---- set-up ----

void SimMax::SetSdkKey(const std::string& sdkKey) {
    std::lock_guard lock(mutex_);
    sdkKey_ = sdkKey;
}

void SimMax::SetVerboseLogging(bool enabled) {
    std::lock_guard lock(mutex_);
    verbose_ = enabled;
}

void SimMax::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    std::lock_guard lock(mutex_);
    testDeviceIds_ = ids;
}

void SimMax::SetHasUserConsent(bool hasConsent) {
    std::lock_guard lock(mutex_);
    hasUserConsent_ = hasConsent;
}

bool SimMax::HasUserConsent() const {
    std::lock_guard lock(mutex_);
    return hasUserConsent_;
}

// A repeated call still replaces the ad unit list, but initializing_ is never cleared, so the
// start-up task is posted once and its event is raised once.
void SimMax::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    {
        std::lock_guard lock(mutex_);
        adUnits_ = adUnitIds;
        if (sdkKey_.empty()) engine::Debug::LogWarning("initialising without an SDK key", "SimMax");
        if (initializing_ || initialized_) return;
        initializing_ = true;
    }
    Post(initLatencyMs_, [](SimMax& self) {
        {
            // The flag is set before the event, so a handler can load ads at once. The lock ends
            // first because handlers may call back in and std::mutex is not recursive.
            std::lock_guard lock(self.mutex_);
            self.initialized_ = true;
        }
        self.OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{});
    });
}

bool SimMax::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// ---- interstitial, rewarded, app-open ----

MaxFullScreenEvents& SimMax::EventsFor(SimAdFormat format) {
    if (format == SimAdFormat::Rewarded) return Rewarded;
    if (format == SimAdFormat::AppOpen) return AppOpen;
    return Interstitial;
}

// Takes mutex_ itself, so calling it with the lock held would deadlock; CreateBanner reads
// behaviour_ directly for that reason. The copy lets callers use the settings after unlocking.
AdFormatBehaviour SimMax::Behaviour(SimAdFormat format) const {
    std::lock_guard lock(mutex_);
    return behaviour_.Format(format);
}

// Revenue is stored in millionths and reported in whole units: 2500 micros becomes 0.0025.
MaxAdInfo SimMax::InfoFor(SimAdFormat format, const std::string& adUnitId) const {
    return MaxAdInfo{static_cast<double>(Behaviour(format).revenueMicros) / 1e6, "AppLovin",
                     adUnitId};
}

// Gives the error for a failed load, or nullopt for a fill. Both callers run as posted tasks and
// call it unlocked, so online_ runs outside mutex_.
std::optional<MaxErrorInfo> SimMax::DecideLoad(SimAdFormat format) {
    // An empty online_ counts as connected. Being offline is decided before the dice, so such a
    // load uses no roll.
    if (online_ && !online_()) return MaxErrorInfo{max_errors::kNoNetwork, "No network"};
    if (!dice_.Fills(Behaviour(format).fill)) return MaxErrorInfo{max_errors::kNoFill, "No Fill"};
    return std::nullopt;
}

// Starts a load whose result arrives as an event. A call while the unit is loading or ready
// returns silently, with no second event.
void SimMax::Load(SimAdFormat format, const std::string& adUnitId) {
    bool notInitialized = false;
    {
        std::lock_guard lock(mutex_);
        if (!initialized_) {
            notInitialized = true;
        } else {
            // The key includes the format, so the same id used for two formats has two independent
            // records. The first load creates the record.
            Unit& unit = units_[{format, adUnitId}];
            if (unit.loading || unit.ready) return;  // one load or one ready ad per unit
            unit.loading = true;
        }
    }
    // Reported through the worker, like the other load outcomes, and no unit record is created, so
    // a later Load starts afresh.
    if (notInitialized) {
        Post(0, [format, adUnitId](SimMax& self) {
            self.EventsFor(format).OnAdLoadFailedEvent.Invoke(
                adUnitId, MaxErrorInfo{max_errors::kNotInitialized, "The SDK is not initialized"});
        });
        return;
    }
    // Latency is read now, but fill is read in FinishLoad, so SetBehaviour can still change the
    // outcome of a load in progress.
    Post(Behaviour(format).loadLatencyMs,
         [format, adUnitId](SimMax& self) { self.FinishLoad(format, adUnitId); });
}

// Settles the unit's state before raising the event, so a handler can show the loaded ad or, after
// a failure, call Load again without being turned away by the loading flag.
void SimMax::FinishLoad(SimAdFormat format, const std::string& adUnitId) {
    auto error = DecideLoad(format);
    {
        std::lock_guard lock(mutex_);
        Unit& unit = units_[{format, adUnitId}];
        unit.loading = false;
        unit.ready = !error;
    }
    if (error)
        EventsFor(format).OnAdLoadFailedEvent.Invoke(adUnitId, *error);
    else
        EventsFor(format).OnAdLoadedEvent.Invoke(adUnitId, InfoFor(format, adUnitId));
}

bool SimMax::IsReady(SimAdFormat format, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.ready;
}

// Spends the ready ad, then posts either a display failure or the presentation. Each successful
// load allows one attempt.
void SimMax::Show(SimAdFormat format, const std::string& adUnitId, const std::string& placement) {
    std::optional<MaxErrorInfo> refused;
    {
        std::lock_guard lock(mutex_);
        // Uses find rather than operator[], so showing an unknown unit does not create a record
        // for it.
        auto it = units_.find({format, adUnitId});
        if (it == units_.end() || !it->second.ready)
            refused = MaxErrorInfo{max_errors::kFullscreenAdNotReady, "Ad not ready"};
        else
            it->second.ready = false;
    }
    // Checked after ready was cleared, so a simulated display failure also uses up the ad and the
    // unit must be loaded again.
    if (!refused && Behaviour(format).failToShow)
        refused = MaxErrorInfo{max_errors::kDisplayFailed, "The ad failed to display"};
    if (refused) {
        Post(0, [format, adUnitId, e = *refused](SimMax& self) {
            self.EventsFor(format).OnAdDisplayFailedEvent.Invoke(adUnitId, e,
                                                                 self.InfoFor(format, adUnitId));
        });
        return;
    }
    Post(showLatencyMs_, [format, adUnitId, placement](SimMax& self) {
        self.Present(format, adUnitId, placement);
    });
}

// Runs after the show latency and hands the ad to the shared screen, with callbacks that turn
// screen moments into SDK events.
void SimMax::Present(SimAdFormat format, const std::string& adUnitId,
                     const std::string& placement) {
    std::weak_ptr<SimMax> weak = weak_from_this();
    // Captured once, so the displayed, revenue, reward and hidden events carry the same revenue
    // even if SetBehaviour changes it while the ad is up.
    MaxAdInfo info = InfoFor(format, adUnitId);
    SimAdScreen::Presentation p;
    p.network = SimAdNetwork::AppLovin;
    p.format = format;
    p.adUnitId = adUnitId;
    p.placement = placement;
    // The screen receives weak pointers, so holding a presentation does not extend this object's
    // life.
    p.onShown = [weak, format, adUnitId, info] {
        if (auto self = weak.lock()) {
            self->EventsFor(format).OnAdDisplayedEvent.Invoke(adUnitId, info);
            self->EventsFor(format).OnAdRevenuePaidEvent.Invoke(adUnitId, info);
        }
    };
    // Other formats leave onRewarded unset, so the reward event is tied to rewarded ads.
    if (format == SimAdFormat::Rewarded)
        p.onRewarded = [weak, adUnitId, info] {
            if (auto self = weak.lock())
                self->Rewarded.OnAdReceivedRewardEvent.Invoke(adUnitId, MaxReward{"Reward", 1},
                                                              info);
        };
    p.onClosed = [weak, format, adUnitId, info] {
        if (auto self = weak.lock()) self->EventsFor(format).OnAdHiddenEvent.Invoke(adUnitId, info);
    };
    // The screen can be taken during the show latency, so this is tested here and not in Show. The
    // refused ad is already spent.
    if (!screen_.Present(std::move(p)))
        EventsFor(format).OnAdDisplayFailedEvent.Invoke(
            adUnitId,
            MaxErrorInfo{max_errors::kFullscreenAdAlreadyShowing, "Another ad is already showing"},
            info);
}

void SimMax::LoadInterstitial(const std::string& id) {
    Load(SimAdFormat::Interstitial, id);
}
bool SimMax::IsInterstitialReady(const std::string& id) const {
    return IsReady(SimAdFormat::Interstitial, id);
}
// The unnamed last argument, the custom data, is not passed on; the same holds for the other two
// formats.
void SimMax::ShowInterstitial(const std::string& id, const std::string& placement,
                              const std::string&) {
    Show(SimAdFormat::Interstitial, id, placement);
}

void SimMax::LoadRewardedAd(const std::string& id) {
    Load(SimAdFormat::Rewarded, id);
}
bool SimMax::IsRewardedAdReady(const std::string& id) const {
    return IsReady(SimAdFormat::Rewarded, id);
}
void SimMax::ShowRewardedAd(const std::string& id, const std::string& placement,
                            const std::string&) {
    Show(SimAdFormat::Rewarded, id, placement);
}

void SimMax::LoadAppOpenAd(const std::string& id) {
    Load(SimAdFormat::AppOpen, id);
}
bool SimMax::IsAppOpenAdReady(const std::string& id) const {
    return IsReady(SimAdFormat::AppOpen, id);
}
void SimMax::ShowAppOpenAd(const std::string& id, const std::string& placement,
                           const std::string&) {
    Show(SimAdFormat::AppOpen, id, placement);
}

// ---- banners ----

void SimMax::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    std::uint64_t oldKey = 0;
    {
        std::lock_guard lock(mutex_);
        auto [it, fresh] = banners_.try_emplace(adUnitId);
        // The old key is saved before the reset overwrites it; 0 means there is nothing to remove.
        if (!fresh) oldKey = it->second.screenKey;
        BannerSlot& b = it->second;
        // Clears visibility, width, parameters and colour too, so a re-created banner stays hidden
        // until ShowBanner is called again.
        b = BannerSlot{};
        b.state.position = position;
        b.screenKey = screen_.NewBannerKey();
        ScheduleBannerLoad(adUnitId, behaviour_.Format(SimAdFormat::Banner).loadLatencyMs, false);
    }
    if (oldKey) screen_.RemoveBanner(oldKey);
}

// Makes this the banner's only valid load by giving it a new serial. The entry must exist, since
// at() throws otherwise; callers have just found or created it under the same lock.
void SimMax::ScheduleBannerLoad(const std::string& adUnitId, std::int64_t delayMs, bool refresh) {
    BannerSlot& b = banners_.at(adUnitId);
    b.serial = nextBannerSerial_++;
    b.loadPending = true;
    b.refreshPending = refresh;
    // Copied for the task to compare later: if a load carries 4 and the banner is re-created with
    // 5, the first task finds a mismatch and stops.
    std::uint64_t serial = b.serial;
    Post(delayMs, [adUnitId, serial](SimMax& self) { self.FinishBannerLoad(adUnitId, serial); });
}

// Completes a load if its serial is still current, then chains the next refresh.
void SimMax::FinishBannerLoad(const std::string& adUnitId, std::uint64_t serial) {
    {
        std::lock_guard lock(mutex_);
        auto it = banners_.find(adUnitId);
        // Checked before deciding, so a stale load does not consume a dice roll.
        if (it == banners_.end() || it->second.serial != serial) return;
    }
    auto error = DecideLoad(SimAdFormat::Banner);
    {
        std::lock_guard lock(mutex_);
        auto it = banners_.find(adUnitId);
        // Checked again because the lock was released during the decision, when the banner could
        // have been destroyed, re-created or stopped.
        if (it == banners_.end() || it->second.serial != serial) return;
        BannerSlot& b = it->second;
        b.loadPending = false;
        b.state.loaded = !error;
        // Each finished load is a new ad, which may earn once when it is displayed.
        b.paid = false;
        // Failed loads are rescheduled too, so a banner without a fill tries again after the
        // refresh period.
        if (b.state.autoRefresh) ScheduleBannerLoad(adUnitId, bannerRefreshMs_, true);
    }
    if (error)
        Banner.OnAdLoadFailedEvent.Invoke(adUnitId, *error);
    else
        Banner.OnAdLoadedEvent.Invoke(adUnitId, InfoFor(SimAdFormat::Banner, adUnitId));
    // Comes after the event and rereads the state, so a change made by a handler is taken into
    // account. A failed load takes the banner off screen.
    UpdateBanner(adUnitId);
}

// Brings the screen in line with the banner's current state. Values are gathered under the lock,
// and the screen is called after it.
void SimMax::UpdateBanner(const std::string& adUnitId) {
    BannerOnScreen shown{SimAdNetwork::AppLovin, SimAdFormat::Banner, adUnitId};
    std::uint64_t key;
    bool onScreen, earns = false;
    {
        std::lock_guard lock(mutex_);
        auto it = banners_.find(adUnitId);
        if (it == banners_.end()) return;
        BannerSlot& b = it->second;
        key = b.screenKey;
        onScreen = b.state.visible && b.state.loaded;
        // Setting paid under the lock stops two simultaneous updates from both earning. Hiding and
        // showing the same ad does not pay again.
        if (onScreen && !b.paid) earns = b.paid = true;
        shown.anchor = AnchorOf(b.state.position);
        // Fractional widths round to the nearest dp, so 320.6 gives 321; zero or negative means
        // the full screen width.
        shown.widthDp = b.state.widthDp > 0 ? static_cast<int>(std::lround(b.state.widthDp))
                                            : screenMetrics_.widthDp;
        auto adaptive = b.state.extraParameters.find("adaptive_banner");
        // Only the exact text "true" turns on adaptive height; "True" or "1" keeps 50.
        bool isAdaptive = adaptive != b.state.extraParameters.end() && adaptive->second == "true";
        shown.heightDp = isAdaptive ? AdaptiveBannerHeightDp(shown.widthDp, screenMetrics_) : 50;
        shown.background = b.state.background;
    }
    if (!onScreen) return screen_.RemoveBanner(key);
    screen_.PutBanner(key, shown);
    if (earns)
        Post(0, [adUnitId](SimMax& self) {
            self.Banner.OnAdRevenuePaidEvent.Invoke(adUnitId,
                                                    self.InfoFor(SimAdFormat::Banner, adUnitId));
        });
}

// Applies a change to one banner and refreshes the screen. The edit runs with mutex_ held, so it
// must not call locking methods. An unknown id is ignored, so settings made before CreateBanner
// are lost.
template <class F>
void SimMax::EditBanner(const std::string& adUnitId, F edit) {
    {
        std::lock_guard lock(mutex_);
        auto it = banners_.find(adUnitId);
        if (it == banners_.end()) return;
        edit(it->second);
    }
    UpdateBanner(adUnitId);
}

void SimMax::ShowBanner(const std::string& id) {
    EditBanner(id, [](BannerSlot& b) { b.state.visible = true; });
}

void SimMax::HideBanner(const std::string& id) {
    EditBanner(id, [](BannerSlot& b) { b.state.visible = false; });
}

void SimMax::DestroyBanner(const std::string& adUnitId) {
    std::uint64_t key = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = banners_.find(adUnitId);
        if (it == banners_.end()) return;
        key = it->second.screenKey;
        // A pending load then finds no entry and stops. Serials are not reused, so it cannot match
        // a later banner with this id either.
        banners_.erase(it);
    }
    screen_.RemoveBanner(key);
}

void SimMax::StartBannerAutoRefresh(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    it->second.state.autoRefresh = true;
    // A load already pending is left to run, since FinishBannerLoad sees autoRefresh and continues
    // the chain; scheduling here would restart its wait.
    if (!it->second.loadPending) ScheduleBannerLoad(adUnitId, bannerRefreshMs_, true);
}

void SimMax::StopBannerAutoRefresh(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    BannerSlot& b = it->second;
    b.state.autoRefresh = false;
    // A refresh already scheduled is dropped; the first load of a new banner still lands.
    if (b.loadPending && b.refreshPending) {
        // The posted task cannot be recalled, so a new serial makes it stale. Clearing loadPending
        // lets StartBannerAutoRefresh schedule again, and the ad already loaded stays.
        b.serial = nextBannerSerial_++;
        b.loadPending = false;
    }
}

void SimMax::SetBannerExtraParameter(const std::string& id, const std::string& key,
                                     const std::string& value) {
    // Capturing by reference works because EditBanner runs the edit before returning.
    EditBanner(id, [&](BannerSlot& b) { b.state.extraParameters[key] = value; });
}

void SimMax::SetBannerBackgroundColor(const std::string& id, engine::Color color) {
    EditBanner(id, [&](BannerSlot& b) { b.state.background = color; });
}

void SimMax::SetBannerWidth(const std::string& id, float widthDp) {
    EditBanner(id, [&](BannerSlot& b) { b.state.widthDp = widthDp; });
}

// ---- queries ----

void SimMax::SetBehaviour(SimAdFormat format, const AdFormatBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_.Format(format) = behaviour;
}

// Returns a snapshot, which later changes do not affect, or nullopt when no such banner exists.
std::optional<MaxBannerState> SimMax::BannerState(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return std::nullopt;
    return it->second.state;
}

std::string SimMax::sdkKey() const {
    std::lock_guard lock(mutex_);
    return sdkKey_;
}

bool SimMax::verboseLogging() const {
    std::lock_guard lock(mutex_);
    return verbose_;
}

std::vector<std::string> SimMax::testDeviceAdvertisingIds() const {
    std::lock_guard lock(mutex_);
    return testDeviceIds_;
}

// Gives the list from the latest InitializeSdk call, even before initialisation finishes. Loads
// are not checked against it.
std::vector<std::string> SimMax::initializedAdUnits() const {
    std::lock_guard lock(mutex_);
    return adUnits_;
}

}  // namespace services
