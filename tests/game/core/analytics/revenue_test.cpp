/*
 * Checks how one ad revenue report fans out to Firebase, Adjust and AppMetrica. Each case reports
 * through AnalyticsManager and compares the exact recorded arguments, since names, precision and
 * placement differ by service. Firebase takes part only while FirebaseManager::hasInitialized is
 * true, so cases set that static flag by hand. The last case swaps in a Firebase that throws, to
 * show that one failing service does not hold up the others.
 */
#include <stdexcept>

#include "analytics_fixture.h"
#include "engine/log.h"

namespace {

// 123456789 micro-units: the float conversion rounds to 123456792 and the float division
// gives 123.45679473876953. A double computation would give 123.456789, and rounding the
// double quotient to float 123.456787109375.
constexpr std::int64_t kMicros = 123456789;

TEST_F(AnalyticsTest, AdmobRevenueHasFloatPrecisionForEveryService) {
    FirebaseManager::hasInitialized = true;
    AnalyticsManager::PlacementName = "Level4.1";
    AnalyticsManager::ReportRevenue_Admob(services::AdValue{kMicros, "EUR"}, AdFormat::Interstitial,
                                          "unit-i");

    // The ad unit name is the format joined to the unit id, and the value is the float quotient
    // widened to double.
    EXPECT_EQ(OnlyArgs("firebase", "LogEvent"),
              R"({"name":"ad_impression","parameters":{"ad_platform":"Admob",)"
              R"("ad_source":"Admob_Native","ad_unit_name":"Interstitial_unit-i",)"
              R"("ad_format":"Admob_Interstitial","value":123.45679473876953,"currency":"EUR"}})");
    EXPECT_EQ(OnlyArgs("adjust", "TrackAdRevenue"),
              R"({"source":"admob_sdk","revenue":123.45679473876953,"currency":"USD",)"
              R"("adRevenueNetwork":null,"adRevenueUnit":null})");
    // AppMetrica gets the placement in lower case, so "Level4.1" is expected as "level4.1", and
    // the unit id without the format prefix.
    EXPECT_EQ(OnlyArgs("appmetrica", "ReportAdRevenue"),
              R"({"adRevenue":123.45679473876953,"currency":"USD","adType":"Interstitial",)"
              R"("adNetwork":"Admob_Native","adUnitId":"unit-i","adPlacementName":"level4.1"})");
}

TEST_F(AnalyticsTest, RevenueBeforeFirebaseIsReadySkipsOnlyFirebase) {
    // The flag is left as the fixture's reset leaves it, so this case also relies on that reset
    // turning Firebase off.
    AnalyticsManager::ReportRevenue_Admob(services::AdValue{kMicros, "USD"}, AdFormat::Banner, "b");
    AnalyticsManager::ReportRevenue_Applovin(services::MaxAdInfo{0.5, "Unity Ads", "m"},
                                             AdFormat::Banner);
    EXPECT_TRUE(analytics->calls().Calls("firebase").empty());
    // Two reports, one per ad network, so neither path may stop at the skipped Firebase step.
    EXPECT_EQ(Args("adjust", "TrackAdRevenue").size(), 2u);
    EXPECT_EQ(Args("appmetrica", "ReportAdRevenue").size(), 2u);
}

TEST_F(AnalyticsTest, AbsentAdReportsNothing) {
    FirebaseManager::hasInitialized = true;
    // Firebase is marked ready here, so the silence can only come from the missing ad value.
    AnalyticsManager::ReportRevenue_Admob(std::nullopt, AdFormat::Rewarded, "r");
    AnalyticsManager::ReportRevenue_Applovin(std::nullopt, AdFormat::Rewarded);
    EXPECT_TRUE(analytics->calls().Calls().empty());
}

TEST_F(AnalyticsTest, ApplovinRevenueNamesThePayingNetwork) {
    FirebaseManager::hasInitialized = true;
    AnalyticsManager::PlacementName = "HousePaint";
    AnalyticsManager::ReportRevenue_Applovin(services::MaxAdInfo{0.0123, "Unity Ads", "max-rew"},
                                             AdFormat::Rewarded);

    // The AppLovin revenue stays a double: passing 0.0123 through float, as the Admob path does,
    // would show up as extra digits.
    EXPECT_EQ(OnlyArgs("firebase", "LogEvent"),
              R"({"name":"ad_impression","parameters":{"ad_platform":"AppLovin",)"
              R"("ad_source":"Unity Ads","ad_unit_name":"Rewarded_max-rew",)"
              R"("ad_format":"Applovin_Rewarded","value":0.0123,"currency":"USD"}})");
    // The paying network and unit are filled in here, whereas the Admob report leaves both null.
    EXPECT_EQ(OnlyArgs("adjust", "TrackAdRevenue"),
              R"({"source":"applovin_max_sdk","revenue":0.0123,"currency":"USD",)"
              R"("adRevenueNetwork":"Unity Ads","adRevenueUnit":"Rewarded_max-rew"})");
    EXPECT_EQ(OnlyArgs("appmetrica", "ReportAdRevenue"),
              R"({"adRevenue":0.0123,"currency":"USD","adType":"Rewarded",)"
              R"("adNetwork":"Unity Ads","adUnitId":"max-rew","adPlacementName":"housepaint"})");
}

TEST_F(AnalyticsTest, AppMetricaAdTypeAndPlacementByFormat) {
    AnalyticsManager::PlacementName = "MainMenu";
    struct Case {
        AdFormat format;
        const char* adType;
        // Held as JSON text, so a missing placement is a bare null and a present one keeps its
        // quotes.
        const char* placement;  // JSON text
    } cases[] = {
        {AdFormat::Banner, "Banner", "null"},
        {AdFormat::MREC, "Mrec", "null"},
        {AdFormat::Interstitial, "Interstitial", R"("mainmenu")"},
        {AdFormat::Rewarded, "Rewarded", R"("mainmenu")"},
        {AdFormat::AppOpen, "Other", "null"},
        {AdFormat::NativeAd, "Native", "null"},
        {AdFormat::RewardedInt, "Interstitial", R"("mainmenu")"},
        {static_cast<AdFormat>(9), "Other", "null"},
    };
    // Only Interstitial, Rewarded and RewardedInt carry a placement, and RewardedInt is reported
    // as Interstitial. AppOpen and the value 9, which has no name of its own, both end up as
    // "Other".
    for (const auto& c : cases)
        AnalyticsManager::ReportRevenue_Applovin(services::MaxAdInfo{1, "n", "u"}, c.format);
    auto reports = Args("appmetrica", "ReportAdRevenue");
    // The sizes must match before reports and cases are paired by index.
    ASSERT_EQ(reports.size(), std::size(cases));
    for (std::size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i], std::string(R"({"adRevenue":1,"currency":"USD","adType":")") +
                                  cases[i].adType +
                                  R"(","adNetwork":"n","adUnitId":"u","adPlacementName":)" +
                                  cases[i].placement + "}");
}

