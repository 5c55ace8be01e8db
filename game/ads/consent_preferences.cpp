#include "game/ads/consent_preferences.h"

#include "engine/log.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/monetization_logger.h"

void ConsentPreferences::Start() {
    RefreshSettingsBtn();
}

void ConsentPreferences::RefreshSettingsBtn() {
    if (SettingsBtn)
        SettingsBtn->gameObject()->SetActive(AdmobConsentController::PrivacyOptionsRequired());
}

void ConsentPreferences::OpenSettings() {
    if (!AdsManager::Instance || !AdsManager::Instance->ConsentSettings) {
        engine::Debug::LogError("no consent controller to show the privacy options",
                                "ConsentPreferences");
        return;
    }
    if (LoadingPanel) LoadingPanel->SetActive(true);
    engine::Ref<ConsentPreferences> self(this);
    // The controller answers on the main thread once the form is dismissed. The new answers
    // are taken and applied even if the menu has gone in the meantime.
    AdsManager::Instance->ConsentSettings->ShowPrivacyOptionsForm([self](const std::string& error) {
        if (error.empty()) AdmobConsentController::CheckPurposeConsent();
        if (self) self->OnPrivacyOptionsClosed();
        if (!error.empty()) {
            MonetizationLogger::LogError("Failed to show privacy options with error : " + error);
            return;
        }
        AdsManager::ApplyConsentSettings();
    });
}

void ConsentPreferences::OnPrivacyOptionsClosed() {
    if (LoadingPanel) LoadingPanel->SetActive(false);
    RefreshSettingsBtn();
}
