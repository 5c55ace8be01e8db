#pragma once
// `bricklane autoplay` round some levels as far as the game has scenes: the child's loop from
// the splash through the menu into each level asked for (a locked one opened with its
// video), the preparation scenes, the level and the washing, each scene with its own
// playbook; a scene not yet in the game is stood in for by a screen that finishes as the real
// one would.

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/scene_registry.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace levelstest {

class LevelsRoundTest : public scenetest::SceneTest {
  protected:
    LevelsRoundTest() { startAdPackage = false; }  // the splash starts it

    // Plays `levels` (stage, level index) in order; the autoplay's lines go to `out`. Returns
    // its exit status (0 when every level ended completed in the save file).
    int PlayRound(const std::vector<app::LevelToPlay>& levels, std::ostringstream& out) {
        StartRun();
        stubchain::Register(rt());  // only where the game has no scene of its own
        return app::PlayLevels(rt(), {}, dataFolder(), levels, out, stubchain::PlaybookOrStandIn);
    }

    // The levels of the Building stage, then the same of the House stage.
    static std::vector<app::LevelToPlay> BothStages(std::initializer_list<int> levelIndexes) {
        std::vector<app::LevelToPlay> levels;
        for (int stage : {0, 1})
            for (int level : levelIndexes) levels.push_back({stage, level});
        return levels;
    }
};

}  // namespace levelstest