// Firebase refuses everything; the others still get their report.
class BrokenFirebase final : public services::FirebaseAnalytics {
  public:
    void LogEvent(const std::string&, const std::vector<services::FirebaseParameter>&) override {
        Fail();
    }
    void SetLogLevel(services::FirebaseLogLevel) override { Fail(); }
    void CheckAndFixDependenciesAsync(std::function<void(services::DependencyStatus)>) override {
        Fail();
    }
    void SetAnalyticsCollectionEnabled(bool) override { Fail(); }
    void SetConsent(
        const std::map<services::ConsentType, services::FirebaseConsentStatus>&) override {
        Fail();
    }

  private:
    // Every override ends here, so whichever Firebase call is made throws, and the message is what
    // the test counts in the log.
    [[noreturn]] static void Fail() { throw std::runtime_error("firebase is down"); }
};

class BrokenFirebaseServices final : public services::AnalyticsServices {
  public:
    // Keeps a reference and takes no ownership: the simulated services must outlive this object.
    // The fixture's analytics member does so.
    explicit BrokenFirebaseServices(services::SimulatedAnalytics& rest) : rest_(rest) {}
    services::AppMetrica& appMetrica() override { return rest_.appMetrica(); }
    services::GameAnalytics& gameAnalytics() override { return rest_.gameAnalytics(); }
    // The only service that is replaced; the other three still record into the fixture's
    // analytics, where Args finds them.
    services::FirebaseAnalytics& firebase() override { return broken_; }
    services::Adjust& adjust() override { return rest_.adjust(); }

  private:
    services::SimulatedAnalytics& rest_;
    BrokenFirebase broken_;
};

TEST_F(AnalyticsTest, ServiceFailureIsLoggedAndTheOthersStillReport) {
    services::AnalyticsServices::SetCurrent(std::make_shared<BrokenFirebaseServices>(*analytics));
    // Without this the revenue report would skip Firebase and its failure would never be reached.
    FirebaseManager::hasInitialized = true;
    engine::LogCapture log;
    AnalyticsManager::ReportRevenue_Admob(services::AdValue{1000, "USD"}, AdFormat::Banner, "b");
    FirebaseManager::Initialize();

    // Each failure is caught on its own: Initialize still starts the check after setting the log
    // level has thrown.
    EXPECT_EQ(log.Count("firebase is down"), 3);  // the revenue event, log level, the check
    EXPECT_EQ(Args("adjust", "TrackAdRevenue").size(), 1u);
    EXPECT_EQ(Args("appmetrica", "ReportAdRevenue").size(), 1u);
    // Initialize clears the flag set above, and the failed check never gives an answer that could
    // set it again.
    EXPECT_FALSE(FirebaseManager::hasInitialized);
}

}  // namespace
