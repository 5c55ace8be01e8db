// "Level5" played through real input in both stages: two loads of sand into the truck, the
// truck driven out, the loading bar of the change, the sand truck filling its hole and
// driven out.

#include "game/levels/level5/level5_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio.h"
#include "engine/time.h"
#include "game/core/audio_manager.h"
#include "game/levels/site/work_site.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

class Level5Test : public WorkSceneTest {
  protected:
    // The sound manager's source of a clip, when it has played.
    static engine::AudioSource* Source(const std::string& clip) {
        if (!AudioManager::instance) return nullptr;
        for (engine::Transform* t : AudioManager::instance->transform()->children())
            if (t->name() == clip) return t->GetComponent<engine::AudioSource>().get();
        return nullptr;
    }
};

class Level5BothStages : public Level5Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level5BothStages, ThePlaybookFinishesTheLevelAndRecordsItForItsStageOnly) {
    const int stage = GetParam();
    OpenLevel("Level5", stage, 4);
    ASSERT_NO_THROW(PlayLevel5(*child)) << console.Joined();
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 4));
    EXPECT_FALSE(Completed(1 - stage, 4));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level5/Completed"));
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level5BothStages, ::testing::Values(0, 1));

// What the child sees on the way: the loading bar of the change to the plot gives the bar
// back with the music going on (not started over), the sand truck stops at the hole with only
// its button to press, and nothing is saved before the sand truck is out.
TEST_F(Level5Test, TheChangeToThePlotKeepsTheMusicGoingAndTheLevelIsSavedAtTheVeryEnd) {
    OpenLevel("Level5", 1, 4);
    float musicBefore = -1, musicAfter = -1, before = 0, after = 0, length = 1;
    bool savedEarly = false, barBack = false, oneHole = true, arrowsAtTheHole = false;
    child->AddReflex([&](engine::Child&) {
        engine::AudioSource* music = Source("WorkMusic");
        if (!IsShown("Environment")) {
            if (music) {
                musicBefore = music->time();
                length = music->clip ? music->clip->length : 1;
                before = engine::Time::time();
            }
            return;
        }
        if (loadings == 2 && !barBack) {
            barBack = IsShown("Hud");
            if (music) musicAfter = music->time();
            after = engine::Time::time();
        }
        oneHole = oneHole && IsShown("Digs1") && !IsShown("Digs0");
        if (IsShown("StoneThrowButton")) {
            savedEarly = savedEarly || Completed(1, 4);
            arrowsAtTheHole = arrowsAtTheHole || IsShown("Right") || IsShown("Left");
        }
    });
    ASSERT_NO_THROW(PlayLevel5(*child)) << console.Joined();
    EXPECT_EQ(loadings, 2) << "one loading bar at the start, one at the change";
    EXPECT_TRUE(barBack);
    ASSERT_GE(musicBefore, 0);
    EXPECT_NEAR(musicAfter, std::fmod(musicBefore + (after - before), length), 0.1f)
        << "the music plays on behind the loading bar, not from the start again";
    EXPECT_TRUE(oneHole) << "the House stage shows its own hole only";
    EXPECT_FALSE(savedEarly);
    EXPECT_FALSE(arrowsAtTheHole) << "the truck stays at the hole while its button is offered";
    EXPECT_TRUE(Completed(1, 4));
}

}  // namespace
}  // namespace workscenetest
