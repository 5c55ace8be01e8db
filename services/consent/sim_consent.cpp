/*
 * Simulates the consent flow: Update works out whether consent is needed, a form collects the
 * answer, and the outcome lands in status_, privacy_ and the shared preferences. Update and the
 * two form calls go through Post, so their results arrive later from the worker. mutex_ guards the
 * behaviour, the last parameters and the two statuses, and it is released before callbacks,
 * dialogs or preferences are used. Both forms open through OpenForm and end in Answered. Call
 * Update first, since the form calls act on the statuses it sets.
 */
#include "services/consent/sim_consent.h"

#include <algorithm>
#include <utility>

namespace services {

namespace {
// The simulator's own memory of an answer given on an earlier run.
constexpr const char* kAnsweredKey = "sim.ump.answered";

// With no ids listed, no device counts as a test device. With ids listed, a simulated device that
// has no id of its own matches any list; otherwise its id must be in it.
bool IsTestDevice(const ConsentDebugSettings& debug, const std::string& deviceHashedId) {
    const auto& ids = debug.testDeviceHashedIds;
    if (ids.empty()) return false;
    return deviceHashedId.empty() || std::find(ids.begin(), ids.end(), deviceHashedId) != ids.end();
}
}  // namespace

std::string_view ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

std::string_view ToString(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::Unknown:
            return "Unknown";
        case PrivacyOptionsRequirementStatus::NotRequired:
            return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required:
            return "Required";
    }
    return "Unknown";
}

SimConsent::SimConsent(SimWorker& worker, SimDialogs& dialogs, SharedPreferences& prefs,
                       ConsentBehaviour behaviour)
    : worker_(worker), dialogs_(dialogs), prefs_(prefs), behaviour_(std::move(behaviour)) {
    // An answer from an earlier run allows ad requests even before the first Update. privacy_
    // stays Unknown until then.
    if (prefs_.GetInt(kAnsweredKey) == 1) status_ = ConsentStatus::Obtained;
}

// Queued tasks hold a weak pointer, so they do not keep this object alive; if it is gone by then,
// the task and its callback are dropped. weak_from_this works only when a shared_ptr owns the
// object.
void SimConsent::Post(std::int64_t delayMs, std::function<void(SimConsent&)> task) {
    std::weak_ptr<SimConsent> weak = weak_from_this();
    worker_.Post(delayMs, [weak, task = std::move(task)] {
        if (auto self = weak.lock()) task(*self);
    });
}

// Returns a copy taken under the lock. mutex_ is not recursive, so do not call this while holding
// it.
ConsentBehaviour SimConsent::behaviour() const {
    std::lock_guard lock(mutex_);
    return behaviour_;
}

void SimConsent::Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) {
    {
        std::lock_guard lock(mutex_);
        lastParameters_ = parameters;
    }
    // The delay is fixed now, but FinishUpdate reads the behaviour again when it runs, so a
    // SetBehaviour in between still changes the outcome.
    Post(behaviour().latencyMs, [parameters, onUpdated](SimConsent& self) {
        auto error = self.FinishUpdate(parameters);
        if (onUpdated) onUpdated(error);
    });
}

std::optional<FormError> SimConsent::FinishUpdate(const ConsentRequestParameters& parameters) {
    ConsentBehaviour b = behaviour();
    // A configured error returns before anything is written, leaving the earlier statuses and
    // preferences as they were.
    if (!b.updateError.empty()) return FormError{consent_errors::kInternalError, b.updateError};
    bool inEea = b.inEea;
    const auto& debug = parameters.consentDebugSettings;
    // The debug geography wins over the configured one on test devices only. With inEea false and
    // EEA requested, a listed device is treated as inside; an unlisted one stays outside.
    if (debug && debug->debugGeography != DebugGeography::Disabled &&
        IsTestDevice(*debug, b.deviceHashedId))
        inEea = debug->debugGeography == DebugGeography::EEA;
    // Under the age of consent no consent is asked for; ads stay non-personalised.
    bool asks = inEea && !parameters.tagForUnderAgeOfConsent && b.formRequired;
    bool answered = prefs_.GetInt(kAnsweredKey) == 1;
    {
        std::lock_guard lock(mutex_);
        if (!asks)
            status_ = ConsentStatus::NotRequired;
        else
            status_ = answered ? ConsentStatus::Obtained : ConsentStatus::Required;
        // Depends on asks alone, not on the answer, so the privacy options form stays available
        // after the user has answered.
        privacy_ = asks ? PrivacyOptionsRequirementStatus::Required
                        : PrivacyOptionsRequirementStatus::NotRequired;
    }
    // Follows the geography rather than asks: an under-age user in the EEA gets 1 here although
    // the status is NotRequired.
    prefs_.PutInt(kTcfGdprApplies, inEea ? 1 : 0);
    if (!asks) prefs_.Remove(kTcfPurposeConsents);
    return std::nullopt;
}

