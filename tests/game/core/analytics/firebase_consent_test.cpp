/*
 * Checks that the stored personalisation choice sets all four Firebase consent types to one shared
 * status. Each case prepares the preference, updates the consent and compares the single recorded
 * call.
 */
#include "analytics_fixture.h"
#include "engine/runtime.h"

namespace {

struct ConsentCase {
    std::optional<int> stored;  // "UMP_isPersonalized"; absent: never written
    const char* status;
};

class FirebaseConsent : public AnalyticsTest, public ::testing::WithParamInterface<ConsentCase> {
  protected:
    engine::Runtime runtime;
};

TEST_P(FirebaseConsent, AllFourTypesFollowPersonalisation) {
    // An absent value leaves the key unwritten, so the default is exercised: it grants consent,
    // while a stored 0 or 2 denies it.
    if (GetParam().stored) runtime.prefs().SetInt("UMP_isPersonalized", *GetParam().stored);
    FirebaseManager::UpdateConsentStatus();
    const std::string s = GetParam().status;
    EXPECT_EQ(OnlyArgs("firebase", "SetConsent"),
              R"({"consent":{"AdStorage":")" + s + R"(","AnalyticsStorage":")" + s +
                  R"(","AdUserData":")" + s + R"(","AdPersonalization":")" + s + R"("}})");
}

INSTANTIATE_TEST_SUITE_P(Table, FirebaseConsent,
                         ::testing::Values(ConsentCase{std::nullopt, "Granted"},
                                           ConsentCase{1, "Granted"}, ConsentCase{0, "Denied"},
                                           ConsentCase{2, "Denied"}));

}  // namespace
