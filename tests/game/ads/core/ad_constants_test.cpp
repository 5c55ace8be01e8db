/*
 * Checks the ad package's policy flag, log switch and internet test against stored settings and
 * the simulated platform. Restart builds a new runtime on the same folder, so what survives it
 * must have been written to storage.
 */
#include "game/ads/ad_constants.h"

#include <gtest/gtest.h>

#include "engine/player_prefs.h"
#include "tests/game/ads/core/ads_core_fixture.h"

using engine::NetworkReachability;
using engine::PlayerPrefs;

using AdConstantsTest = AdsCoreTest;

TEST_F(AdConstantsTest, PolicyIsAcceptedOnlyAfterAcceptPolicyAndStaysAcceptedAcrossRestarts) {
    EXPECT_FALSE(AdConstants::PolicyAccepted());
    // Repeating the check after a restart also shows that merely asking does not store an
    // acceptance.
    Restart();
    EXPECT_FALSE(AdConstants::PolicyAccepted());
    AdConstants::AcceptPolicy();
    EXPECT_TRUE(AdConstants::PolicyAccepted());
    Restart();
    EXPECT_TRUE(AdConstants::PolicyAccepted());
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicy"), 1);
}

TEST_F(AdConstantsTest, PolicyCountsAsAcceptedOnlyForTheValueOne) {
    // A nonzero value other than 1 must not pass, so the flag cannot be treated as a plain true or
    // false.
    PlayerPrefs::SetInt("PrivacyPolicy", 2);
    EXPECT_FALSE(AdConstants::PolicyAccepted());
}

TEST_F(AdConstantsTest, EnableLogsShowsTheToastAndRecordsTheSwitchAcrossRestarts) {
    AdConstants::EnableLogs();
    auto toast = platform->simActivity().CurrentToast();
    ASSERT_TRUE(toast.has_value());
    EXPECT_EQ(toast->text, "Logs Enabled");
    EXPECT_EQ(toast->length, services::ToastLength::Short);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("UseLogs"), 1);
}

TEST_F(AdConstantsTest, InternetIsAvailableOnAnyReachability) {
    struct Case {
        NetworkReachability reachability;
        bool available;
    };
    for (auto [reachability, available] :
         {Case{NetworkReachability::NotReachable, false},
          Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
          Case{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        // The simulated platform is shared by the three cases, so each sets its own reachability
        // before asking.
        platform->simConnectivity().SetReachability(reachability);
        EXPECT_EQ(AdConstants::InternetAvailable(), available) << static_cast<int>(reachability);
    }
}
