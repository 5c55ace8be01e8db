#include "game/flow/persistent_objects.h"

#include "engine/scene_kit.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ad_network_applovin.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_build_settings.h"
#include "game/ads/ads_manager.h"
#include "game/ads/fetch_ads_remote_settings.h"
#include "game/ads/internet_panel_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"

using namespace engine;

namespace {

void SoundManager(Scene& scene) {
    auto object = scene.Spawn("AudioManager");
    auto manager = object.Add<AudioManager>();
    for (const AudioManager::NamedClip& named : AudioManager::NamedClips())
        (*manager).*named.member = object.Clip(named.name);
}

void AdPackage(Scene& scene) {
    const AdsBuildSettings settings =
        LoadAdsBuildSettings(ResolveAdsSettingsPath(kShippedAdsSettingsPath));
    auto object = scene.Spawn("AdsManager");
    auto ads = object.Add<AdsManager>();
    ads->Admob = object.Add<AdNetworkAdmob>();
    ads->Applovin = object.Add<AdNetworkAppLovin>();
    ads->ConsentSettings = object.Add<AdmobConsentController>();
    ads->InternetPanel = object.Add<InternetPanelManager>();
    ads->RemoteConfig = object.Add<FetchAdsRemoteSettings>();
    ads->ConsentSettings->TestDeviceID = settings.TestDeviceID;
    ads->BannerID = settings.BannerID;
    ads->MrecID = settings.MrecID;
    ads->InterstitialID = settings.InterstitialID;
    ads->RewardedID = settings.RewardedID;
    ads->AppOpenID = settings.AppOpenID;
    ads->MaxSDKKey = settings.MaxSDKKey;
    ads->MaxBanner = settings.MaxBanner;
    ads->MaxInterstitial = settings.MaxInterstitial;
    ads->MaxRewarded = settings.MaxRewarded;
    ads->MaxAppopen = settings.MaxAppopen;
    ads->PrivacyPolicy = settings.PrivacyPolicy;
}

}  // namespace

void SpawnPersistentObjects(Scene& scene) {
    if (EventManager::Instance) return;
    scene.Spawn("EventManager").Add<EventManager>();
    scene.Spawn("PersistableSO").Add<PersistableSO>();
    SoundManager(scene);
    AdPackage(scene);
}
