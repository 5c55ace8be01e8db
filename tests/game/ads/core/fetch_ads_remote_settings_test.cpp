/*
 * Runs the settings fetcher against a simulated remote service and checks which record ends up in
 * use and in the RemoteValues preference. A test says with Serve what the service holds and how it
 * answers, starts the fetch with Initialize, then calls Answer. The answer crosses two steps: the
 * worker clock has to reach it, and a frame then has to run the dispatcher's queue before the
 * record can change. The last two tests remove the fetcher before and between those steps.
 */
#include "game/ads/fetch_ads_remote_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "game/ads/ads_remote_settings.h"
#include "tests/game/ads/core/ads_core_fixture.h"

using engine::NetworkReachability;
using engine::PlayerPrefs;
using services::FetchOutcome;

namespace {

// What an earlier run had stored: far from both the defaults and the zero record.
AdsRemoteSettings EarlierRun() {
    AdsRemoteSettings r;
    r.SetAppOpenPriorityOnAdmob = false;
    r.ShowInternetPanel = true;
    r.NextInterstitialDelay = 45;
    r.OffBigBanner = false;
    return r;
}

// Built from Zero() and not from the defaults, because a received object with one key is expected
// to leave zero in the fields it does not name, whatever was stored before.
AdsRemoteSettings OnlyDelay60() {
    AdsRemoteSettings r = AdsRemoteSettings::Zero();
    r.NextInterstitialDelay = 60;
    return r;
}

class FetchAdsRemoteSettingsTest : public AdsCoreTest {
  protected:
    void SetUp() override {
        AdsCoreTest::SetUp();
        // The answer travels through the dispatcher's queue, and queued callbacks stay put until a
        // dispatcher exists.
        ThreadDispatcher::Initialize();
        fetcher = engine::GameObject::Create("AdsManager")->AddComponent<FetchAdsRemoteSettings>();
        runtime->Step();
    }
    // The remote service holds `adsSettings` (nothing when absent) and answers with `outcome`.
    void Serve(FetchOutcome outcome, std::optional<std::string> adsSettings) {
        // Starts from the default behaviour and changes two things in it. The absent case erases
        // the key, since skipping the assignment would leave any value the defaults bring along.
        services::RemoteBehaviour behaviour = services::SimConfig::DefaultRemote();
        behaviour.fetch = outcome;
        if (adsSettings)
            behaviour.values["AdsSettings"] = *adsSettings;
        else
            behaviour.values.erase("AdsSettings");
        platform->simRemoteConfig().SetBehaviour(behaviour);
    }
    // Long enough for any answer, time-outs included, then one frame to apply it.
    void Answer() {
        // 20'000 milliseconds of simulated time, so the test itself does not wait.
        platform->worker().Advance(20'000);
        runtime->Step();
    }

    engine::Ref<FetchAdsRemoteSettings> fetcher;
};

}  // namespace

TEST_F(FetchAdsRemoteSettingsTest, OnlyASuccessfulFetchWithSettingsReplacesTheStoredRecord) {
    struct Case {
        const char* name;
        FetchOutcome outcome;
        std::optional<std::string> remote;
        // Expected twice over: as the record in use and, turned into JSON, as the stored text.
        AdsRemoteSettings expected;
        int warnings;
    };
    // The failed and timed-out fetches carry the same valid text that replaces the record when the
    // fetch succeeds, so an unchanged record there comes from the outcome and not from the text.
    const Case cases[] = {
        {"an empty object changes nothing", FetchOutcome::Success, "{}", EarlierRun(), 0},
        {"no AdsSettings key changes nothing", FetchOutcome::Success, std::nullopt, EarlierRun(),
         0},
        {"an empty value changes nothing", FetchOutcome::Success, "", EarlierRun(), 0},
        {"one key zeroes every other field", FetchOutcome::Success,
         R"({"NextInterstitialDelay":60})", OnlyDelay60(), 0},
        {"a full record replaces the stored one", FetchOutcome::Success,
         AdsRemoteSettings{}.ToJson(), AdsRemoteSettings{}, 0},
        {"malformed text changes nothing", FetchOutcome::Success, R"({"NextInterstitialDelay":)",
         EarlierRun(), 1},
        {"a failed fetch changes nothing", FetchOutcome::Failure, R"({"NextInterstitialDelay":60})",
         EarlierRun(), 0},
        {"a timed-out fetch changes nothing", FetchOutcome::Timeout,
         R"({"NextInterstitialDelay":60})", EarlierRun(), 0},
    };
    for (const Case& c : cases) {
        // A case may have replaced the record, so each one drops it and stores the earlier run's
        // text again. InUse() then has to read it back from the preference; without that check the
        // "changes nothing" cases would prove little.
        AdsRemoteSettings::ResetRunState();
        PlayerPrefs::SetString("RemoteValues", EarlierRun().ToJson());
        ASSERT_EQ(AdsRemoteSettings::InUse(), EarlierRun());
        Serve(c.outcome, c.remote);
        engine::LogCapture console;
        fetcher->Initialize();
        // A frame runs while the worker clock stands still, so no answer can have come and the
        // earlier record must still be in use.
        runtime->Step();
        EXPECT_EQ(AdsRemoteSettings::InUse(), EarlierRun()) << c.name << ": applied too early";
        Answer();
        EXPECT_EQ(AdsRemoteSettings::InUse(), c.expected) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("RemoteValues"), c.expected.ToJson()) << c.name;
        int warnings = 0;
        for (const auto& line : console.lines())
            warnings += line.level == engine::LogLevel::Warning;
        EXPECT_EQ(warnings, c.warnings) << c.name << "\n" << console.Joined();
    }
}