bool SimConsent::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

ConsentStatus SimConsent::GetConsentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

PrivacyOptionsRequirementStatus SimConsent::GetPrivacyOptionsRequirementStatus() const {
    std::lock_guard lock(mutex_);
    return privacy_;
}

void SimConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    Post(behaviour().latencyMs, [onDismissed](SimConsent& self) {
        // Checked when the task runs, not when the call was made, so a status change during the
        // delay counts.
        if (self.GetConsentStatus() != ConsentStatus::Required) {
            if (onDismissed) onDismissed(std::nullopt);
            return;
        }
        self.OpenForm(SimDialog::ConsentForm, onDismissed);
    });
}

void SimConsent::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    Post(behaviour().latencyMs, [onDismissed](SimConsent& self) {
        if (self.GetPrivacyOptionsRequirementStatus() !=
            PrivacyOptionsRequirementStatus::Required) {
            // Here an unneeded form is an error, whereas LoadAndShowConsentFormIfRequired reports
            // success in that case.
            if (onDismissed)
                onDismissed(FormError{consent_errors::kNotRequired,
                                      "The privacy options form is not required."});
            return;
        }
        self.OpenForm(SimDialog::PrivacyOptionsForm, onDismissed);
    });
}

void SimConsent::OpenForm(SimDialog kind, ConsentCallback onDismissed) {
    ConsentBehaviour b = behaviour();
    if (!b.formError.empty()) {
        if (onDismissed) onDismissed(FormError{consent_errors::kFormUnavailable, b.formError});
        return;
    }
    std::weak_ptr<SimConsent> weak = weak_from_this();
    std::uint64_t id = dialogs_.Open(kind, [weak, onDismissed](bool consent) {
        if (auto self = weak.lock()) self->Answered(consent, onDismissed);
    });
    // With Ask no answer is scheduled; the form waits until something else, such as AnswerForm,
    // closes it.
    if (b.answer == ConsentAnswer::Ask) return;
    bool consent = b.answer == ConsentAnswer::Consent;
    // The id from Open ties the delayed answer to this form rather than to whichever dialog is up
    // by then.
    Post(b.answerDelayMs, [id, consent](SimConsent& self) { self.dialogs_.CloseIf(id, consent); });
}

// Obtained means answered, not agreed: declining sets it too, and only the stored purposes tell
// the two apart.
void SimConsent::Answered(bool consent, const ConsentCallback& onDismissed) {
    ConsentBehaviour b = behaviour();
    prefs_.PutString(kTcfPurposeConsents, consent ? b.consentPurposes : b.declinePurposes);
    prefs_.PutInt(kTcfGdprApplies, 1);
    prefs_.PutInt(kAnsweredKey, 1);
    {
        std::lock_guard lock(mutex_);
        status_ = ConsentStatus::Obtained;
    }
    // Runs last and without the lock, so the callback sees the new preferences and may call the
    // getters without deadlocking.
    if (onDismissed) onDismissed(std::nullopt);
}

// Clears the answer and both statuses but keeps behaviour_ and lastParameters_. CanRequestAds is
// false until another Update or answer.
void SimConsent::Reset() {
    {
        std::lock_guard lock(mutex_);
        status_ = ConsentStatus::Unknown;
        privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    }
    prefs_.Remove(kAnsweredKey);
    prefs_.Remove(kTcfPurposeConsents);
    prefs_.Remove(kTcfGdprApplies);
}

bool SimConsent::AnswerForm(bool consent) {
    SimDialog up = dialogs_.Current();
    // The screen can show other kinds of dialog; those are left open and the answer is refused.
    if (up != SimDialog::ConsentForm && up != SimDialog::PrivacyOptionsForm) return false;
    return dialogs_.Close(consent);
}

// Work already queued keeps its delay, and a scheduled answer keeps its choice, but the purposes
// are read when the answer arrives.
void SimConsent::SetBehaviour(const ConsentBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

ConsentRequestParameters SimConsent::lastParameters() const {
    std::lock_guard lock(mutex_);
    return lastParameters_;
}

}  // namespace services
