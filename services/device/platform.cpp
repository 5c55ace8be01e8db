#include "services/device/platform.h"

#include <utility>

#include "engine/log.h"

namespace services {

Platform::Platform(SimConfig config, std::filesystem::path dataFolder, SimWorker::ClockMode clock)
    : config_(std::move(config)),
      dataFolder_(std::move(dataFolder)),
      hasActivity_(config_.device.hasActivity) {
    worker_ = std::make_unique<SimWorker>(clock);
    screen_ = std::make_unique<SimAdScreen>(*worker_, config_.fullScreen);
    dialogs_ = std::make_unique<SimDialogs>(*worker_);
    prefs_ = std::make_unique<FileSharedPreferences>(dataFolder_);
    connectivity_ = std::make_shared<SimConnectivity>(*worker_, config_.device);
    // The lambda owns a share of the connectivity object, so it stays valid for as long as a
    // service keeps the callback.
    auto online = [c = connectivity_] { return c->online(); };
    admob_ = std::make_shared<SimAdMob>(*worker_, *screen_, config_, online);
    max_ = std::make_shared<SimMax>(*worker_, *screen_, config_, online);
    consent_ = std::make_shared<SimConsent>(*worker_, *dialogs_, *prefs_, config_.consent);
    remoteConfig_ = std::make_shared<SimRemoteConfig>(*worker_, config_.remote, online);
    remoteSettings_ = std::make_shared<SimRemoteSettings>(*worker_, config_.remote, online);
    notifications_ = std::make_unique<SimNotifications>(dataFolder_);
    review_ = std::make_shared<SimReview>(*worker_, *dialogs_, config_.review);
    activity_ =
        std::make_unique<SimActivity>(*worker_, *dialogs_, config_.device.wifiPickerAvailable);
    monetization_ =
        std::make_unique<SimMonetizationBridge>(dataFolder_, config_.device.advertisingId);
    remoteSettings_->Start();
}

std::shared_ptr<Platform> Platform::Create(const std::filesystem::path& dataFolder,
                                           SimWorker::ClockMode clock) {
    return std::make_shared<Platform>(LoadSimConfig(dataFolder), dataFolder, clock);
}

Platform::~Platform() {
    worker_->Shutdown();
}

namespace {
std::shared_ptr<Platform>& Installed() {
    static std::shared_ptr<Platform> current;
    return current;
}
}  // namespace

std::shared_ptr<Platform> Platform::Current() {
    if (auto current = Installed()) return current;
    // Built on the first call that finds nothing installed, then kept, so the warning is logged
    // once.
    static const std::shared_ptr<Platform> fallback = [] {
        engine::Debug::LogWarning("no platform was set up; using a silent stand-in", "Platform");
        return std::make_shared<Platform>(SimConfig{}, std::filesystem::path{});
    }();
    return fallback;
}

void Platform::SetCurrent(std::shared_ptr<Platform> platform) {
    // The new platform is installed before the old one can be destroyed, so Current already
    // answers with the new one during that destructor.
    auto previous = std::exchange(Installed(), std::move(platform));
    // `previous` may be the last owner: it stops its worker here.
}

void Platform::ResetCurrent() {
    SetCurrent(nullptr);
}

}  // namespace services
