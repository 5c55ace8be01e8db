/*
 * Start either goes straight to OnPolicyAccepted or shows the policy panel and waits for its
 * accept button. Both ways meet in OnPolicyAccepted, which starts the ad networks and then the
 * callback, once per instance. Accept also records the acceptance, which is what lets the next
 * start skip the panel.
 */
#include "game/ads/splash_manager.h"

#include <exception>

#include "engine/log.h"
#include "engine/ui.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ads_manager.h"
#include "game/ads/monetization_debugger.h"
#include "game/ads/policy_panel_template.h"
#include "game/ads/prefabs.h"
#include "game/ads/splash_callback.h"
#include "game/ads/splash_policy_panel.h"
#include "game/core/analytics_guard.h"

using namespace engine;

namespace {
// Over the policy panel, so its corner takes the five taps.
constexpr int kLogSwitchOrder = 950;

// The constant exists for its initializer, which registers the template before Start can ask for
// it.
[[maybe_unused]] const bool kTemplateRegistered = [] {
    Prefabs::Register(SplashManager::kPolicyPanelPath, BuildPolicyPanelTemplate);
    return true;
}();
}  // namespace

void SplashManager::Start() {
    if (AdConstants::PolicyAccepted()) {
        OnPolicyAccepted();
    } else {
        ShowPolicyPanel();
        AddLogSwitch();
    }
    GuardedAnalyticsCall("SplashManager",
                         [](services::AnalyticsServices& s) { s.gameAnalytics().Initialize(); });
}

void SplashManager::ShowPolicyPanel() {
    try {
        // If the builder throws, PolicyPanel stays empty and the check below takes the way out
        // without a panel.
        PolicyPanel = Prefabs::Instantiate(resourcePath);
    } catch (const std::exception& e) {
        Debug::LogError(e.what(), "SplashManager");
    }
    Ref<SplashPolicyPanel> panel =
        PolicyPanel ? PolicyPanel->GetComponentInChildren<SplashPolicyPanel>(true) : nullptr;
    if (!panel || !panel->m_AcceptBtn) {
        // A panel that cannot be accepted would leave the child in front of a splash that
        // never ends: go on without recording an acceptance, so the next start asks again.
        Debug::LogError("no policy panel with an accept button at \"" + resourcePath + "\"",
                        "SplashManager");
        if (PolicyPanel) PolicyPanel->SetActive(false);
        OnPolicyAccepted();
        return;
    }
    Ref<SplashManager> self(this);
    panel->m_AcceptBtn->onClick.AddListener([self] { self->Accept(); }, this);
    // The policy button is optional, unlike the accept button, without which the splash could not
    // go on.
    if (panel->m_PolicyBtn)
        panel->m_PolicyBtn->onClick.AddListener([self] { self->VisitWebsite(); }, this);
}

void SplashManager::AddLogSwitch() {
    auto canvasObject = GameObject::Create("MonetizationDebuggerCanvas");
    canvasObject->AddComponent<Canvas>()->sortingOrder = kLogSwitchOrder;
    canvasObject->AddComponent<CanvasScaler>();
    GameObject::Create("MonetizationDebugger", canvasObject->transform())
        ->AddComponent<MonetizationDebugger>();
}

void SplashManager::OnPolicyAccepted() {
    if (accepted_) return;
    // Set before the calls below, so a repeated call from within them returns at once.
    accepted_ = true;
    if (AdsManager* ads = AdsManager::Instance.get()) {
        // Set ahead of the initialization, so the choice is already in place when the networks
        // start.
        ads->SetAppOpenAutoShow(ShowAppopenOnLoad);
        ads->Initialize_AdNetworks();
    }
    if (Callback)
        Callback->OnPolicyAccepted();
    else
        Debug::LogError("no callback: the splash has nothing to start", "SplashManager");
}

void SplashManager::Accept() {
    // Tested before OnPolicyAccepted, which sets the flag itself. After the way out without a
    // panel it is already true, so nothing is recorded here.
    if (accepted_) return;
    OnPolicyAccepted();
    AdConstants::AcceptPolicy();
    if (PolicyPanel) PolicyPanel->SetActive(false);
}

void SplashManager::VisitWebsite() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->VisitPrivacyPolicy();
}
