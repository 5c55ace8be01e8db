#pragma once
// Every game-core test starts from a fresh run: all run-scoped statics back at their launch
// values and, where the test needs one, a fresh headless runtime with a journal that the
// tiny components of the test write into.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "game/run_reset.h"

namespace coretest {

using Journal = std::vector<std::string>;

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGameRunState(); }

    // A new runtime; the data folder is a fresh temporary one unless given.
    engine::Runtime& StartRuntime(const std::filesystem::path& dataPath = {}) {
        runtime_.reset();
        engine::RuntimeOptions options;
        options.dataPath = dataPath;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        return *runtime_;
    }
    void StopRuntime() { runtime_.reset(); }
    engine::Runtime& rt() { return *runtime_; }

    // Loads `name` the way the game does (at the end of a frame) and runs that frame plus
    // one more, so the new scene's objects have started.
    void GoTo(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        rt().Step(2);
    }

    Journal journal;

  private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace coretest
