// "Level1" played through: the drill, the lifter's two loads, the trolley driven out.
#include "game/levels/level1/level1_scene.h"

#include <gtest/gtest.h>

#include "backends/headless/headless_backend.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

class Level1Test : public WorkSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level1Test, ThePlaybookFinishesTheLevel) {
    const int stage = GetParam();
    OpenLevel("Level1", stage, 0);
    try {
        PlayLevel1(*child);
    } catch (const engine::PlaybookStuck& stuck) {
        backend().WriteScreenshot(rt(), "/tmp/l1-stuck.png");
        FAIL() << "stuck at " << stuck.step() << ": " << stuck.action() << " waiting for "
               << stuck.waitedFor() << "\n"
               << console.Joined();
    }
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 0));
    EXPECT_FALSE(Completed(1 - stage, 0));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level1/Completed"));
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level1Test, ::testing::Values(0, 1));

}  // namespace
}  // namespace workscenetest
