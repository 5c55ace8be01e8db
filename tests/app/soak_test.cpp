// Soak: the requested game played again and again on one runtime, the live counts printed on
// every return to the menu coming back loop after loop (tests/app/soak_check.h). The chain
// after the menu is the real one where its scenes are registered, stand-ins elsewhere.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/scene_registry.h"
#include "engine/playbook.h"
#include "tests/app/chain_run_test.h"
#include "tests/app/soak_check.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace apptest {
namespace {

using SoakTest = ChainRunTest;

TEST_F(SoakTest, TheLiveCountsComeBackLoopAfterLoop) {
    StartChainRun();
    app::AutoplayOptions options;
    options.loops = 3;
    options.liveCounts = true;
    // Both stages, the crusher's level and the last one (no washing).
    const std::vector<app::LevelToPlay> levels = {{0, 0}, {0, 3}, {0, 9}, {1, 0}, {1, 9}};
    const size_t perLoop = levels.size();
    std::ostringstream out;
    ASSERT_EQ(PlayChain(levels, options, out), 0) << out.str();
    soakcheck::ExpectEveryLoopComesBack(out.str(), perLoop, 3);
    EXPECT_NE(out.str().find("autoplay: loop 3 of 3: 5 levels, "), std::string::npos) << out.str();
}

}  // namespace
}  // namespace apptest
