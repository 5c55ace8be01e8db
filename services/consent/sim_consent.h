#pragma once
// The simulated consent SDK. The geography, whether a form is needed and what the parent
// answers come from services.json; an answer is remembered across runs in the shared
// preferences, as the real SDK remembers it, so a later start finds consent Obtained. The
// form is a dialog on the simulated screen: answered after the configured delay, or (with
// answer "ask") by whoever closes it. Create it with std::make_shared.

#include <memory>
#include <mutex>

#include "services/consent/consent_sdk.h"
#include "services/device/shared_preferences.h"
#include "services/device/sim_config.h"
#include "services/device/sim_dialogs.h"
#include "services/device/sim_worker.h"

namespace services {

class SimConsent final : public ConsentSdk, public std::enable_shared_from_this<SimConsent> {
  public:
    SimConsent(SimWorker& worker, SimDialogs& dialogs, SharedPreferences& prefs,
               ConsentBehaviour behaviour);

    void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) override;
    bool CanRequestAds() const override;
    ConsentStatus GetConsentStatus() const override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed) override;
    void Reset() override;

    // ---- for the on-screen layer and tests ----
    // Answers the consent or privacy-options form that is up. False when none is.
    bool AnswerForm(bool consent);
    void SetBehaviour(const ConsentBehaviour& behaviour);
    ConsentRequestParameters lastParameters() const;

  private:
    std::optional<FormError> FinishUpdate(const ConsentRequestParameters& parameters);
    void OpenForm(SimDialog kind, ConsentCallback onDismissed);
    void Answered(bool consent, const ConsentCallback& onDismissed);
    void Post(std::int64_t delayMs, std::function<void(SimConsent&)> task);
    ConsentBehaviour behaviour() const;

    SimWorker& worker_;
    SimDialogs& dialogs_;
    SharedPreferences& prefs_;
    mutable std::mutex mutex_;
    ConsentBehaviour behaviour_;
    ConsentRequestParameters lastParameters_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
};

}  // namespace services