TEST_F(FetchAdsRemoteSettingsTest, OfflineFirstRunUsesAndStoresTheDefaults) {
    // The service is ready to answer with a delay of 60, yet with no network the run must end on
    // the defaults and store them too.
    platform->simConnectivity().SetReachability(NetworkReachability::NotReachable);
    Serve(FetchOutcome::Success, R"({"NextInterstitialDelay":60})");
    fetcher->Initialize();
    Answer();
    EXPECT_EQ(AdsRemoteSettings::InUse(), AdsRemoteSettings{});
    EXPECT_EQ(PlayerPrefs::GetString("RemoteValues"), AdsRemoteSettings{}.ToJson());
}

TEST_F(FetchAdsRemoteSettingsTest, WritesWhatItReceivedToTheConsole) {
    Serve(FetchOutcome::Success, R"({"OffBigBanner":false})");
    fetcher->Initialize();
    // Captured from after Initialize, so the counts cover what the answer alone writes.
    engine::LogCapture console;
    Answer();
    EXPECT_EQ(console.Count(R"(json file data{"OffBigBanner":false})"), 1);
    EXPECT_EQ(console.Count(R"(json file data after{"OffBigBanner":false})"), 1);
    EXPECT_EQ(console.Count("Cloud RemoteValues : "), 1);
    EXPECT_TRUE(fetcher->hasInitialized);
}

TEST_F(FetchAdsRemoteSettingsTest, AFetchAnsweredAfterTheFetcherIsGoneChangesNothing) {
    Serve(FetchOutcome::Success, R"({"NextInterstitialDelay":60})");
    fetcher->Initialize();
    engine::Destroy(fetcher->gameObject());
    // This frame carries out the destruction. The fetcher must have left FetchCompleted by its
    // end, or the later answer would call into a component that is gone.
    runtime->Step();
    EXPECT_TRUE(platform->remoteConfig().FetchCompleted.empty());
    Answer();
    EXPECT_EQ(AdsRemoteSettings::InUse(), AdsRemoteSettings{});
}

TEST_F(FetchAdsRemoteSettingsTest, AnAnswerStillQueuedWhenTheFetcherIsGoneIsDropped) {
    Serve(FetchOutcome::Success, R"({"NextInterstitialDelay":60})");
    fetcher->Initialize();
    platform->worker().Advance(20'000);  // answered and queued
    // Hold the queue for the frame in which the fetcher goes.
    auto dispatcher =
        engine::GameObject::Find("Thread Dispatcher")->GetComponent<ThreadDispatcher>();
    // With the answer already in the queue, leaving FetchCompleted no longer helps: the queued
    // callback itself must cope with a missing fetcher. Disabling the dispatcher keeps that
    // callback waiting until the fetcher has gone, and the second frame then runs it.
    dispatcher->SetEnabled(false);
    engine::Destroy(fetcher->gameObject());
    runtime->Step();
    dispatcher->SetEnabled(true);
    runtime->Step();
    EXPECT_EQ(AdsRemoteSettings::InUse(), AdsRemoteSettings{});
}
