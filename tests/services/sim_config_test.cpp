/*
 * Checks how the simulator's settings are read from services.json and what happens when the file
 * is missing, broken or incomplete. Loading always ends with a usable configuration: what can't be
 * read is replaced by defaults and reported. Whole configurations are compared through their JSON
 * text, so a difference in any written setting makes a test fail.
 */
#include "services/device/sim_config.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/file_io.h"
#include "engine/log.h"
#include "sim_fixture.h"

namespace services {
namespace {

using testing::TempFolder;

TEST(SimConfig, FirstRunWritesTheDefaultsWhichReadBackWhole) {
    TempFolder folder;
    engine::LogCapture capture;
    // The folder is empty, so this call both writes the file and returns the defaults.
    SimConfig loaded = LoadSimConfig(folder.path());
    auto text = engine::ReadFile(folder.path() / "services.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, SimConfigToJson(SimConfig{}));
    EXPECT_EQ(SimConfigToJson(loaded), *text);

    // Starts with text in it so that the check below proves the parser clears the string when
    // there is nothing to report.
    std::string problems = "unset";
    SimConfig reread = ParseSimConfig(*text, &problems);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(SimConfigToJson(reread), *text);
    EXPECT_EQ(reread.remote.values.at("AdsSettings"), "{}");
    EXPECT_EQ(capture.lines().size(), 0u);
}

TEST(SimConfig, MalformedFileGivesDefaultsOneWarningAndIsLeftAlone) {
    TempFolder folder;
    auto file = folder.path() / "services.json";
    // The seed could be read, but one syntax error makes the whole file unusable, and none of it
    // is taken over.
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{ \"seed\": 4, oops"));
    engine::LogCapture capture;
    SimConfig loaded = LoadSimConfig(folder.path());
    EXPECT_EQ(SimConfigToJson(loaded), SimConfigToJson(SimConfig{}));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(capture.Contains("not valid JSON"));
    // The file is not overwritten with defaults, so whoever edited it can still mend the mistake.
    EXPECT_EQ(*engine::ReadFile(file), "{ \"seed\": 4, oops");
}

TEST(SimConfig, PartialFileKeepsWhatItSaysAndWarnsOnceAboutTheRest) {
    TempFolder folder;
    // Gives a few settings at different depths. In the values map an object and a number stand
    // where text is stored: they become compact JSON text, so 99 turns into "99".
    nlohmann::json partial = {
        {"admob", {{"interstitial", {{"fill", "never"}, {"loadLatencyMs", 50}}}}},
        {"consent", {{"geography", "notEEA"}}},
        {"remote",
         {{"values", {{"AdsSettings", {{"NextInterstitialDelay", 60}}}, {"PingThreshold", 99}}}}},
    };
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "services.json", partial.dump()));
    engine::LogCapture capture;
    SimConfig c = LoadSimConfig(folder.path());

    const auto& inter = c.admob.Format(SimAdFormat::Interstitial);
    EXPECT_EQ(inter.fill, 0);
    EXPECT_EQ(inter.loadLatencyMs, 50);
    // A format that is only partly given gets its other settings from the default network.
    EXPECT_EQ(inter.revenueMicros,
              SimConfig::DefaultNetwork().Format(SimAdFormat::Interstitial).revenueMicros);
    EXPECT_FALSE(c.consent.inEea);
    EXPECT_TRUE(c.consent.formRequired);
    EXPECT_EQ(c.remote.values.at("AdsSettings"), R"({"NextInterstitialDelay":60})");
    EXPECT_EQ(c.remote.values.at("PingThreshold"), "99");
    EXPECT_FALSE(c.remote.values.contains("ReviewGame_19"));  // the map is taken as written

    // All missing settings share one warning, each named by its dotted path, or by its section if
    // the whole section is absent.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("applovin (missing)"));
    EXPECT_TRUE(capture.Contains("admob.interstitial.failToShow (missing)"));
}

// One setting with an unusable value, and the dotted path that the problem text must contain.
struct BadValue {
    const char* section;
    const char* key;
    nlohmann::json value;
    const char* mentioned;
};

TEST(SimConfig, UnusableValuesFallBackToTheirDefaults) {
    const BadValue cases[] = {
        {"consent", "geography", "Mars", "consent.geography"},
        {"consent", "answer", true, "consent.answer"},
        {"remote", "fetch", "maybe", "remote.fetch"},
        {"review", "latencyMs", -5, "review.latencyMs"},
        {"device", "reachability", 3, "device.reachability"},
        {"fullScreen", "autoCloseMs", "soon", "fullScreen.autoCloseMs"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.mentioned);
        // Starts from complete defaults and spoils a single value. If the result equals the
        // defaults again, the bad value was replaced and nothing else was disturbed.
        nlohmann::json root = nlohmann::json::parse(SimConfigToJson(SimConfig{}));
        root[bad.section][bad.key] = bad.value;
        std::string problems;
        SimConfig c = ParseSimConfig(root.dump(), &problems);
        EXPECT_EQ(SimConfigToJson(c), SimConfigToJson(SimConfig{}));
        EXPECT_NE(problems.find(bad.mentioned), std::string::npos) << problems;
    }
}

TEST(SimConfig, FillAcceptsAlwaysNeverOrARate) {
    // A rate above 1 is cut down, so 1.5 gives 1.0, and an unknown word also ends as 1.0.
    const std::pair<nlohmann::json, double> cases[] = {
        {"always", 1.0}, {"never", 0.0}, {0.25, 0.25}, {1.5, 1.0}, {"sometimes", 1.0}};
    for (const auto& [value, fill] : cases) {
        SCOPED_TRACE(value.dump());
        nlohmann::json root = nlohmann::json::parse(SimConfigToJson(SimConfig{}));
        root["applovin"]["rewarded"]["fill"] = value;
        SimConfig c = ParseSimConfig(root.dump());
        EXPECT_DOUBLE_EQ(c.applovin.Format(SimAdFormat::Rewarded).fill, fill);
    }
}

}  // namespace
}  // namespace services
