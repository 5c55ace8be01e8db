#pragma once
// Gathers the user's privacy consent through the user messaging platform's consent SDK and
// keeps the two answers the ad and analytics services need: whether the user is in the
// European Economic Area and whether ads may be personalised. The answers persist across
// starts; a consent that cannot be had in time forces both to "no" until the next check.
// SDK answers arrive on the SDK's thread and are handled on the main thread.

#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "services/consent/consent_sdk.h"

class AdmobConsentController : public engine::Component {
  public:
    // The caller's completion: the error text, empty when there was no error.
    using Completion = std::function<void(const std::string&)>;

    static constexpr const char* kInitializeAdsKey = "UMP_initializeAds";
    static constexpr const char* kIsPersonalizedKey = "UMP_isPersonalized";
    static constexpr const char* kIsEurAreaKey = "UMP_isEurArea";

    // Hashed id of the one test device that gets debug consent (a build setting).
    std::string TestDeviceID;
    // Seconds the consent may take before the gathering gives up: 5 while the consent
    // information is fetched, 10 once the form is up.
    float duration = 5;
    float timeout = 0;
    bool isLoading = false;
    Completion m_OnComplete;

    // True once a gathering has completed; ads may then start without waiting for one.
    static bool CanInitializeAds();
    static void SetCanInitializeAds(bool value);
    static bool isPersonalized();
    static void SetIsPersonalized(bool value);
    static bool isEurArea();
    static void SetIsEurArea(bool value);

    // Refreshes the consent information and shows the consent form when the SDK needs one.
    // `onComplete` runs on the main thread, once per completion (a form answered after the
    // time-out completes a second time).
    void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);
    // Runs until the gathering completes, or gives up after `duration` unscaled seconds.
    engine::Routine WaitForConsentForm();
    // `onComplete` runs on the main thread once the form is dismissed.
    void ShowPrivacyOptionsForm(Completion onComplete);
    // Derives isEurArea and isPersonalized from the IAB TCF values the SDK stored.
    static void CheckPurposeConsent();
    static bool PrivacyOptionsRequired();

    // The personalisation rule on the purpose-consent string: purposes 1, 2, 3, 4, 7, 9 and
    // 10 must all be consented; a missing or short string never allows it.
    static bool AllowsPersonalizedAds(const std::string& purposeConsents);

  private:
    void OnConsentInfoUpdated(const std::optional<services::FormError>& error);
    void OnConsentFormDismissed(const std::optional<services::FormError>& error);
    void Complete(const std::string& error);
    void CompleteWithError(const std::string& error);
    static void ForgetAnswers();
};
