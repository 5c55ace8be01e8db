#pragma once
// `bricklane autoplay` round some levels as far as the game has scenes: the child's loop from
// the splash through the menu into each level asked for (a locked one opened with its
// video), the preparation scenes, the level and the washing, each scene with its own
// playbook; a scene not yet in the game is stood in for by a screen that finishes as the real
// one would.

#include <gtest/gtest.h>

#include <iostream>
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

    // Plays the given levels of the Building stage, then the same of the House stage, and
    // checks the round ended as the game would end it: exit status 0, every level counted
    // completed, each saved completed in both stages. The autoplay's lines stay in `lines`.
    void PlayBothStages(const std::vector<int>& levelIndexes) {
        StartRun();
        stubchain::Register(rt());  // only where the game has no scene of its own
        std::vector<app::LevelToPlay> levels;
        for (int stage : {0, 1})
            for (int level : levelIndexes) levels.push_back({stage, level});
        std::ostringstream out;
        const int status =
            app::PlayLevels(rt(), {}, dataFolder(), levels, out, stubchain::PlaybookOrStandIn);
        lines = out.str();
        ASSERT_EQ(status, 0) << lines << console.Joined();
        std::cout << lines;  // the autoplay's own lines: scenes, game and wall time per level
        const std::string done = "autoplay: " + std::to_string(levels.size()) + " levels completed";
        EXPECT_NE(lines.find(done), std::string::npos) << lines;
        const LevelStatus saved = SavedProgress();
        for (int level : levelIndexes) {
            EXPECT_TRUE(saved.BuildingStatus.Get(level)) << level;
            EXPECT_TRUE(saved.HouseStatus.Get(level)) << level;
        }
    }

    std::string lines;
};

}  // namespace levelstest
