/*
 * Runs the consent flow of the simulated platform from the first update to the stored answer. Each
 * test fills config.consent, calls Start, sends an update, and then moves simulated time on with
 * Advance so that the form can appear and be answered. Results are read in three places: the SDK's
 * status, the TCF keys in the shared preferences, and the log filled by the callbacks. The update
 * comes before the form, because until then the status is Unknown and the SDK does not know
 * whether a form is required.
 */
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace services {
namespace {

using testing::Names;

class ConsentSim : public testing::SimTest {
  protected:
    ConsentSdk& sdk() { return platform->consent(); }
    SharedPreferences& prefs() { return platform->sharedPreferences(); }

    // Adds what to the log on success, or what plus the message on failure: Logged("updated")
    // gives "updated" or "updated error form unavailable". The callback captures this, so it must
    // not run after the fixture is gone.
    ConsentCallback Logged(std::string what) {
        return [this, what](std::optional<FormError> e) {
            log.Add(what + (e ? " error " + e->message : ""));
        };
    }
    // Waits exactly one latency, so the answer has arrived when this returns. It also leaves an
    // "updated" line, which tests that compare the whole log have to count.
    void Update(ConsentRequestParameters parameters = {}) {
        sdk().Update(parameters, Logged("updated"));
        Advance(config.consent.latencyMs);
    }
};

TEST_F(ConsentSim, EeaUserWithARequiredFormGivesConsentAndTheTcfValuesAreWritten) {
    config.consent.inEea = true;
    config.consent.formRequired = true;
    Start();
    // The configuration already says a form is required, but the SDK reports that only after an
    // update.
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Unknown);
    Update();
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(sdk().CanRequestAds());
    EXPECT_EQ(sdk().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Required);

    sdk().LoadAndShowConsentFormIfRequired(Logged("dismissed"));
    // Latency brings the form up and answerDelayMs answers it. Two separate steps let the test
    // look at the state in between, with the form open and the callback still pending.
    Advance(config.consent.latencyMs);
    EXPECT_EQ(platform->dialogs().Current(), SimDialog::ConsentForm);
    EXPECT_EQ(log.names(), Names{"updated"});  // the parent has not answered yet
    Advance(config.consent.answerDelayMs);
    EXPECT_EQ(platform->dialogs().Current(), SimDialog::None);
    EXPECT_EQ(log.names(), (Names{"updated", "dismissed"}));
    EXPECT_TRUE(log.AllOn(workerThread()));
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(sdk().CanRequestAds());
    EXPECT_EQ(prefs().GetString(kTcfPurposeConsents), "11111111111");
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(prefs().GetInt(kTcfGdprApplies, -1), 1);
}

TEST_F(ConsentSim, TheAnswerDecidesThePurposeString) {
    const std::pair<ConsentAnswer, std::string> cases[] = {{ConsentAnswer::Consent, "11111111111"},
                                                           {ConsentAnswer::Decline, "10111011000"}};
    for (const auto& [answer, purposes] : cases) {
        SCOPED_TRACE(purposes);
        config.consent.answer = answer;
        config.consent.consentPurposes = "11111111111";
        config.consent.declinePurposes = "10111011000";
        Start();
        Update();
        // A null callback is accepted here; the answer is still stored.
        sdk().LoadAndShowConsentFormIfRequired(nullptr);
        Advance(config.consent.latencyMs + config.consent.answerDelayMs);
        EXPECT_EQ(prefs().GetString(kTcfPurposeConsents), purposes);
        // Declining also ends in Obtained: the status says that an answer exists, not that it was
        // yes. Only the purpose string tells the two apart.
        EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Obtained);
    }
}

TEST_F(ConsentSim, OutsideTheEeaNoConsentIsNeededAndNoFormShows) {
    config.consent.inEea = false;
    Start();
    Update();
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(sdk().CanRequestAds());
    EXPECT_EQ(sdk().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::NotRequired);
    // The 0 is really written, since a missing key would give -1.
    EXPECT_EQ(prefs().GetInt(kTcfGdprApplies, -1), 0);
    EXPECT_FALSE(prefs().Contains(kTcfPurposeConsents));
    // The callback arrives even though no form is shown, so a caller can wait for it without first
    // checking where the user is.
    sdk().LoadAndShowConsentFormIfRequired(Logged("dismissed"));
    Advance(config.consent.latencyMs);
    EXPECT_EQ(log.names(), (Names{"updated", "dismissed"}));
    EXPECT_EQ(platform->dialogs().OpenCount(SimDialog::ConsentForm), 0);
}

