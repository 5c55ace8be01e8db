/*
 * Checks the remote ad settings in two parts: the conversion to and from JSON, and the record a
 * run holds. Parsing starts from a zeroed record, whereas a missing or unusable stored text gives
 * the defaults, so the tests keep Zero() and a default-made record apart. The store tests follow
 * the record from PlayerPrefs through its first read into memory, and from Replace back to storage
 * across a Restart.
 */
#include "game/ads/ads_remote_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/player_prefs.h"
#include "tests/game/ads/core/ads_core_fixture.h"

using engine::PlayerPrefs;

namespace {

// Builds the expected result of a partial text: zero throughout except for what the callback sets.
// The parameter is a plain function pointer, so the lambdas passed in cannot capture.
AdsRemoteSettings ZeroWith(void (*change)(AdsRemoteSettings&)) {
    AdsRemoteSettings record = AdsRemoteSettings::Zero();
    change(record);
    return record;
}

}  // namespace

// Compares the whole text, so renaming, reordering or adding a key, or changing a default, fails
// here. The float is written as 30.0 and the int as 30.
TEST(AdsRemoteSettingsJson, TextCarriesEveryKeyInFieldOrder) {
    EXPECT_EQ(AdsRemoteSettings{}.ToJson(),
              R"({"SetAppOpenPriorityOnAdmob":true,"SetBannerPriorityOnAdmob":false,)"
              R"("EnableCollapsible":false,"HideNativeAd":true,"ShowInternetPanel":false,)"
              R"("ShowMediationOn2GB":true,"NextInterstitialDelay":30,)"
              R"("IdleScreenADThreshold":30.0,)"
              R"("Notification_Title_01":"Build your own city from scratch",)"
              R"("Notification_Title_02":"Learn about construction and engineering",)"
              R"("Notification_Text_01":"Fun and educational for kids of all ages",)"
              R"("Notification_Text_02":"Design your own vehicles and characters",)"
              R"("ShowInGameBottomAd":false,"ShowAdFromPreviewBtn":false,)"
              R"("ShowAdFromBattleBtn":false,"isIntOnForground":true,"ShowHomeAndNextAds":true,)"
              R"("IdleScreenAdsAllow":true,"InGameAdTextTimer":3,"OffBigBanner":true})");
}

TEST(AdsRemoteSettingsJson, ParsingFillsOnlyTheKeysTheTextCarries) {
    AdsRemoteSettings changed;
    changed.OffBigBanner = false;
    changed.NextInterstitialDelay = 45;
    changed.IdleScreenADThreshold = 12.5f;
    // An absent string has to survive the round trip as null instead of coming back as its default
    // text.
    changed.Notification_Text_02 = std::nullopt;
    struct Case {
        const char* name;
        std::string text;
        AdsRemoteSettings expected;
        int warnings;
    };
    const Case cases[] = {
        {"an empty object zeroes everything", "{}", AdsRemoteSettings::Zero(), 0},
        {"one key zeroes the rest", R"({"NextInterstitialDelay":60})",
         ZeroWith([](AdsRemoteSettings& r) { r.NextInterstitialDelay = 60; }), 0},
        {"a full text round-trips", changed.ToJson(), changed, 0},
        {"the defaults round-trip", AdsRemoteSettings{}.ToJson(), AdsRemoteSettings{}, 0},
        {"unknown keys are ignored", R"({"OffBigBanner":true,"Colour":"red"})",
         ZeroWith([](AdsRemoteSettings& r) { r.OffBigBanner = true; }), 0},
        {"a string may be null", R"({"Notification_Title_01":null,"HideNativeAd":true})",
         ZeroWith([](AdsRemoteSettings& r) { r.HideNativeAd = true; }), 0},
        {"a fraction of an int is dropped", R"({"InGameAdTextTimer":4.9})",
         ZeroWith([](AdsRemoteSettings& r) { r.InGameAdTextTimer = 4; }), 0},
        {"wrong types give zero and one warning",
         R"({"OffBigBanner":"yes","NextInterstitialDelay":"60","ShowInternetPanel":true,)"
         R"("Notification_Text_01":7})",
         ZeroWith([](AdsRemoteSettings& r) { r.ShowInternetPanel = true; }), 1},
    };
    // The last case holds three values of the wrong type but expects one warning, so warnings are
    // given per text and not per key. Its valid ShowInternetPanel is still read.
    for (const Case& c : cases) {
        engine::LogCapture console;
        auto parsed = AdsRemoteSettings::FromJson(c.text);
        // Stops the test here on failure, as the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value()) << c.name;
        EXPECT_EQ(*parsed, c.expected) << c.name << "\n" << parsed->ToJson();
        EXPECT_EQ(console.lines().size(), static_cast<size_t>(c.warnings)) << c.name;
    }
}

