/*
 * On each enable, reads the remote switch first and, unless it is true, requests an interstitial
 * under the active scene's name.
 */
#include "game/ads/custom_ad_caller.h"

#include <exception>

#include "engine/log.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "services/device/platform.h"

namespace {
// Every build runs against the Android device layer of services/.
constexpr bool kRunningOnAndroid = true;
}  // namespace

void CustomAdCaller::OnEnable() {
    try {
        preference = Adspref::ShowAds;
        const char* key = kRunningOnAndroid ? kReviewKeyAndroid : kReviewKeyOther;
        // The default of false lets the ad through when the switch is not set.
        if (services::Platform::Current()->remoteSettings().GetBool(key, false)) return;
        engine::Debug::Log("Ads Calling.....", "CustomAdCaller");
        if (preference == Adspref::ShowAds && AdsManager::Instance)
            AdsManager::Instance->ShowInterstitial(engine::SceneManager::GetActiveScene().name);
    } catch (const std::exception& e) {
        // A standard exception stops here, so a failing ad call does not disturb the activation.
        engine::Debug::LogError(e.what(), "CustomAdCaller");
    }
}
