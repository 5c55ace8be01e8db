/*
 * Checks progress events, the RAM size text and the names written for enumeration values. Progress
 * and RAM reports are followed to the exact arguments each service records, while the text and
 * name functions are called directly.
 */
#include "analytics_fixture.h"
#include "engine/log.h"
#include "game/core/app_metrica_report_event.h"

namespace {

TEST_F(AnalyticsTest, ProgressEventGoesToAppMetricaAndGameAnalytics) {
    AppMetricaReportEvent::SendEvent_Status("User", "Building-Level3-Fueling", "Completed");
    EXPECT_EQ(OnlyArgs("appmetrica", "ReportEvent"),
              R"({"name":"User","parameters":{"Building-Level3-Fueling":"Completed"}})");
    // GameAnalytics takes one id, so the three parts are joined with colons; AppMetrica gets the
    // last two as a key and its value.
    EXPECT_EQ(OnlyArgs("gameanalytics", "NewDesignEvent"),
              R"({"eventId":"User:Building-Level3-Fueling:Completed"})");
}

TEST_F(AnalyticsTest, ReportEventOnlyWritesTheConsole) {
    engine::LogCapture log;
    AppMetricaReportEvent::ReportEvent("Level1 done");
    EXPECT_TRUE(log.Contains("Event: Level1 done"));
    // Nothing may reach any service; the log line is the only effect.
    EXPECT_TRUE(analytics->calls().Calls().empty());
}

struct RamCase {
    float gigabytes;
    const char* text;
};

class RamText : public ::testing::TestWithParam<RamCase> {};

// Fractions go up to the next whole number and the result is held between 0 and 8: 3.5 gives 4GB,
// 0.1 gives 1GB, 12 gives 8GB and -1 gives 0GB.
TEST_P(RamText, RoundsUpAndCapsAtEight) {
    EXPECT_EQ(AnalyticsManager::GetRamText(GetParam().gigabytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, RamText,
                         ::testing::Values(RamCase{3.5f, "4GB"}, RamCase{3.8f, "4GB"},
                                           RamCase{4.0f, "4GB"}, RamCase{0.1f, "1GB"},
                                           RamCase{12.0f, "8GB"}, RamCase{8.0f, "8GB"},
                                           RamCase{0.0f, "0GB"}, RamCase{-1.0f, "0GB"}));

TEST_F(AnalyticsTest, RamReportGoesToGameAnalytics) {
    // 3.5 becomes "4GB" first, and that text ends the event id.
    AnalyticsManager::ReportRamDesignEvent(AnalyticsManager::GetRamText(3.5f));
    AnalyticsManager::SetCustomDimensions("4GB", "Obtained");
    EXPECT_EQ(OnlyArgs("gameanalytics", "NewDesignEvent"), R"({"eventId":"Extras:Ram:4GB"})");
    EXPECT_EQ(OnlyArgs("gameanalytics", "SetCustomDimension01"), R"({"dimension":"4GB"})");
    EXPECT_EQ(OnlyArgs("gameanalytics", "SetCustomDimension02"), R"({"dimension":"Obtained"})");
}

TEST(AnalyticsNames, EnumerationNamesAsWrittenInEvents) {
    EXPECT_EQ(AdFormatName(AdFormat::MREC), "MREC");
    EXPECT_EQ(AdFormatName(AdFormat::RewardedInt), "RewardedInt");
    EXPECT_EQ(AdNetworkName(AdNetwork::ironSource), "ironSource");
    EXPECT_EQ(AdNetworkName(AdNetwork::Applovin), "Applovin");
    EXPECT_EQ(AnalyticsTypeName(AnalyticsType::Placements), "Placements");
    EXPECT_EQ(AdScreenPositionName(AdScreenPosition::BottomLeft), "BottomLeft");
    EXPECT_EQ(BannerWidthName(BannerWidth::Half), "Half");
    // A value without an enumerator falls back to its number as text.
    EXPECT_EQ(AdFormatName(static_cast<AdFormat>(7)), "7");
}

}  // namespace
