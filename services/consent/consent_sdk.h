#pragma once
// The user messaging platform's consent SDK as the game's consent controller sees it. The
// update and the forms answer on the SDK's own thread, never inside the call. The SDK keeps
// the IAB TCF answers in the device's shared preferences ("IABTCF_PurposeConsents",
// "IABTCF_gdprApplies"), where the controller reads them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class DebugGeography { Disabled, EEA, NotEEA };

// "Unknown", "NotRequired", "Required", "Obtained".
std::string_view ToString(ConsentStatus status);
std::string_view ToString(PrivacyOptionsRequirementStatus status);

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> consentDebugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

namespace consent_errors {
inline constexpr int kInternalError = 1;    // the consent information could not be updated
inline constexpr int kFormUnavailable = 2;  // the form could not be loaded
inline constexpr int kNotRequired = 3;      // the privacy options form is not required here
}  // namespace consent_errors

// No error: the operation completed.
using ConsentCallback = std::function<void(std::optional<FormError>)>;

class ConsentSdk {
  public:
    virtual ~ConsentSdk() = default;

    virtual void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    // Shows the consent form when the status is Required; completes once it is dismissed (at
    // once when no form is needed).
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCallback onDismissed) = 0;
    // Forgets every answer (a debugging aid of the SDK).
    virtual void Reset() = 0;
};

}  // namespace services