// The debug geography counts only if the device's own hashed id is in the list. With "123456" the
// device stays outside the EEA; with "ABCDEF" it is treated as inside, and the second update
// changes the status without a new start.
TEST_F(ConsentSim, DebugGeographyOnATestDeviceOverridesWhereTheDeviceIs) {
    config.consent.inEea = false;
    config.consent.deviceHashedId = "ABCDEF";
    Start();
    ConsentRequestParameters other{false, ConsentDebugSettings{DebugGeography::EEA, {"123456"}}};
    Update(other);
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::NotRequired);  // not this device
    ConsentRequestParameters mine{false, ConsentDebugSettings{DebugGeography::EEA, {"ABCDEF"}}};
    Update(mine);
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Required);
    EXPECT_EQ(platform->simConsent().lastParameters().consentDebugSettings->testDeviceHashedIds,
              Names{"ABCDEF"});
}

TEST_F(ConsentSim, UnderAgeUsersAreNotAskedAndGetNoPurposeConsents) {
    Start();
    Update(ConsentRequestParameters{true, std::nullopt});
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::NotRequired);
    // The GDPR flag stays 1 although the status is NotRequired, so neither value can be derived
    // from the other.
    EXPECT_EQ(prefs().GetInt(kTcfGdprApplies, -1), 1);
    EXPECT_FALSE(prefs().Contains(kTcfPurposeConsents));
}

TEST_F(ConsentSim, UpdateAndFormErrorsComeBackWithTheirMessages) {
    config.consent.updateError = "no connection to the consent server";
    Start();
    Update();
    EXPECT_EQ(log.names(), Names{"updated error no connection to the consent server"});
    // A failed update leaves the status as it was.
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Unknown);

    config.consent.updateError.clear();
    config.consent.formError = "form unavailable";
    Start();
    // Drops the line from the first run, so that the comparison below covers only the second.
    log.Clear();
    Update();
    sdk().LoadAndShowConsentFormIfRequired(Logged("dismissed"));
    Advance(config.consent.latencyMs);
    // A form that fails to load reports through the same callback as a dismissed one, with nothing
    // left on screen.
    EXPECT_EQ(log.names(), (Names{"updated", "dismissed error form unavailable"}));
    EXPECT_EQ(platform->dialogs().Current(), SimDialog::None);
}

TEST_F(ConsentSim, AskWaitsForTheOnScreenAnswer) {
    config.consent.answer = ConsentAnswer::Ask;
    Start();
    Update();
    sdk().LoadAndShowConsentFormIfRequired(Logged("dismissed"));
    // With Ask there is no timed answer: a whole minute passes and the form is still open.
    Advance(60000);
    EXPECT_EQ(platform->dialogs().Current(), SimDialog::ConsentForm);
    ASSERT_TRUE(platform->simConsent().AnswerForm(false));
    // AnswerForm is called from the test's thread but the callback runs on the worker, so the log
    // is read only once the worker is idle.
    platform->worker().WaitIdle();
    EXPECT_EQ(log.names(), (Names{"updated", "dismissed"}));
    EXPECT_EQ(prefs().GetString(kTcfPurposeConsents), config.consent.declinePurposes);
}

TEST_F(ConsentSim, AnAnswerIsRememberedOnTheNextStart) {
    Start(true);
    Update();
    sdk().LoadAndShowConsentFormIfRequired(nullptr);
    Advance(config.consent.latencyMs + config.consent.answerDelayMs);
    Restart();
    // No update has run since the restart, so this status can only come from what was stored.
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(sdk().CanRequestAds());
    EXPECT_EQ(prefs().GetString(kTcfPurposeConsents), "11111111111");
    Update();
    // A new update keeps the answer and does not go back to Required.
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Obtained);
    // Reset forgets the status and removes the TCF purposes with it.
    sdk().Reset();
    EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(prefs().Contains(kTcfPurposeConsents));
}

TEST_F(ConsentSim, PrivacyOptionsFormOnlyWhereRequired) {
    Start();
    // Before the first update the form is not known to be required, so the request ends in an
    // error.
    sdk().ShowPrivacyOptionsForm(Logged("options"));
    Advance(config.consent.latencyMs);
    EXPECT_EQ(log.names(), Names{"options error The privacy options form is not required."});
    log.Clear();
    Update();
    sdk().ShowPrivacyOptionsForm(Logged("options"));
    Advance(config.consent.latencyMs);
    EXPECT_EQ(platform->dialogs().Current(), SimDialog::PrivacyOptionsForm);
    Advance(config.consent.answerDelayMs);
    EXPECT_EQ(log.names(), (Names{"updated", "options"}));
    // Answering the options form stores the purposes just as the consent form does, even if that
    // one was never shown.
    EXPECT_EQ(prefs().GetString(kTcfPurposeConsents), "11111111111");
}

}  // namespace
}  // namespace services
