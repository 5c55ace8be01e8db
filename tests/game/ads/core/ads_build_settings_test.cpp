/*
 * Checks how the ad settings file is found and read. Loading yields a usable record even from a
 * missing or broken file, with defaults filling the gaps and a warning in the log. LogCapture
 * objects are created just before a load, so they hold that load's lines.
 */
#include "game/ads/ads_build_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/game/ads/core/ads_core_fixture.h"

namespace {

// Without the variable the path is relative to the working directory, so the test then has to run
// from the source root.
std::filesystem::path ShippedFile() {
    const char* source = std::getenv("BRICKLANE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "game" / "ads" / "ads_settings.json";
}

}  // namespace

using AdsBuildSettingsTest = AdsCoreTest;

TEST_F(AdsBuildSettingsTest, TheShippedFileSetsEverySettingWithoutWarnings) {
    engine::LogCapture console;
    AdsBuildSettings settings = LoadAdsBuildSettings(ShippedFile());
    EXPECT_TRUE(console.lines().empty()) << console.Joined();
    // The list is written by hand; a new setting is checked for being filled in only once it is
    // added here.
    for (const std::string* value :
         {&settings.BannerID, &settings.MrecID, &settings.InterstitialID, &settings.RewardedID,
          &settings.AppOpenID, &settings.MaxSDKKey, &settings.MaxBanner, &settings.MaxInterstitial,
          &settings.MaxRewarded, &settings.MaxAppopen, &settings.PrivacyPolicy,
          &settings.TestDeviceID, &settings.PingHost, &settings.MoreGames, &settings.GameStorePage,
          &settings.StoreAppPrefix, &settings.TermsOfUse})
        EXPECT_FALSE(value->empty());
}

TEST_F(AdsBuildSettingsTest, TroubledFilesGiveTheDefaultsForWhatTheyLackWithOneWarning) {
    // The defaults with one field changed: the number given for PingHost is dropped, and its
    // default stays.
    AdsBuildSettings partial;
    partial.BannerID = "ca-app-pub-1111111111111111/2222222222";
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file
        AdsBuildSettings expected;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, AdsBuildSettings{}},
        {"malformed JSON", R"({"BannerID": )", AdsBuildSettings{}},
        {"not an object", R"(["BannerID"])", AdsBuildSettings{}},
        {"partial with a wrong type",
         R"({"BannerID":"ca-app-pub-1111111111111111/2222222222","PingHost":8})", partial},
    };
    for (const Case& c : cases) {
        auto path = folder / "ads_settings.json";
        // The cases share one path, so the file of the case before must go or the missing-file
        // case would depend on its place in the table.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the load.
        if (c.text) std::ofstream(path) << *c.text;
        engine::LogCapture console;
        EXPECT_EQ(LoadAdsBuildSettings(path), c.expected) << c.name;
        ASSERT_EQ(console.lines().size(), 1u) << c.name;
        EXPECT_EQ(console.lines()[0].level, engine::LogLevel::Warning) << c.name;
        EXPECT_NE(console.lines()[0].message.find(path.string()), std::string::npos) << c.name;
    }
}

TEST_F(AdsBuildSettingsTest, TheEnvironmentVariableChoosesTheFile) {
    ::setenv("BRICKLANE_ADS_SETTINGS", "/opt/bricklane/ads.json", 1);
    // An EXPECT rather than an ASSERT, so a failure still reaches the unsetenv and the variable
    // does not leak into later tests.
    EXPECT_EQ(ResolveAdsSettingsPath("fallback.json"), "/opt/bricklane/ads.json");
    ::unsetenv("BRICKLANE_ADS_SETTINGS");
    EXPECT_EQ(ResolveAdsSettingsPath("fallback.json"), "fallback.json");
}
