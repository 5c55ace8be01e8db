#include "game/ads/admob_consent_controller.h"

#include <sstream>
#include <utility>

#include "engine/player_prefs.h"
#include "engine/time.h"
#include "game/ads/monetization_logger.h"
#include "game/ads/thread_dispatcher.h"
#include "services/device/platform.h"

using engine::PlayerPrefs;

namespace {

services::ConsentSdk& Sdk() {
    return services::Platform::Current()->consent();
}

// "5", "10", "7.5": how the time-out reads in the log.
std::string SecondsText(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

// The answers are few and precious: written through at once rather than at quit.
void WriteFlag(const char* key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    PlayerPrefs::Save();
}

// Calls `handler` on the main thread with the SDK's answer, if the controller still exists.
services::ConsentCallback OnMainThread(
    engine::Ref<AdmobConsentController> self,
    void (AdmobConsentController::*handler)(const std::optional<services::FormError>&)) {
    return [self, handler](std::optional<services::FormError> error) {
        ThreadDispatcher::Enqueue([self, handler, error] {
            if (self) (self.get()->*handler)(error);
        });
    };
}

}  // namespace

bool AdmobConsentController::CanInitializeAds() {
    return PlayerPrefs::GetInt(kInitializeAdsKey, 0) == 1;
}
void AdmobConsentController::SetCanInitializeAds(bool value) {
    WriteFlag(kInitializeAdsKey, value);
}
bool AdmobConsentController::isPersonalized() {
    return PlayerPrefs::GetInt(kIsPersonalizedKey, 1) == 1;
}
void AdmobConsentController::SetIsPersonalized(bool value) {
    WriteFlag(kIsPersonalizedKey, value);
}
bool AdmobConsentController::isEurArea() {
    return PlayerPrefs::GetInt(kIsEurAreaKey, 0) == 1;
}
void AdmobConsentController::SetIsEurArea(bool value) {
    WriteFlag(kIsEurAreaKey, value);
}

void AdmobConsentController::GatherConsent(bool debugConsent, bool targetUnderAge,
                                           Completion onComplete) {
    m_OnComplete = [this, onComplete = std::move(onComplete)](const std::string& error) {
        if (onComplete) onComplete(error);
        isLoading = false;
        SetCanInitializeAds(true);
    };
    isLoading = true;

    services::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = targetUnderAge;
    if (debugConsent) {
        // Lets a test device outside the EEA see the form as a European user would.
        request.consentDebugSettings =
            services::ConsentDebugSettings{services::DebugGeography::EEA, {TestDeviceID}};
    }
    Sdk().Update(request, OnMainThread(this, &AdmobConsentController::OnConsentInfoUpdated));
}

void AdmobConsentController::OnConsentInfoUpdated(const std::optional<services::FormError>& error) {
    if (error) {
        CompleteWithError("Consent UpdateError : " + error->message);
        return;
    }
    // Consent from an earlier start still holds: the stored answers stay as they are.
    if (Sdk().CanRequestAds()) {
        Complete("");
        return;
    }
    // The parent needs longer to read and answer a form than the SDK needs to answer us.
    timeout = 0;
    duration = 10;
    Sdk().LoadAndShowConsentFormIfRequired(
        OnMainThread(this, &AdmobConsentController::OnConsentFormDismissed));
}

void AdmobConsentController::OnConsentFormDismissed(
    const std::optional<services::FormError>& error) {
    if (error) {
        CompleteWithError("Consent ShowError : " + error->message);
        return;
    }
    CheckPurposeConsent();
    Complete("");
}

void AdmobConsentController::CompleteWithError(const std::string& error) {
    // With no gathering ever completed, the stored answers are only the defaults, and the
    // default "personalised" was never given by anyone: answer no, as a time-out does.
    if (!CanInitializeAds()) ForgetAnswers();
    Complete(error);
}

void AdmobConsentController::ForgetAnswers() {
    SetIsEurArea(false);
    SetIsPersonalized(false);
}

void AdmobConsentController::Complete(const std::string& error) {
    // A copy: the caller's completion may start a new gathering, which replaces the member.
    auto done = m_OnComplete;
    if (done) done(error);
}

engine::Routine AdmobConsentController::WaitForConsentForm() {
    // Unscaled: a paused game (time scale 0) must not keep the ads waiting for ever.
    while (isLoading) {
        timeout += engine::Time::unscaledDeltaTime();
        if (timeout > duration) {
            ForgetAnswers();
            Complete("Consent Timeout : Failed to get consent info within " +
                     SecondsText(duration) + " seconds.");
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void AdmobConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    Sdk().ShowPrivacyOptionsForm([onComplete](std::optional<services::FormError> error) {
        std::string text;
        if (error) {
            // An error must read as one even when the SDK gave it no words.
            text = error->message.empty() ? "FormError " + std::to_string(error->errorCode)
                                          : error->message;
        }
        ThreadDispatcher::Enqueue([onComplete, text] {
            if (onComplete) onComplete(text);
        });
    });
}

void AdmobConsentController::CheckPurposeConsent() {
    auto& prefs = services::Platform::Current()->sharedPreferences();
    const std::string purposes = prefs.GetString(services::kTcfPurposeConsents, "");
    const int gdprApplies = prefs.GetInt(services::kTcfGdprApplies, 0);
    MonetizationLogger::Log("PurposeConsents = " + purposes +
                            ", gdprApplies = " + std::to_string(gdprApplies));
    SetIsEurArea(gdprApplies == 1);
    SetIsPersonalized(AllowsPersonalizedAds(purposes));
}

bool AdmobConsentController::PrivacyOptionsRequired() {
    return Sdk().GetPrivacyOptionsRequirementStatus() ==
           services::PrivacyOptionsRequirementStatus::Required;
}

bool AdmobConsentController::AllowsPersonalizedAds(const std::string& purposeConsents) {
    if (purposeConsents.size() < 10) return false;
    // Purposes 1, 2, 3, 4, 7, 9 and 10, the ones the ad network needs for personalised ads;
    // the others may be refused without losing them.
    static constexpr int kRequired[] = {0, 1, 2, 3, 6, 8, 9};
    std::string picked;
    for (int index : kRequired) picked += purposeConsents[index];
    return picked == "1111111";
}
