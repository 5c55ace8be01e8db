// `bricklane autoplay --levels 5-7 --stage both` as far as the game has scenes: the child's
// loop from the splash through the menu into each of levels 5 to 7 of both stages,
// with the preparation scenes not yet in the game stood in for.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/scene_registry.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace {

class LevelsAutoplayTest : public scenetest::SceneTest {
  protected:
    LevelsAutoplayTest() { startAdPackage = false; }  // the splash starts it
};

TEST_F(LevelsAutoplayTest, LevelsFiveToSevenOfBothStagesArePlayedToTheEnd) {
    StartRun();
    stubchain::Register(rt());  // only where the game has no scene of its own
    app::PlaybookLookup playbooks = [](const std::string& scene) -> const engine::Playbook* {
        static const engine::Playbook standIn = stubchain::Play;
        if (const engine::Playbook* own = app::PlaybookFor(scene)) return own;
        return &standIn;
    };
    ASSERT_TRUE(app::PlaybookFor("Level5") && app::PlaybookFor("Level6") &&
                app::PlaybookFor("Level7"));
    std::vector<app::LevelToPlay> levels;
    for (int stage : {0, 1})
        for (int level : {4, 5, 6}) levels.push_back({stage, level});
    std::ostringstream out;
    const int status = app::PlayLevels(rt(), {}, dataFolder(), levels, out, playbooks);
    ASSERT_EQ(status, 0) << out.str();
    EXPECT_NE(out.str().find("autoplay: 6 levels completed"), std::string::npos) << out.str();
    const LevelStatus saved = SavedProgress();
    for (int level : {4, 5, 6}) {
        EXPECT_TRUE(saved.BuildingStatus.Get(level)) << level;
        EXPECT_TRUE(saved.HouseStatus.Get(level)) << level;
    }
}

}  // namespace
