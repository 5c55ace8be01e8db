/*
 * Start runs FetchSettings as a coroutine: it signs in if online, subscribes to FetchCompleted and
 * then requests the configuration. The answer is queued through ThreadDispatcher to
 * ApplyRemoteSettings, which writes the ping threshold into InternetConnectivity. OnDestroy ends
 * the subscription.
 */
#include "game/ads/remote_setting_bridge.h"

#include <atomic>

#include "engine/log.h"
#include "game/ads/ad_constants.h"
#include "game/ads/internet_connectivity.h"
#include "game/ads/thread_dispatcher.h"
#include "services/device/platform.h"

engine::Ref<RemoteSettingBridge> RemoteSettingBridge::Instance;

namespace {
// Set from the service's thread when a sign-in step has answered, whatever it answered.
using Answered = std::shared_ptr<std::atomic<bool>>;

// The result is ignored, so a failed step ends the wait as well and the fetch still goes ahead.
// Callback and wait share ownership of the flag, so a late answer has a valid place to write.
std::function<void(bool)> Mark(const Answered& answered) {
    return [answered](bool) { answered->store(true); };
}

engine::WaitAwaiter WaitForAnswer(const Answered& answered) {
    return engine::WaitUntil([answered] { return answered->load(); });
}
}  // namespace

void RemoteSettingBridge::Awake() {
    Instance = this;
}

void RemoteSettingBridge::Start() {
    StartCoroutine(FetchSettings());
}

engine::Routine RemoteSettingBridge::FetchSettings() {
    // A failure on the way only means the threshold keeps its value: nothing to report.
    try {
        platform_ = services::Platform::Current();
        services::RemoteConfig& remote = platform_->remoteConfig();
        if (AdConstants::InternetAvailable()) {
            auto initialized = std::make_shared<std::atomic<bool>>(false);
            remote.InitializeServices(Mark(initialized));
            co_await WaitForAnswer(initialized);
            if (!remote.IsSignedIn()) {
                auto signedIn = std::make_shared<std::atomic<bool>>(false);
                remote.SignInAnonymously(Mark(signedIn));
                co_await WaitForAnswer(signedIn);
            }
        }
        engine::Ref<RemoteSettingBridge> self(this);
        // Subscribed before FetchConfigs is called, so even an immediate answer finds its
        // listener.
        fetchToken_ = remote.FetchCompleted.Add([self](services::ConfigResponse response) {
            // The handle is tested when the queued job runs, not when it is queued, because the
            // component may be destroyed in between.
            ThreadDispatcher::Enqueue([self, response] {
                if (self) self->ApplyRemoteSettings(response);
            });
        });
        remote.FetchConfigs();
    } catch (...) {
    }
}

void RemoteSettingBridge::ApplyRemoteSettings(services::ConfigResponse /*response*/) {
    if (!InternetConnectivity::instance) {
        engine::Debug::LogWarning("no InternetConnectivity to take the ping threshold",
                                  "RemoteSettingBridge");
        return;
    }
    InternetConnectivity::instance->ping =
        platform_->remoteConfig().GetInt("PingThreshold", kDefaultPingThreshold);
}

void RemoteSettingBridge::OnDestroy() {
    // Token and platform are still unset if the component goes before FetchSettings got as far as
    // subscribing.
    if (fetchToken_ && platform_) platform_->remoteConfig().FetchCompleted.Remove(fetchToken_);
    fetchToken_ = 0;
}
