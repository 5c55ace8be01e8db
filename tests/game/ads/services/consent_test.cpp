/*
 * Checks how consent is gathered from the consent SDK and turned into two stored flags: in the EEA
 * or not, and personalised ads or not. A gathering starts with GatherConsent, moves on as the
 * worker clock advances and frames are stepped, and reports through a completion callback that
 * gets a message. The time-out tests pull the two clocks apart, letting engine time run while the
 * SDK stands still. The rest covers the privacy-options menu, which reopens the choice later, and
 * two small components of the policy panel.
 */
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/player_prefs.h"
#include "engine/ui.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/consent_preferences.h"
#include "game/ads/event_system_enabler.h"
#include "game/ads/privacy_policy_btn.h"

using engine::PlayerPrefs;

namespace {

// ---- the purpose-consent rule ----

struct PurposeCase {
    const char* purposes;
    bool personalized;
};

// Uses the bare gtest base with no runtime or phone, because the rule needs nothing but the
// purposes string.
class PurposeConsent : public ::testing::TestWithParam<PurposeCase> {};

// The n-th character stands for purpose n, counted from 1. "1111011111" has its 0 in fifth place
// and still passes, "1111110111" has it in seventh place and fails. Nine characters fail even when
// all are 1, since there is no tenth to read, while an eleventh changes nothing.
TEST_P(PurposeConsent, NeedsPurposes1To4And7And9And10) {
    EXPECT_EQ(AdmobConsentController::AllowsPersonalizedAds(GetParam().purposes),
              GetParam().personalized)
        << GetParam().purposes;
}

INSTANTIATE_TEST_SUITE_P(Table, PurposeConsent,
                         ::testing::Values(PurposeCase{"1111111111", true},   // all ten
                                           PurposeCase{"11111111111", true},  // eleven purposes
                                           PurposeCase{"1111011111",
                                                       true},  // only purpose 5 refused
                                           PurposeCase{"1111101111", true},   // only purpose 6
                                           PurposeCase{"1111111011", true},   // only purpose 8
                                           PurposeCase{"1111110111", false},  // only purpose 7
                                           PurposeCase{"0111111111", false},  // purpose 1
                                           PurposeCase{"1110111111", false},  // purpose 4
                                           PurposeCase{"1111111101", false},  // purpose 9
                                           PurposeCase{"1111111110", false},  // purpose 10
                                           PurposeCase{"111111111", false},   // one short
                                           PurposeCase{"", false}),
                         [](const auto& info) { return "P" + std::string(info.param.purposes); });

struct TcfCase {
    const char* name;
    const char* purposes;  // nullptr: not stored
    int gdprApplies;       // -1: not stored
    bool eurArea;
    bool personalized;
};

class CheckPurposeConsent : public AdsServicesTest,
                            public ::testing::WithParamInterface<TcfCase> {};

TEST_P(CheckPurposeConsent, ReadsTheSdkValuesAndLogsThem) {
    const TcfCase& c = GetParam();
    auto& prefs = platform->sharedPreferences();
    if (c.purposes) prefs.PutString(services::kTcfPurposeConsents, c.purposes);
    if (c.gdprApplies >= 0) prefs.PutInt(services::kTcfGdprApplies, c.gdprApplies);
    // Both flags start as the opposite of what the row expects, so a check that failed to write
    // one of them could not pass by luck.
    AdmobConsentController::SetIsEurArea(!c.eurArea);
    AdmobConsentController::SetIsPersonalized(!c.personalized);

    AdmobConsentController::CheckPurposeConsent();

    EXPECT_EQ(AdmobConsentController::isEurArea(), c.eurArea);
    EXPECT_EQ(AdmobConsentController::isPersonalized(), c.personalized);
    // The default of -1 tells a flag that was never stored from one stored as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("UMP_isEurArea", -1), c.eurArea ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("UMP_isPersonalized", -1), c.personalized ? 1 : 0);
    // Values the SDK has not stored still appear in the log line. GdprAbsent, for example, must
    // log "gdprApplies = 0", just as GdprZero does.
    const std::string line =
        std::string("I/QNMonetization: PurposeConsents = ") + (c.purposes ? c.purposes : "") +
        ", gdprApplies = " + std::to_string(c.gdprApplies < 0 ? 0 : c.gdprApplies);
    EXPECT_TRUE(AdLogHas(line)) << line;
}

// In these rows the two flags move separately. GdprZero has every purpose granted and ends outside
// the area but personalised; Purpose7Refused ends inside it but not personalised.
INSTANTIATE_TEST_SUITE_P(Table, CheckPurposeConsent,
                         ::testing::Values(TcfCase{"Purpose5Refused", "1111011111", 1, true, true},
                                           TcfCase{"Purpose7Refused", "1111110111", 1, true, false},
                                           TcfCase{"GdprZero", "1111111111", 0, false, true},
                                           TcfCase{"GdprAbsent", "1111111111", -1, false, true},
                                           TcfCase{"NoPurposes", nullptr, 1, true, false},
                                           TcfCase{"ShortPurposes", "1111", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- gathering ----

class ConsentTest : public AdsServicesTest {
  protected:
    // A bare controller is enough for these tests; no ad manager component is created, although
    // the object carries that name.
    void SetUp() override {
        AdsServicesTest::SetUp();
        controller = Spawn<AdmobConsentController>("AdsManager");
    }

    void Gather(bool debugConsent = false) {
        // Messages are appended and not overwritten, so a test can tell one completion from two
        // and see their order.
        controller->GatherConsent(debugConsent, false, [this](const std::string& error) {
            completions.push_back(error);
        });
    }
    void SetConsent(services::ConsentBehaviour behaviour) {
        platform->simConsent().SetBehaviour(behaviour);
    }

    engine::Ref<AdmobConsentController> controller;
    std::vector<std::string> completions;
};

struct GatherCase {
    const char* name;
    services::ConsentBehaviour consent;
    std::vector<std::string> completions;
    bool eurArea;
    bool personalized;
};

// Starts from the simulator's default behaviour and changes only what the tweak touches. The
// defaults describe a phone in the EEA whose user consents, as the untouched "Consent" row shows
// by ending with both flags true.
services::ConsentBehaviour Consent(auto tweak) {
    services::ConsentBehaviour b;
    tweak(b);
    return b;
}

class GatherConsentOutcome : public ConsentTest,
                             public ::testing::WithParamInterface<GatherCase> {};

TEST_P(GatherConsentOutcome, CompletesOnceWithItsMessage) {
    SetConsent(GetParam().consent);
    Gather();
    // Checked before any time passes: loading is already on when GatherConsent returns, and must
    // be off again after the completion.
    EXPECT_TRUE(controller->isLoading);

    RunFor(5000);

    EXPECT_EQ(completions, GetParam().completions);
    EXPECT_FALSE(controller->isLoading);
    // Holds for every row, the errors included, so a failed gathering does not keep ads from
    // starting.
    EXPECT_TRUE(AdmobConsentController::CanInitializeAds());
    EXPECT_EQ(AdmobConsentController::isEurArea(), GetParam().eurArea);
    EXPECT_EQ(AdmobConsentController::isPersonalized(), GetParam().personalized);
}

// An error before any gathering ever completed leaves no answer to keep: like a time-out, it
// means not in the EEA and no personalised ads.
INSTANTIATE_TEST_SUITE_P(
    Table, GatherConsentOutcome,
    ::testing::Values(
        GatherCase{"Consent", Consent([](auto&) {}), {""}, true, true},
        GatherCase{"Decline",
                   Consent([](auto& b) { b.answer = services::ConsentAnswer::Decline; }),
                   {""},
                   true,
                   false},
        GatherCase{"OutsideEea", Consent([](auto& b) { b.inEea = false; }), {""}, false, true},
        GatherCase{"UpdateError",
                   Consent([](auto& b) { b.updateError = "network down"; }),
                   {"Consent UpdateError : network down"},
                   false,
                   false},
        GatherCase{"FormError",
                   Consent([](auto& b) { b.formError = "no form"; }),
                   {"Consent ShowError : no form"},
                   false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, EarlierConsentCompletesWithoutAFormAndKeepsTheStoredAnswers) {
    Gather();
    RunFor(5000);
    ASSERT_EQ(completions, std::vector<std::string>{""});
    // Acts as a marker. The first round ended personalised, so if the second one worked the
    // answers out again this would turn back to true.
    AdmobConsentController::SetIsPersonalized(false);  // as a later check may have left it

    Gather();
    RunFor(1000);

    EXPECT_EQ(completions, (std::vector<std::string>{"", ""}));
    // The count covers both rounds, so 1 means that the second opened no form.
    EXPECT_EQ(platform->dialogs().OpenCount(services::SimDialog::ConsentForm), 1);
    EXPECT_FALSE(AdmobConsentController::isPersonalized());
}

// Once a gathering has completed, a later start's error keeps the answers it gave.
TEST_F(ConsentTest, AnErrorOnALaterStartKeepsTheStoredAnswers) {
    Gather();
    RunFor(5000);
    ASSERT_TRUE(AdmobConsentController::isEurArea());
    ASSERT_TRUE(AdmobConsentController::isPersonalized());

    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types, and the braced list could not be looped over.
    for (auto tweak : {+[](services::ConsentBehaviour& b) { b.updateError = "network down"; },
                       +[](services::ConsentBehaviour& b) { b.formError = "no form"; }}) {
        // Makes the SDK forget the consent already given. Otherwise the gathering could finish
        // without a form, as in the test above, and the form error would never come up. The
        // controller's stored flags are not cleared by this.
        platform->simConsent().Reset();
        SetConsent(Consent(tweak));
        completions.clear();
        Gather();
        RunFor(5000);
        // Has to stop the test on failure, because the lines below read the first element.
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_NE(completions[0], "");
        EXPECT_TRUE(AdmobConsentController::isEurArea()) << completions[0];
        EXPECT_TRUE(AdmobConsentController::isPersonalized()) << completions[0];
    }
}

// The phone is placed outside the EEA, so a form can appear only through the debug geography. The
// simulated device and the controller are given the same hashed id, which marks this phone as the
// test device.
TEST_F(ConsentTest, DebugConsentAsksAsIfInTheEeaOnTheTestDevice) {
    for (bool debugConsent : {false, true}) {
        SCOPED_TRACE(debugConsent);
        platform->simConsent().Reset();
        SetConsent(Consent([](auto& b) {
            b.inEea = false;
            b.deviceHashedId = "333422B3F7088CEC57E7E9C24342C760";
        }));
        controller->TestDeviceID = "333422B3F7088CEC57E7E9C24342C760";
        // The dialog count keeps growing over both passes of the loop, so each pass compares
        // against its own starting value.
        const int formsBefore = platform->dialogs().OpenCount(services::SimDialog::ConsentForm);

        Gather(debugConsent);
        RunFor(5000);

        const auto request = platform->simConsent().lastParameters();
        // Stops here on a mismatch, since the lines below dereference the optional.
        ASSERT_EQ(request.consentDebugSettings.has_value(), debugConsent);
        if (debugConsent) {
            EXPECT_EQ(request.consentDebugSettings->debugGeography, services::DebugGeography::EEA);
            EXPECT_EQ(request.consentDebugSettings->testDeviceHashedIds,
                      std::vector<std::string>{"333422B3F7088CEC57E7E9C24342C760"});
        }
        EXPECT_EQ(platform->dialogs().OpenCount(services::SimDialog::ConsentForm) - formsBefore,
                  debugConsent ? 1 : 0);
        EXPECT_EQ(AdmobConsentController::isEurArea(), debugConsent);
    }
}

TEST_F(ConsentTest, UnderAgeTagTravelsWithTheRequest) {
    // No completion is passed and no time is advanced: the request must already carry the tag when
    // the call returns.
    controller->GatherConsent(false, true, nullptr);
    EXPECT_TRUE(platform->simConsent().lastParameters().tagForUnderAgeOfConsent);
}

// ---- the time-outs (unscaled: the same with the game paused) ----

class ConsentTimeout : public ConsentTest, public ::testing::WithParamInterface<float> {
  protected:
    // The base SetUp has to come first, as it creates the runtime whose time scale is changed
    // here. Both flags start true so that a time-out visibly turns them false.
    void SetUp() override {
        ConsentTest::SetUp();
        engine::Time::SetTimeScale(GetParam());
        AdmobConsentController::SetIsEurArea(true);
        AdmobConsentController::SetIsPersonalized(true);
    }
    // As the ad manager does: gather, then wait on the form routine.
    void GatherAndWait() {
        // The gathering alone does not time out in these tests; the limit is kept by the
        // coroutine, which therefore has to be started along with it.
        Gather();
        controller->StartCoroutine(controller->WaitForConsentForm());
    }
};

TEST_P(ConsentTimeout, GivesUpAfter5SecondsWithoutConsentInformation) {
    GatherAndWait();  // the SDK's clock stands still: it never answers

    // StepSeconds moves engine time only. The two steps bracket the limit: still loading at 4.9 s,
    // given up at 5.1 s.
    runtime->StepSeconds(4.9f);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(controller->isLoading);

    runtime->StepSeconds(0.2f);
    EXPECT_EQ(completions, std::vector<std::string>{
                               "Consent Timeout : Failed to get consent info within 5 seconds."});
    EXPECT_FALSE(controller->isLoading);
    EXPECT_FALSE(AdmobConsentController::isEurArea());
    EXPECT_FALSE(AdmobConsentController::isPersonalized());
    // Giving up clears both flags to the cautious answers but still lets ads start.
    EXPECT_TRUE(AdmobConsentController::CanInitializeAds());
}

TEST_P(ConsentTimeout, AllowsTheForm10SecondsAndALateAnswerCompletesAgain) {
    // With Ask the form stays open until the test answers it through AnswerForm, so the user can
    // be made as slow as needed.
    SetConsent(Consent([](auto& b) { b.answer = services::ConsentAnswer::Ask; }));
    GatherAndWait();
    Settle(300);  // consent information: a form is needed
    Settle(300);  // the form is up
    ASSERT_EQ(platform->dialogs().Current(), services::SimDialog::ConsentForm);
    // The limit is 10 seconds once a form is needed, in place of the 5 allowed for the consent
    // information.
    EXPECT_EQ(controller->duration, 10);

    // Again to either side of the limit: 9.9 s leaves the user choosing, another 0.2 s ends the
    // wait although the form is still open.
    runtime->StepSeconds(9.9f);
    EXPECT_TRUE(completions.empty());

    runtime->StepSeconds(0.2f);
    EXPECT_EQ(completions, std::vector<std::string>{
                               "Consent Timeout : Failed to get consent info within 10 seconds."});
    EXPECT_FALSE(AdmobConsentController::isPersonalized());

    // The form outlives the time-out and can still be answered. The callback then runs a second
    // time and the flags follow the real answer, so whoever passes a completion must cope with
    // being called twice.
    ASSERT_TRUE(platform->simConsent().AnswerForm(true));
    Settle();
    EXPECT_EQ(completions,
              (std::vector<std::string>{
                  "Consent Timeout : Failed to get consent info within 10 seconds.", ""}));
    EXPECT_TRUE(AdmobConsentController::isEurArea());
    EXPECT_TRUE(AdmobConsentController::isPersonalized());
}

// At scale 0 scaled time stands still, so the Paused rows could not finish if either limit were
// counted in it.
INSTANTIATE_TEST_SUITE_P(TimeScale, ConsentTimeout, ::testing::Values(1.f, 0.f),
                         [](const auto& info) {
                             return info.param == 0 ? std::string("Paused")
                                                    : std::string("Running");
                         });

// ---- the privacy-options button ----

class PrivacyOptionsTest : public AdsServicesTest {
  protected:
    // Builds the whole ad manager and not just a controller. Tests call StartUp before MakeMenu,
    // because the menu settles whether its button shows from the consent state it finds.
    void SetUp() override {
        AdsServicesTest::SetUp();
        manager = MakeAdsManager();
    }

    // The consent information as the start-up left it.
    void StartUp(bool inEea) {
        platform->simConsent().SetBehaviour(Consent([&](auto& b) { b.inEea = inEea; }));
        manager->ConsentSettings->GatherConsent(false, false, nullptr);
        RunFor(5000);
    }

    engine::Ref<ConsentPreferences> MakeMenu() {
        auto menu = Spawn<ConsentPreferences>("ConsentPreferences");
        // The button and loading panel are wired up before the Step, so they are in place when the
        // menu runs its first frame. The loading panel starts hidden, as only OpenSettings should
        // bring it up.
        menu->SettingsBtn =
            engine::GameObject::Create("SettingsBtn")->AddComponent<engine::Button>();
        menu->LoadingPanel = engine::GameObject::Create("LoadingPanel");
        menu->LoadingPanel->SetActive(false);
        runtime->Step();
        return menu;
    }

    engine::Ref<AdsManager> manager;
};

TEST_F(PrivacyOptionsTest, SettingsButtonShownOnlyWhereTheOptionsAreRequired) {
    for (bool inEea : {false, true}) {
        SCOPED_TRACE(inEea);
        StartUp(inEea);
        // A new menu is made for each pass, after that pass's gathering, so the button reflects
        // the current answer and nothing left from the pass before.
        auto menu = MakeMenu();
        EXPECT_EQ(menu->SettingsBtn->gameObject()->activeSelf(), inEea);
    }
}

TEST_F(PrivacyOptionsTest, ChangedAnswersAreCheckedAndApplied) {
    StartUp(true);
    // Confirms the starting point; without it the false expected at the end might have been there
    // all along.
    ASSERT_TRUE(AdmobConsentController::isPersonalized());
    auto menu = MakeMenu();

    menu->OpenSettings();
    // The loading panel covers the wait from the tap until the form is done with, and the check
    // after the answer expects it gone.
    EXPECT_TRUE(menu->LoadingPanel->activeSelf());
    RunFor(300);
    ASSERT_EQ(platform->dialogs().Current(), services::SimDialog::PrivacyOptionsForm);
    // Refuses this time. Nothing is gathered again: closing the form is enough to have the stored
    // values rechecked and the new answer applied.
    ASSERT_TRUE(platform->simConsent().AnswerForm(false));
    Settle();

    EXPECT_FALSE(menu->LoadingPanel->activeSelf());
    EXPECT_TRUE(menu->SettingsBtn->gameObject()->activeSelf());
    EXPECT_FALSE(AdmobConsentController::isPersonalized());
    EXPECT_TRUE(AdLogHas("I/QNMonetization: Applying Consent Settings."));
}

TEST_F(PrivacyOptionsTest, FormErrorIsLoggedAndNothingIsApplied) {
    StartUp(false);  // outside the EEA the SDK refuses the form
    auto menu = MakeMenu();

    menu->OpenSettings();
    RunFor(500);

    // The failure path must take the loading panel down too, or the menu would stay covered. The
    // button remains hidden, as it was outside the EEA from the start.
    EXPECT_FALSE(menu->LoadingPanel->activeSelf());
    EXPECT_FALSE(menu->SettingsBtn->gameObject()->activeSelf());
    EXPECT_TRUE(
        AdLogHas("E/QNMonetization: Failed to show privacy options with error : "
                 "The privacy options form is not required."));
    // The applying line is the trace of a successful change, so its absence shows that the error
    // ended the matter.
    EXPECT_FALSE(AdLogHas("I/QNMonetization: Applying Consent Settings."));
}

// ---- the two small components of the policy panel ----

TEST_F(AdsServicesTest, PanelEventSystemStaysOffWhileTheSceneRunsOne) {
    for (bool sceneRunsOne : {true, false}) {
        SCOPED_TRACE(sceneRunsOne);
        // Switches the scene's own event system on or off, which is the condition the enabler has
        // to react to.
        engine::EventSystem::current()->SetEnabled(sceneRunsOne);
        auto panel = engine::GameObject::Create("PolicyPanel");
        // The panel is kept inactive while it is put together, so that the enabler does its work
        // only at the SetActive(true) below, with both of its fields filled in.
        panel->SetActive(false);
        auto own = engine::GameObject::Create("EventSystem", panel->transform());
        auto enabler = panel->AddComponent<EventSystemEnabler>();
        // Stand-ins for the panel's own event system and input module: any switch will do.
        enabler->m_EventSystem = own->AddComponent<engine::CanvasGroup>();
        enabler->m_InputModule = own->AddComponent<engine::RectMask2D>();
        // Both switches start in the state that would be wrong for this pass. With the scene's
        // system running they begin on and must go off; without it they begin off and must come
        // on.
        enabler->m_EventSystem->SetEnabled(sceneRunsOne);
        enabler->m_InputModule->SetEnabled(sceneRunsOne);

        panel->SetActive(true);

        EXPECT_EQ(enabler->m_EventSystem->enabled(), !sceneRunsOne);
        EXPECT_EQ(enabler->m_InputModule->enabled(), !sceneRunsOne);
    }
}

TEST_F(AdsServicesTest, PolicyButtonVisitsThroughTheAdManager) {
    auto button = Spawn<PrivacyPolicyBtn>("PolicyBtn");
    button->VisitWebsite();  // no ad manager yet: one line, nothing else
    // Counts the line exactly, so a second message for the same tap would fail.
    EXPECT_EQ(console.Count("no AdsManager"), 1);

    MakeAdsManager()->PrivacyPolicy = "";
    // The same button is used again and now finds the manager, so the lookup happens at the tap
    // and not when the button is created. The toast shows that the call got through to it.
    button->VisitWebsite();
    auto toast = platform->simActivity().CurrentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text, "PrivacyPolicy is missing!");
}

}  // namespace
