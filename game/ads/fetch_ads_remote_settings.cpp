#include "game/ads/fetch_ads_remote_settings.h"

#include "engine/log.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/thread_dispatcher.h"
#include "services/device/platform.h"

namespace {
constexpr const char* kContext = "FetchAdsRemoteSettings";
}

void FetchAdsRemoteSettings::Initialize() {
    if (!hasInitialized) {
        hasInitialized = true;
        platform_ = services::Platform::Current();
        // Runs on the service's thread: only the handle is copied there, the component is
        // looked at on the main thread, where it may have gone in the meantime.
        engine::Ref<FetchAdsRemoteSettings> self(this);
        fetchToken_ =
            platform_->remoteConfig().FetchCompleted.Add([self](services::ConfigResponse response) {
                ThreadDispatcher::Enqueue([self, response] {
                    if (self) self->OnFetchCompleted(response);
                });
            });
    }
    platform_->remoteConfig().FetchConfigs();
}

void FetchAdsRemoteSettings::OnFetchCompleted(services::ConfigResponse response) {
    if (response.requestStatus != services::ConfigRequestStatus::Success) return;
    ParseJson(platform_->remoteConfig().GetJson("AdsSettings", "{}"));
}

void FetchAdsRemoteSettings::ParseJson(const std::string& json) {
    engine::Debug::Log("json file data" + json, kContext);
    if (json.empty()) return;
    engine::Debug::Log("json file data after" + json, kContext);
    // "{}" is what the service answers when it holds no ad settings.
    if (json.size() <= 2) return;
    if (auto record = AdsRemoteSettings::FromJson(json)) AdsRemoteSettings::Replace(*record);
}

void FetchAdsRemoteSettings::OnDestroy() {
    if (hasInitialized && platform_) platform_->remoteConfig().FetchCompleted.Remove(fetchToken_);
}
