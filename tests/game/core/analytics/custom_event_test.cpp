/*
 * Checks the JSON text built for custom and placement events and the form in which AppMetrica
 * receives it. The table cases call the JSON builder directly; the others report through
 * AnalyticsManager and read the recorded call arguments. The placement name is static state, which
 * the fixture resets before each test.
 */
#include "analytics_fixture.h"
#include "services/analytics/call_args.h"

namespace {

struct JsonCase {
    std::vector<std::string> data;
    std::string json;
};

class CustomEventJson : public ::testing::TestWithParam<JsonCase> {};

// Each element but the last becomes the key of an object holding the rest, so A, B, C gives A
// around B around the value C. A single element has nothing to nest in and stays a bare JSON
// string.
TEST_P(CustomEventJson, NestsEveryElementButTheLast) {
    EXPECT_EQ(AnalyticsManager::GetJsonFromParams(GetParam().data), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CustomEventJson,
    ::testing::Values(JsonCase{{"A", "B", "C"}, R"({"A":{"B":"C"}})"}, JsonCase{{"A"}, R"("A")"},
                      JsonCase{{"A", "B"}, R"({"A":"B"})"},
                      JsonCase{{"Monetization", "PersonalizedAds", "True", "Obtained"},
                               R"({"Monetization":{"PersonalizedAds":{"True":"Obtained"}}})"},
                      // Not escaped: the elements are taken as they are.
                      JsonCase{{"a\"b", "c"}, "{\"a\"b\":\"c\"}"}));

TEST_F(AnalyticsTest, CustomEventIsNamedAfterItsType) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"InGameRating", "Shown"});
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"A"});
    // The event's JSON travels as a string inside the recorded arguments, so its own quotes appear
    // escaped.
    EXPECT_EQ(
        Args("appmetrica", "ReportEvent"),
        (std::vector<std::string>{R"({"name":"Extras","json":"{\"InGameRating\":\"Shown\"}"})",
                                  R"({"name":"GameData","json":"\"A\""})"}));
}

TEST_F(AnalyticsTest, EmptyCustomEventSendsNothing) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {});
    // Calls() without a service name covers all services, not just AppMetrica.
    EXPECT_TRUE(analytics->calls().Calls().empty());
}

TEST_F(AnalyticsTest, PlacementTextOnlyNamesThePlacementForFullScreenAds) {
    AnalyticsManager::PlacementName = "Level3";
    struct Case {
        AdNetwork network;
        AdFormat format;
        const char* json;
    } cases[] = {
        {AdNetwork::Admob, AdFormat::Banner, R"({"Banner":"Admob"})"},
        {AdNetwork::Applovin, AdFormat::AppOpen, R"({"AppOpen":"Applovin"})"},
        {AdNetwork::Admob, AdFormat::MREC, R"({"MREC":"Admob"})"},
        {AdNetwork::Admob, AdFormat::Interstitial, R"({"Interstitial" : "Level3"})"},
        {AdNetwork::Applovin, AdFormat::Rewarded, R"({"Rewarded" : "Level3"})"},
        {AdNetwork::Applovin, AdFormat::RewardedInt, R"({"RewardedInt" : "Level3"})"},
    };
    // Banner, AppOpen and MREC carry the network name, the other three the placement. The
    // comparison is exact, so the spaces around the colon in the placement texts matter.
    for (const auto& c : cases) AnalyticsManager::ReportPlacementEvent(c.network, c.format);
    auto events = Args("appmetrica", "ReportEvent");
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i],
                  R"({"name":"Placements","json":)" + services::JsonString(cases[i].json) + "}");
}

TEST_F(AnalyticsTest, PlacementStartsAsNone) {
    // A name is set first so that "none" has to come from the reset and not from an untouched
    // initial value.
    AnalyticsManager::PlacementName = "Fueling";
    AnalyticsManager::ResetRunState();
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdFormat::Interstitial);
    EXPECT_EQ(OnlyArgs("appmetrica", "ReportEvent"),
              R"({"name":"Placements","json":"{\"Interstitial\" : \"none\"}"})");
}

}  // namespace
