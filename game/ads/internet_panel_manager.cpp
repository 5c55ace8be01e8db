/*
 * Turns connection reports into at most one panel. Visibility picks where the reports come from: a
 * CheckInternetOverTime component added by Initialize, or the scene listener held between OnEnable
 * and OnDisable. Both end in Hide, which creates or destroys the panel.
 */
#include "game/ads/internet_panel_manager.h"

#include "game/ads/ad_constants.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/check_internet_over_time.h"
#include "game/ads/no_internet_panel.h"
#include "game/ads/prefabs.h"

namespace {
// The panel template ships with the game, so it is there before anything can ask for it.
[[maybe_unused]] const bool kPanelRegistered = [] {
    Prefabs::Register(InternetPanelManager::kDefaultResourcePath, NoInternetPanel::Build);
    return true;
}();
}  // namespace

void InternetPanelManager::Initialize() {
    if (Visibility == PopupStatus::NeverShow) return;
    if (Visibility == PopupStatus::OnUpdateLoop) {
        auto watch = gameObject()->AddComponent<CheckInternetOverTime>();
        // The callback tests this handle, so a report that comes after the component has gone does
        // nothing.
        engine::Ref<InternetPanelManager> self(this);
        watch->SetCallback([self](bool connected) {
            if (self) self->Hide(connected);
        });
    }
    // OnSceneChange: the scene listener of OnEnable does the watching.
}

void InternetPanelManager::Hide(bool internetStatus) {
    if (internetStatus) {
        if (Panel) engine::Destroy(Panel);
        // Cleared so that the next offline report can build a new panel; a set handle stops it
        // below.
        Panel = nullptr;
        return;
    }
    // The setting is read only when offline, so switching it off leaves a shown panel up until the
    // connection returns.
    if (!AdsManager::RemoteSettings().ShowInternetPanel || Panel) return;
    Panel = Prefabs::Instantiate(resourcePath);
    if (Panel) engine::DontDestroyOnLoad(Panel);
}

void InternetPanelManager::OnEnable() {
    sceneListener_ = engine::SceneManager::AddSceneLoadedListener(
        [this](const engine::SceneInfo& scene) { OnActiveSceneChanged(scene); }, this);
}

void InternetPanelManager::OnDisable() {
    if (sceneListener_) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    // Zero stands for no listener, so a repeated disable removes nothing.
    sceneListener_ = 0;
}

void InternetPanelManager::OnActiveSceneChanged(const engine::SceneInfo& /*scene*/) {
    // The listener is registered in every mode, so the other two are turned away here.
    if (Visibility != PopupStatus::OnSceneChange) return;
    Hide(AdConstants::InternetAvailable());
}
