/*
 * Checks how Firebase start-up depends on the answer of its dependency check. The answer arrives
 * on another thread, so cases wait for the simulated services to go idle before reading the flag,
 * the log or the recorded calls. Collection is enabled and the flag set only after the status
 * Available.
 */
#include <thread>

#include "analytics_fixture.h"
#include "engine/log.h"

namespace {

TEST_F(AnalyticsTest, FirebaseIsReadyOnlyOnceTheCheckAnswers) {
    engine::LogCapture log;
    FirebaseManager::hasInitialized = true;  // a stale value from before is cleared
    // With no status set the check never answers, which holds initialization in its waiting state.
    analytics->firebase().SetDependencyStatus(std::nullopt);
    FirebaseManager::Initialize();
    EXPECT_FALSE(FirebaseManager::hasInitialized);
    EXPECT_EQ(OnlyArgs("firebase", "SetLogLevel"), R"({"level":"Error"})");
    EXPECT_EQ(Args("firebase", "CheckAndFixDependenciesAsync").size(), 1u);

    analytics->firebase().SetDependencyStatus(services::DependencyStatus::Available);
    FirebaseManager::Initialize();
    analytics->WaitIdle();
    EXPECT_TRUE(FirebaseManager::hasInitialized);
    // Exactly one call over both attempts: the unanswered first one must not have enabled
    // collection.
    EXPECT_EQ(OnlyArgs("firebase", "SetAnalyticsCollectionEnabled"), R"({"enabled":true})");
    EXPECT_TRUE(log.Contains("Enabling firebase Analytics"));
}

TEST_F(AnalyticsTest, FirebaseStaysOffWhenDependenciesAreUnavailable) {
    engine::LogCapture log;
    analytics->firebase().SetDependencyStatus(services::DependencyStatus::UnavailableMissing);
    FirebaseManager::Initialize();
    analytics->WaitIdle();
    EXPECT_FALSE(FirebaseManager::hasInitialized);
    EXPECT_TRUE(Args("firebase", "SetAnalyticsCollectionEnabled").empty());
    EXPECT_FALSE(log.Contains("Enabling firebase Analytics"));
}

TEST_F(AnalyticsTest, DependencyCheckAnswersOnAnotherThread) {
    std::thread::id answeredOn;
    services::DependencyStatus answer = services::DependencyStatus::UnavailableOther;
    analytics->firebase().CheckAndFixDependenciesAsync([&](services::DependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        answer = status;
    });
    // The callback writes to locals captured by reference, so it must have finished before they
    // are read or go out of scope.
    analytics->WaitIdle();
    // A default-constructed id stands for no thread, so this proves that the callback ran at all.
    EXPECT_NE(answeredOn, std::thread::id());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(answer, services::DependencyStatus::Available);
}

}  // namespace
