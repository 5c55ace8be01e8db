#pragma once
// Shared pieces of the simulated-platform tests: a throw-away data folder, a platform on the
// manual clock, and a thread-safe record of the callbacks the SDKs made.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "services/device/platform.h"

namespace services::testing {

class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("bricklane-sim-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// What the SDKs called back, in order, with the thread each call came on.
class CallbackLog {
  public:
    void Add(std::string what) {
        std::lock_guard lock(mutex_);
        names_.push_back(std::move(what));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> names() const {
        std::lock_guard lock(mutex_);
        return names_;
    }
    bool AllOn(std::thread::id thread) const {
        std::lock_guard lock(mutex_);
        for (auto id : threads_)
            if (id != thread) return false;
        return !threads_.empty();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        names_.clear();
        threads_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<std::thread::id> threads_;
};

using Names = std::vector<std::string>;

// Tests adjust `config`, then Start(); the clock moves only when a test advances it.
class SimTest : public ::testing::Test {
  protected:
    void Start(bool withFolder = false) {
        if (withFolder && !folder) folder = std::make_unique<TempFolder>();
        platform =
            std::make_shared<Platform>(config, folder ? folder->path() : std::filesystem::path{});
        platform->worker().WaitIdle();
    }
    void Restart() {
        platform.reset();
        Start(true);
    }
    void TearDown() override {
        Platform::ResetCurrent();
        platform.reset();
    }
    void Advance(std::int64_t ms) { platform->worker().Advance(ms); }
    std::thread::id workerThread() const { return platform->worker().threadId(); }

    SimConfig config = InstantFriendlyConfig();
    std::unique_ptr<TempFolder> folder;
    std::shared_ptr<Platform> platform;
    CallbackLog log;

    // The default world, with round latencies the tests can step through.
    static SimConfig InstantFriendlyConfig() {
        SimConfig c;
        for (auto* n : {&c.admob, &c.applovin}) {
            n->initLatencyMs = 100;
            for (auto& f : n->formats) f.loadLatencyMs = 500;
        }
        c.fullScreen = {100, 5000, 15000, 0};
        return c;
    }
};

}  // namespace services::testing