// Being valid JSON is not enough: true, null and [1,2] parse but are not objects. In "{}}" an
// object is followed by a stray brace, which spoils the whole text.
TEST(AdsRemoteSettingsJson, TextThatIsNoObjectGivesNothingAndOneWarning) {
    for (const char* text : {"", "{", R"({"OffBigBanner":)", "[1,2]", "true", "null", "{}}"}) {
        engine::LogCapture console;
        EXPECT_FALSE(AdsRemoteSettings::FromJson(text).has_value()) << text;
        ASSERT_EQ(console.lines().size(), 1u) << text;
        EXPECT_EQ(console.lines()[0].level, engine::LogLevel::Warning);
    }
}

using AdsRemoteSettingsStore = AdsCoreTest;

TEST_F(AdsRemoteSettingsStore, FirstReadWithNothingStoredGivesTheDefaultsAndStoresThem) {
    engine::LogCapture console;
    // This read comes before the check of PlayerPrefs because storing the defaults is a side
    // effect of it.
    EXPECT_EQ(AdsRemoteSettings::InUse(), AdsRemoteSettings{});
    EXPECT_EQ(PlayerPrefs::GetString("RemoteValues"), AdsRemoteSettings{}.ToJson());
    EXPECT_EQ(console.Count("Local RemoteValues : " + AdsRemoteSettings{}.ToJson()), 1);
}

TEST_F(AdsRemoteSettingsStore, AReplacedRecordIsReadAtOnceAndReloadedAtTheNextStart) {
    AdsRemoteSettings cloud = AdsRemoteSettings::Zero();
    cloud.NextInterstitialDelay = 60;
    {
        // The inner scope ends this capture before the restart, so the one below starts with no
        // lines from Replace.
        engine::LogCapture console;
        AdsRemoteSettings::Replace(cloud);
        EXPECT_EQ(console.Count("Cloud RemoteValues : " + cloud.ToJson()), 1);
    }
    EXPECT_EQ(AdsRemoteSettings::InUse(), cloud);
    Restart();
    engine::LogCapture console;
    EXPECT_EQ(AdsRemoteSettings::InUse(), cloud);
    // The "Local" line shows that the record came back from storage and was not still held in
    // memory.
    EXPECT_EQ(console.Count("Local RemoteValues : "), 1);
}

// The fixture has started the run before the body executes. A record loaded at the start would
// therefore be the defaults, not the text stored below.
TEST_F(AdsRemoteSettingsStore, TheRecordIsLoadedAtTheFirstReadNotAtTheStartOfTheRun) {
    AdsRemoteSettings stored;
    stored.SetBannerPriorityOnAdmob = true;
    PlayerPrefs::SetString("RemoteValues", stored.ToJson());  // after the run started
    EXPECT_EQ(AdsRemoteSettings::InUse(), stored);
    // Changing the stored text directly does not touch the held record; Replace is the way to
    // change it during a run.
    PlayerPrefs::SetString("RemoteValues", AdsRemoteSettings{}.ToJson());
    EXPECT_EQ(AdsRemoteSettings::InUse(), stored) << "held for the rest of the run";
}

TEST_F(AdsRemoteSettingsStore, UnusableStoredTextGivesTheDefaultsWithOneWarning) {
    struct Case {
        const char* name;
        void (*store)();
    };
    const Case cases[] = {
        {"malformed JSON", [] { PlayerPrefs::SetString("RemoteValues", R"({"OffBigBanner":fa)"); }},
        {"not an object", [] { PlayerPrefs::SetString("RemoteValues", "[]"); }},
        {"not a string setting", [] { PlayerPrefs::SetInt("RemoteValues", 3); }},
    };
    for (const Case& c : cases) {
        // Drops the record held from the case before; otherwise InUse would return it without
        // looking at the newly stored text. The store call has to follow, ahead of the first read.
        Restart();
        c.store();
        engine::LogCapture console;
        EXPECT_EQ(AdsRemoteSettings::InUse(), AdsRemoteSettings{}) << c.name;
        // Counts warnings apart from other lines, because loading can also log the record itself.
        int warnings = 0;
        for (const auto& line : console.lines())
            warnings += line.level == engine::LogLevel::Warning;
        EXPECT_EQ(warnings, 1) << c.name << "\n" << console.Joined();
        // The unusable entry is overwritten, even where it was an int, so the next start finds a
        // readable text.
        EXPECT_EQ(PlayerPrefs::GetString("RemoteValues"), AdsRemoteSettings{}.ToJson()) << c.name;
    }
}
