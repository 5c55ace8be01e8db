/*
 * Sends lines through Log, LogError and LogException and checks that they reach the phone's
 * monetization log while the game console stays empty.
 */
#include "game/ads/monetization_logger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/ads/core/ads_core_fixture.h"

using MonetizationLoggerTest = AdsCoreTest;

TEST_F(MonetizationLoggerTest, LinesGoToTheMonetizationClassNotTheConsole) {
    engine::LogCapture console;
    MonetizationLogger::Log("Initializing Ads v3.0.0");
    MonetizationLogger::LogError("Ads v3.0.0 already Initialized");
    MonetizationLogger::LogException("Dispatcher : Message = boom", std::invalid_argument("boom"));
    // Three calls give four lines, because LogException writes its message first and then the
    // exception's type and text.
    std::vector<std::string> expected = {
        "I/QNMonetization: Initializing Ads v3.0.0",
        "E/QNMonetization: Ads v3.0.0 already Initialized",
        "E/QNMonetization: Dispatcher : Message = boom",
        "E/QNMonetization: std::invalid_argument: boom",
    };
    EXPECT_EQ(AdLog(), expected);
    EXPECT_TRUE(console.lines().empty()) << console.Joined();
}
