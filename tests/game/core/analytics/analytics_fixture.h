#pragma once
// Every analytics test gets fresh stand-ins and a fresh run state. Expectations compare the
// recorded argument text, exactly what a developer reads in the .jsonl files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/analytics_manager.h"
#include "game/core/firebase_manager.h"
#include "services/analytics/simulated_analytics.h"

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        services::AnalyticsServices::SetCurrent(analytics);
        AnalyticsManager::ResetRunState();
        FirebaseManager::ResetRunState();
    }
    void TearDown() override {
        analytics->WaitIdle();
        services::AnalyticsServices::ResetCurrent();
    }

    // The arguments of every such call one service received, in order.
    std::vector<std::string> Args(std::string_view service, std::string_view call) const {
        std::vector<std::string> out;
        for (const auto& c : analytics->calls().Calls(service))
            if (c.call == call) out.push_back(c.args);
        return out;
    }
    // The arguments of the only such call; fails the test when there is not exactly one.
    std::string OnlyArgs(std::string_view service, std::string_view call) const {
        auto all = Args(service, call);
        EXPECT_EQ(all.size(), 1u) << service << "." << call;
        return all.empty() ? std::string() : all.front();
    }

    std::shared_ptr<services::SimulatedAnalytics> analytics =
        std::make_shared<services::SimulatedAnalytics>();
};
