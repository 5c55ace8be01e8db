#pragma once
// The simulated outside world in one bundle: one of each simulated SDK and device service,
// all built from one SimConfig, sharing one worker thread and one clock. Game code reaches
// the interfaces through the process-wide current platform, which the app sets at start and
// every test sets (or resets) in its set-up. The on-screen layer and tests also reach the
// simulators themselves, to see what is up and to close it.

#include <filesystem>
#include <memory>

#include "services/ads/admob_sdk.h"
#include "services/ads/max_sdk.h"
#include "services/ads/sim_ad_screen.h"
#include "services/ads/sim_admob.h"
#include "services/ads/sim_max.h"
#include "services/consent/consent_sdk.h"
#include "services/consent/sim_consent.h"
#include "services/device/activity.h"
#include "services/device/connectivity.h"
#include "services/device/monetization_bridge.h"
#include "services/device/notifications.h"
#include "services/device/review.h"
#include "services/device/shared_preferences.h"
#include "services/device/sim_activity.h"
#include "services/device/sim_config.h"
#include "services/device/sim_connectivity.h"
#include "services/device/sim_dialogs.h"
#include "services/device/sim_monetization_bridge.h"
#include "services/device/sim_notifications.h"
#include "services/device/sim_review.h"
#include "services/device/sim_worker.h"
#include "services/remote/remote_config.h"
#include "services/remote/remote_settings.h"
#include "services/remote/sim_remote_config.h"
#include "services/remote/sim_remote_settings.h"

namespace services {

class Platform {
  public:
    // Files (notifications.json, shared_prefs.json, logs/monetization.log) go to
    // `dataFolder`; with an empty folder everything stays in memory.
    Platform(SimConfig config, std::filesystem::path dataFolder,
             SimWorker::ClockMode clock = SimWorker::ClockMode::Manual);
    // With the config of <dataFolder>/services.json (written with the defaults if missing).
    static std::shared_ptr<Platform> Create(const std::filesystem::path& dataFolder,
                                            SimWorker::ClockMode clock);
    // Stops the worker first, so no callback runs while the simulators go.
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // ---- what game code calls ----
    AdMobSdk& admob() { return *admob_; }
    MaxSdk& max() { return *max_; }
    ConsentSdk& consent() { return *consent_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    RemoteSettings& remoteSettings() { return *remoteSettings_; }
    Notifications& notifications() { return *notifications_; }
    InAppReview& review() { return *review_; }
    Activity* currentActivity() { return hasActivity_ ? activity_.get() : nullptr; }
    QNMonetization& monetization() { return *monetization_; }
    Connectivity& connectivity() { return *connectivity_; }
    SharedPreferences& sharedPreferences() { return *prefs_; }

    // ---- what the app, the on-screen layer and tests use ----
    SimWorker& worker() { return *worker_; }
    SimAdScreen& adScreen() { return *screen_; }
    SimDialogs& dialogs() { return *dialogs_; }
    SimAdMob& simAdMob() { return *admob_; }
    SimMax& simMax() { return *max_; }
    SimConsent& simConsent() { return *consent_; }
    SimRemoteConfig& simRemoteConfig() { return *remoteConfig_; }
    SimRemoteSettings& simRemoteSettings() { return *remoteSettings_; }
    SimNotifications& simNotifications() { return *notifications_; }
    SimReview& simReview() { return *review_; }
    SimActivity& simActivity() { return *activity_; }
    SimMonetizationBridge& simMonetization() { return *monetization_; }
    SimConnectivity& simConnectivity() { return *connectivity_; }
    const SimConfig& config() const { return config_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Main thread only. Never null: with none set, a platform with the default config, no
    // files and a clock nobody advances (so the SDKs take calls but hardly ever answer).
    static std::shared_ptr<Platform> Current();
    static void SetCurrent(std::shared_ptr<Platform> platform);
    static void ResetCurrent();

  private:
    const SimConfig config_;
    const std::filesystem::path dataFolder_;
    const bool hasActivity_;
    std::unique_ptr<SimWorker> worker_;  // first: everything below posts to it
    std::unique_ptr<SimAdScreen> screen_;
    std::unique_ptr<SimDialogs> dialogs_;
    std::unique_ptr<FileSharedPreferences> prefs_;
    std::shared_ptr<SimConnectivity> connectivity_;
    std::shared_ptr<SimAdMob> admob_;
    std::shared_ptr<SimMax> max_;
    std::shared_ptr<SimConsent> consent_;
    std::shared_ptr<SimRemoteConfig> remoteConfig_;
    std::shared_ptr<SimRemoteSettings> remoteSettings_;
    std::unique_ptr<SimNotifications> notifications_;
    std::shared_ptr<SimReview> review_;
    std::unique_ptr<SimActivity> activity_;
    std::unique_ptr<SimMonetizationBridge> monetization_;
};

}  // namespace services
