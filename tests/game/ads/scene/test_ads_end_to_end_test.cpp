// The bench played from a script, as `bricklane --headless --scene TestAds --script FILE`
// plays it: three rewarded videos, the counter, and what the ad log and the analytics files
// say about the start-up.

#include <fstream>
#include <sstream>

#include "game/ads/test_ads.h"
#include "tests/game/ads/scene/ads_scene_fixture.h"

namespace {

// A file that cannot be opened gives no lines, which the order check reports as its first fragment
// missing.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives an empty string for a file that cannot be read; the caller has to check for that.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Each fragment is found in a later line than the one before it.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& fragments,
                   const std::string& where) {
    // The search never goes back. With lines A, B, C the fragments B, C pass, while C, B fail:
    // after C the position is 3, the end, and B is reported as missing or out of order. Lines in
    // between that match nothing are simply skipped.
    size_t at = 0;
    for (const std::string& fragment : fragments) {
        while (at < lines.size() && lines[at].find(fragment) == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << where << ": \"" << fragment << "\" missing or out of order";
        // Steps past the hit, so two fragments that stand in the same line do not both count; the
        // second needs a later line.
        ++at;
    }
}

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
int CountContaining(const std::vector<std::string>& lines, const std::string& fragment) {
    int n = 0;
    for (const auto& line : lines) n += line.find(fragment) != std::string::npos;
    return n;
}

// Plays the whole script in SetUp, anew for every test, and leaves the tests to read the results.
// If the script fails, SetUp's ASSERT keeps the test body from running on half a run.
class ThreeRewardsTest : public AdsSceneTest {
  protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        // Full-screen ads that close themselves; everything else as the phone ships.
        services::SimConfig config;
        // The order of the three times matters: closable at 0.5 s, paid at 1 s, closed by itself
        // at 1.5 s. An automatic close before the paying time would end the videos without a
        // reward.
        config.fullScreen.closeCountdownMs = 500;
        config.fullScreen.rewardedDurationMs = 1000;
        config.fullScreen.autoCloseMs = 1500;
        StartRun(config);
        OpenTestAds();
        const std::string script =
            ReadText(std::filesystem::path(ADS_SCENE_TEST_DIR) / "three_rewarded.script");
        // Stops here when the script file is missing or empty, since a script with no steps would
        // say nothing about the rewards.
        ASSERT_FALSE(script.empty());
        engine::ScriptError result = engine::RunScript(script, player());
        ASSERT_TRUE(result.ok()) << result.Text();
        analytics = AnalyticsCalls();  // also waits for the analytics threads
    }

    // Paths are relative to the run's own data folder, where the services write their files.
    std::vector<std::string> File(const std::string& relative) const {
        return ReadLines(dataFolder() / relative);
    }

    std::vector<std::string> analytics;
};

TEST_F(ThreeRewardsTest, TheCounterShowsThreeRewards) {
    auto counter = Find("RewardCounter");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->text, "Reward Count : 3");
    // The raw string keeps the backslashes, because this report is JSON inside a JSON string and
    // its inner quotes stand escaped in the file.
    EXPECT_EQ(CountContaining(File("analytics/appmetrica.jsonl"),
                              R"({\"Rewarded\" : \"TestAds_Count\"})"),
              3)
        << "one rewarded placement report per video";
}

TEST_F(ThreeRewardsTest, TheAdLogShowsTheStartUpInItsOrder) {
    const auto log = File("logs/monetization.log");
    ExpectInOrder(
        log,
        {"I/QNMonetization: Initializing Ads v3.0.0",
         "I/QNMonetization: Consent is gathered with status : Obtained",
         "I/QNMonetization: Applying Consent Settings.",
         "I/QNMonetization: Initializing Applovin...", "I/QNMonetization: Initializing Admob...",
         "I/QNMonetization: isPersonalized = True, isEurArea = True"},
        "logs/monetization.log");
    // Lines marked E/ are errors, against I/ for information. An empty log would also give 0 here,
    // but the order check above fails on one.
    EXPECT_EQ(CountContaining(log, "E/QNMonetization"), 0);
}

TEST_F(ThreeRewardsTest, TheAnalyticsFilesShowConsentThenFirebaseThenTheStartUpReports) {
    ExpectInOrder(File("analytics/adjust.jsonl"),
                  {R"("call":"TrackThirdPartySharing")", R"("call":"TrackAdRevenue")"},
                  "analytics/adjust.jsonl");
    // Consent has to be set before Firebase's dependency check, and collection is switched on only
    // after that check.
    ExpectInOrder(File("analytics/firebase.jsonl"),
                  {R"("call":"SetConsent")", R"("call":"CheckAndFixDependenciesAsync")",
                   R"("call":"SetAnalyticsCollectionEnabled")"},
                  "analytics/firebase.jsonl");
    ExpectInOrder(File("analytics/appmetrica.jsonl"),
                  {R"(PersonalizedAds\":{\"True\":\"Obtained\")", R"(Version\":\"3.0.0\")"},
                  "analytics/appmetrica.jsonl");
    // The first dimension carries the phone's memory, the same 4GB as in the Extras event before
    // it, and the second the consent status, the same Obtained as in the ad log.
    ExpectInOrder(File("analytics/gameanalytics.jsonl"),
                  {"Extras:Ram:4GB", R"("call":"SetCustomDimension01","args":{"dimension":"4GB"})",
                   R"("call":"SetCustomDimension02","args":{"dimension":"Obtained"})"},
                  "analytics/gameanalytics.jsonl");
    // Across the services, as the game made the calls.
    ExpectInOrder(analytics,
                  {"adjust TrackThirdPartySharing", "firebase SetConsent",
                   "firebase CheckAndFixDependenciesAsync", "PersonalizedAds", "Extras:Ram:4GB",
                   "Version", "SetCustomDimension01", "SetCustomDimension02"},
                  "all analytics calls");
}

}  // namespace
