// `bricklane autoplay --levels 8-10 --stage both` as far as the game has scenes: the child's
// loop from the splash through the menu into levels 8, 9 and 10 of both stages (opening the
// locked ones with the video), with the scenes not yet in the game stood in for.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/scene_registry.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace {

class LastLevelsAutoplayTest : public scenetest::SceneTest {
  protected:
    LastLevelsAutoplayTest() { startAdPackage = false; }  // the splash starts it
};

TEST_F(LastLevelsAutoplayTest, LevelsEightToTenOfBothStagesArePlayedToTheEnd) {
    StartRun();
    stubchain::Register(rt());  // only where the game has no scene of its own
    app::PlaybookLookup playbooks = [](const std::string& scene) -> const engine::Playbook* {
        static const engine::Playbook standIn = stubchain::Play;
        if (const engine::Playbook* own = app::PlaybookFor(scene)) return own;
        return &standIn;
    };
    for (const char* scene : {"Level8", "Level9", "Level10", "HouseConstruction", "HousePaint", "HouseDescoration"})
        ASSERT_TRUE(app::PlaybookFor(scene)) << scene;
    std::vector<app::LevelToPlay> levels;
    for (int stage : {0, 1})
        for (int level : {7, 8, 9}) levels.push_back({stage, level});
    std::ostringstream out;
    const int status = app::PlayLevels(rt(), {}, dataFolder(), levels, out, playbooks);
    ASSERT_EQ(status, 0) << out.str();
    std::cout << out.str();  // the autoplay's own lines: scenes, game time and wall time per level
    EXPECT_NE(out.str().find("autoplay: 6 levels completed"), std::string::npos) << out.str();
    const LevelStatus saved = SavedProgress();
    for (int level : {7, 8, 9}) {
        EXPECT_TRUE(saved.BuildingStatus.Get(level)) << level;
        EXPECT_TRUE(saved.HouseStatus.Get(level)) << level;
    }
}

}  // namespace
