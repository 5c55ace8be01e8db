#pragma once
// A run of the game from the splash whose scenes after the menu are the stand-in chain's
// (tests/game/flow/stub_chain.h): what autoplay plays, measures and soaks, in moments.

#include <ostream>
#include <vector>

#include "app/autoplay.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace apptest {

class ChainRunTest : public scenetest::SceneTest {
  protected:
    ChainRunTest() { startAdPackage = false; }  // the splash starts it

    void StartChainRun() {
        StartRun();
        stubchain::Register(rt());
    }

    // Plays `levels` round the chain as autoplay does, its lines in `out`; the exit status.
    int PlayChain(const std::vector<app::LevelToPlay>& levels, const app::AutoplayOptions& options,
                  std::ostream& out) {
        return app::PlayLevels(rt(), {}, dataFolder(), levels, out, stubchain::PlaybookOrStandIn,
                               options);
    }
};

}  // namespace apptest
