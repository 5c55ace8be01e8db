#include "game/ads/ad_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

#include "engine/player_prefs.h"
#include "tests/game/ads/core/ads_core_fixture.h"

using engine::NetworkReachability;
using engine::PlayerPrefs;

namespace {

// "ca-app-pub-" + a 16-digit publisher number + "/" + a 10-digit unit number.
bool IsAdmobUnitId(std::string_view id) {
    constexpr std::string_view prefix = "ca-app-pub-";
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    return id.size() == prefix.size() + 16 + 1 + 10 && id.starts_with(prefix) &&
           digits(id.substr(prefix.size(), 16)) && id[prefix.size() + 16] == '/' &&
           digits(id.substr(prefix.size() + 17));
}

}  // namespace

using AdConstantsTest = AdsCoreTest;

TEST_F(AdConstantsTest, PolicyIsAcceptedOnlyAfterAcceptPolicyAndStaysAcceptedAcrossRestarts) {
    EXPECT_FALSE(AdConstants::PolicyAccepted());
    Restart();
    EXPECT_FALSE(AdConstants::PolicyAccepted());
    AdConstants::AcceptPolicy();
    EXPECT_TRUE(AdConstants::PolicyAccepted());
    Restart();
    EXPECT_TRUE(AdConstants::PolicyAccepted());
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicy"), 1);
}

TEST_F(AdConstantsTest, PolicyCountsAsAcceptedOnlyForTheValueOne) {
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
        platform->simConnectivity().SetReachability(reachability);
        EXPECT_EQ(AdConstants::InternetAvailable(), available) << static_cast<int>(reachability);
    }
}

TEST_F(AdConstantsTest, AdmobTestIdsHaveTheNetworksFormAndOneIdPerFormat) {
    std::set<std::string> distinct;
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                            AdFormat::AppOpen, AdFormat::NativeAd}) {
        std::string id = AdConstants::GetAdmobTestID(format);
        EXPECT_TRUE(IsAdmobUnitId(id)) << AdFormatName(format) << ": " << id;
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_EQ(AdConstants::GetAdmobTestID(AdFormat::MREC),
              AdConstants::GetAdmobTestID(AdFormat::Banner));
    EXPECT_EQ(AdConstants::GetAdmobTestID(AdFormat::RewardedInt), "");
}
