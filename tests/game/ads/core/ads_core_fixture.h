#pragma once
// Each test gets a fresh headless runtime (its settings in a folder that outlives a restart),
// a simulated platform on the manual clock, and a fresh run state of the ad package.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/thread_dispatcher.h"
#include "services/device/platform.h"

// Failures show the record as its JSON text.
inline void PrintTo(const AdsRemoteSettings& record, std::ostream* out) {
    *out << record.ToJson();
}

class AdsCoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("bricklane-ads-core-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        services::Platform::SetCurrent(platform);
        StartRun();
    }
    void TearDown() override {
        runtime.reset();
        services::Platform::ResetCurrent();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A new run of the game on the same device: settings kept, run state gone.
    void Restart() {
        runtime.reset();
        StartRun();
    }

    std::vector<std::string> AdLog() const { return platform->simMonetization().Lines(); }

    std::filesystem::path folder;
    std::shared_ptr<services::Platform> platform =
        std::make_shared<services::Platform>(services::SimConfig{}, std::filesystem::path{});
    std::unique_ptr<engine::Runtime> runtime;

  private:
    void StartRun() {
        ThreadDispatcher::ResetRunState();
        AdsRemoteSettings::ResetRunState();
        engine::RuntimeOptions options;
        options.dataPath = folder;
        runtime = std::make_unique<engine::Runtime>(std::move(options));
    }
};
