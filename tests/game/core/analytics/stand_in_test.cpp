/*
 * Checks recorded analytics calls in three places: the JSON text that the argument builder
 * returns, the JSON line files kept per service, and the call list held in memory. The file tests
 * hand a folder to the services and read the lines back from its analytics subfolder. The other
 * tests give no folder and look at the returned text or the list. The last test goes through the
 * shared current services, which it sets and then resets before the game's own reporting calls
 * run, so that the instance it still holds can prove that nothing arrived.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "analytics_fixture.h"
#include "game/core/app_metrica_report_event.h"
#include "services/analytics/call_args.h"

namespace {

namespace fs = std::filesystem;

class StandInFiles : public ::testing::Test {
  protected:
    // Also runs when a test fails part way, and removing a folder that was not created is no
    // error.
    void TearDown() override { fs::remove_all(folder); }

    static std::vector<std::string> Lines(const fs::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Built while the test is already running, so its name is available. The process id keeps two
    // test processes apart and the test name keeps two tests of one process apart, which matters
    // because the files are appended to.
    fs::path folder = fs::temp_directory_path() /
                      ("bricklane-analytics-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(StandInFiles, OneJsonLinePerCallInTheServicesFile) {
    services::SimulatedAnalytics analytics(folder);
    analytics.appMetrica().ReportEvent("User", "Game_Start", "PlayClicked");
    analytics.gameAnalytics().NewDesignEvent("Extras:Ram:4GB");
    analytics.appMetrica().ReportEvent("Extras", R"({"A":"B"})");
    analytics.adjust().TrackAdRevenue({.source = "admob_sdk", .revenue = 0.5, .currency = "USD"});

    auto appmetrica = Lines(folder / "analytics" / "appmetrica.jsonl");
    ASSERT_EQ(appmetrica.size(), 2u);
    EXPECT_EQ(appmetrica[1], R"({"service":"appmetrica","call":"ReportEvent",)"
                             R"("args":{"name":"Extras","json":"{\"A\":\"B\"}"}})");
    // The file line and the remembered call must have the same text, so either can be used to look
    // up what was reported.
    EXPECT_EQ(appmetrica[0], analytics.calls().Calls("appmetrica")[0].Line());
    EXPECT_EQ(Lines(folder / "analytics" / "gameanalytics.jsonl").size(), 1u);
    EXPECT_EQ(Lines(folder / "analytics" / "adjust.jsonl").size(), 1u);
    // No Firebase call was made, and constructing the services must not create an empty file for
    // it.
    EXPECT_FALSE(fs::exists(folder / "analytics" / "firebase.jsonl"));
}

TEST_F(StandInFiles, FilesGrowAcrossRunsAndNeedNoMemory) {
    for (int run = 0; run < 2; ++run) {
        services::SimulatedAnalytics analytics(folder, /*keepInMemory=*/false);
        analytics.firebase().SetLogLevel(services::FirebaseLogLevel::Error);
        EXPECT_TRUE(analytics.calls().Calls().empty());
    }
    // Two runs with one call each give two lines: the second run appends instead of replacing the
    // file.
    EXPECT_EQ(Lines(folder / "analytics" / "firebase.jsonl").size(), 2u);
}

TEST(StandIns, ArgumentsAreValidJson) {
    const auto text = services::CallArgs()
                          .Text("quote", "say \"hi\"\\")
                          .Text("control", "a\nb\x01")
                          .Number("tenth", 0.1)
                          .Number("whole", 3)
                          .Number("nan", std::nan(""))
                          .Flag("on", false)
                          .OptionalText("none", std::nullopt)
                          .List("list", {services::CallArgs().Text("k", "v"), services::CallArgs()})
                          .Json();
    EXPECT_EQ(text, R"({"quote":"say \"hi\"\\","control":"a\nb\u0001","tenth":0.1,"whole":3,)"
                    R"("nan":null,"on":false,"none":null,"list":[{"k":"v"},{}]})");
}

TEST(StandIns, CallsFromManyThreadsAreAllKept) {
    services::SimulatedAnalytics analytics;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) analytics.adjust().TrackAdRevenue({.revenue = 1});
        });
    for (auto& t : threads) t.join();
    // Four threads with 100 calls each must give exactly 400 entries; a lost update would show as
    // a smaller number.
    EXPECT_EQ(analytics.calls().Calls("adjust").size(), 400u);
}

TEST(StandIns, WithoutCurrentServicesReportsGoNowhere) {
    auto analytics = std::make_shared<services::SimulatedAnalytics>();
    services::AnalyticsServices::SetCurrent(analytics);
    services::AnalyticsServices::ResetCurrent();
    AppMetricaReportEvent::SendEvent_Status("User", "GameSelection", "Home");
    FirebaseManager::Initialize();
    EXPECT_TRUE(analytics->calls().Calls().empty());
    // Callers may use the current services without a null check, even after a reset.
    EXPECT_NE(services::AnalyticsServices::Current(), nullptr);
    EXPECT_FALSE(FirebaseManager::hasInitialized);
}

}  // namespace
