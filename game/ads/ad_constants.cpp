/*
 * Keeps the ad package's yes/no flags in the player preferences and answers network and test-unit
 * questions. Both writers save at once, so a flag set just before the app is killed is still there
 * on the next run.
 */
#include "game/ads/ad_constants.h"

#include "engine/player_prefs.h"
#include "game/ads/mobile_toast.h"
#include "services/device/platform.h"

using engine::PlayerPrefs;

bool AdConstants::PolicyAccepted() {
    // A key that was never written reads as 0, so a new player counts as not having accepted.
    return PlayerPrefs::GetInt(kPrivacyPolicy, 0) == 1;
}

void AdConstants::AcceptPolicy() {
    PlayerPrefs::SetInt(kPrivacyPolicy, 1);
    PlayerPrefs::Save();
}

void AdConstants::EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    PlayerPrefs::SetInt(kUseLogs, 1);
    PlayerPrefs::Save();
}

bool AdConstants::InternetAvailable() {
    // The same network the SDKs see, so "offline" means the same thing everywhere.
    return services::Platform::Current()->connectivity().internetReachability() !=
           engine::NetworkReachability::NotReachable;
}

std::string AdConstants::GetAdmobTestID(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::MREC:
            return "ca-app-pub-3940256099942544/6300978111";
        case AdFormat::Interstitial:
            return "ca-app-pub-3940256099942544/1033173712";
        case AdFormat::Rewarded:
            return "ca-app-pub-3940256099942544/5224354917";
        case AdFormat::AppOpen:
            return "ca-app-pub-3940256099942544/9257395921";
        case AdFormat::NativeAd:
            return "ca-app-pub-3940256099942544/2247696110";
        case AdFormat::RewardedInt:
            // Leads to the empty id below, which the AdMob request methods take as "nothing to
            // load".
            break;
    }
    return "";
}
