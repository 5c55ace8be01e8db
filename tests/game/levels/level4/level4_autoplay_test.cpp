// `bricklane autoplay --levels 4-4 --stage both` as far as the game has scenes: the splash,
// the menu, the level page (level 4 opened with the video), and level 4's own playbooks for
// both visits and the crusher; the preparation scenes that do not exist yet are stand-ins
// that finish as the real ones would.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/scene_registry.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace {

class Level4AutoplayTest : public scenetest::SceneTest {
  protected:
    Level4AutoplayTest() { startAdPackage = false; }  // the splash starts it
};

TEST_F(Level4AutoplayTest, BothStagesOfLevel4PlayThroughTheCrusherAndEndCompleted) {
    StartRun();
    ASSERT_TRUE(app::PlaybookFor("Level4"));
    ASSERT_TRUE(app::PlaybookFor("Level4.1"));
    stubchain::Register(rt());
    app::PlaybookLookup playbooks = [](const std::string& scene) -> const engine::Playbook* {
        static const engine::Playbook standIn = stubchain::Play;
        if (const engine::Playbook* own = app::PlaybookFor(scene)) return own;
        return &standIn;
    };
    std::ostringstream out;
    const std::vector<app::LevelToPlay> levels = {{0, 3}, {1, 3}};
    const int status = app::PlayLevels(rt(), {}, dataFolder(), levels, out, playbooks);
    ASSERT_EQ(status, 0) << out.str() << console.Joined();
    EXPECT_NE(out.str().find("Building level 4: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("House level 4: "), std::string::npos) << out.str();
    const LevelStatus saved = SavedProgress();
    EXPECT_TRUE(saved.BuildingStatus.Get(3));
    EXPECT_TRUE(saved.HouseStatus.Get(3));
    const auto events = ProgressEvents();
    for (const char* e : {"User/Building-Level4.1/Completed", "User/Building-Level4/Completed",
                          "User/House-Level4.1/Completed", "User/House-Level4/Completed"})
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
}

}  // namespace
