// Rough hands in every scene a child plays: the menu, the three preparation scenes and every
// work scene of both stages. A child with rough hands plays the scene first for a while (the
// dice seeded per scene, so every run plays the same), and keeps at it at every new step while
// the scene's own playbook then finishes it: the scene still ends where it should, and the
// console holds no error.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "game/core/singleton.h"
#include "game/flow/main_menu.h"
#include "game/flow/menu_scene.h"
#include "game/levels/building/level8_scene.h"
#include "game/levels/decoration/decoration_scene.h"
#include "game/levels/house/house_construction_scene.h"
#include "game/levels/level1/level1_scene.h"
#include "game/levels/level2/level2_scene.h"
#include "game/levels/level3/level3_scene.h"
#include "game/levels/level4/level4_scene.h"
#include "game/levels/level5/level5_scene.h"
#include "game/levels/level6/level6_scene.h"
#include "game/levels/level7/level7_scene.h"
#include "game/levels/painting/painting_scene.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/levels/stonecrusher/stone_crusher_scene.h"
#include "game/prep/assembling_scene.h"
#include "game/prep/fueling_scene.h"
#include "game/prep/washing_scene.h"
#include "tests/game/rough/rough_fixture.h"

namespace rough {
namespace {

struct RoughScene {
    const char* name;  // for the test's name
    const char* scene;
    int stage, level;
    bool afterCrusher;  // level 4's second visit
    engine::Playbook playbook;
    const char* next;  // where the scene goes when it is done
    std::uint32_t seed;
};

const RoughScene kScenes[] = {
    {"Menu", "MainMenu", 1, 4, false, PlayMainMenu, "AssemblingScene", 1},
    {"Assembling", "AssemblingScene", 0, 2, false, PlayAssembling, "Fueling", 2},
    {"Fueling", "Fueling", 1, 0, false, PlayFueling, "Level1", 3},
    {"Washing", "WashScene", 0, 5, false, PlayWashing, "MainMenu", 4},
    {"Level1", "Level1", 0, 0, false, PlayLevel1, "WashScene", 5},
    {"Level1House", "Level1", 1, 0, false, PlayLevel1, "WashScene", 22},
    {"Level2House", "Level2", 1, 1, false, PlayLevel2, "WashScene", 6},
    {"Level2", "Level2", 0, 1, false, PlayLevel2, "WashScene", 23},
    {"Level3", "Level3", 0, 2, false, PlayLevel3, "WashScene", 7},
    {"Level3House", "Level3", 1, 2, false, PlayLevel3, "WashScene", 24},
    {"Level4", "Level4", 0, 3, false, PlayLevel4, "Level4.1", 8},
    {"Level4House", "Level4", 1, 3, false, PlayLevel4, "Level4.1", 9},
    {"Crusher", "Level4.1", 0, 3, false, PlayStoneCrusher, "Level4", 10},
    {"CrusherHouse", "Level4.1", 1, 3, false, PlayStoneCrusher, "Level4", 25},
    {"Level4Again", "Level4", 0, 3, true, PlayLevel4, "WashScene", 26},
    {"Level4AgainHouse", "Level4", 1, 3, true, PlayLevel4, "WashScene", 11},
    {"Level5House", "Level5", 1, 4, false, PlayLevel5, "WashScene", 12},
    {"Level5", "Level5", 0, 4, false, PlayLevel5, "WashScene", 27},
    {"Level6", "Level6", 0, 5, false, PlayLevel6, "WashScene", 13},
    {"Level6House", "Level6", 1, 5, false, PlayLevel6, "WashScene", 14},
    {"Level7", "Level7", 0, 6, false, PlayLevel7, "WashScene", 15},
    {"Level7House", "Level7", 1, 6, false, PlayLevel7, "WashScene", 28},
    {"Level8", kLevel8Scene, 0, 7, false, PlayLevel8, "WashScene", 16},
    {"HouseConstruction", kHouseConstructionScene, 1, 7, false, PlayHouseConstruction, "WashScene",
     17},
    {"Level9", kLevel9Scene, 0, 8, false, PlayPainting, "WashScene", 18},
    {"HousePaint", kHousePaintScene, 1, 8, false, PlayPainting, "WashScene", 19},
    {"Level10", kLevel10Scene, 0, 9, false, PlayDecoration, "MainMenu", 20},
    {"HouseDescoration", kHouseDescorationScene, 1, 9, false, PlayDecoration, "MainMenu", 21},
};

void PrintTo(const RoughScene& s, std::ostream* out) {
    *out << s.name;
}

constexpr float kRoughSeconds = 12;  // the rough spell before the playbook

class RoughSceneTest : public RoughTest,
                       public ::testing::WithParamInterface<std::tuple<RoughScene, int>> {
  protected:
    void OpenScene(const RoughScene& s) {
        // The app-open ad, which the phone's home button brings up, fills like the others.
        serviceConfig.admob.Format(services::SimAdFormat::AppOpen).fill = 1;
        ASSERT_NO_FATAL_FAILURE(WriteSaveAllOpen());
        StartChild();
        child->Want("stage", s.stage);
        child->Want("level", s.level);
        MainMenu::SelectedLevel = s.stage;
        Singleton::SelectedLevel = s.level;
        StoneCrusherLevelManager::isLevelSubCompleted = s.afterCrusher;
        Open(s.scene);
    }
};

TEST_P(RoughSceneTest, ThePlaybookStillFinishesTheSceneWithNoErrorOnTheConsole) {
    const RoughScene& s = std::get<0>(GetParam());
    const int round = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenScene(s));
    RoughHands hands(s.seed * 100 + static_cast<std::uint32_t>(round),
                     [this] { return Controls(); });
    auto on = [&] { return ActiveSceneName() == s.scene; };
    hands.For(*child, kRoughSeconds, on);
    child->AddReflex([&hands, on, last = std::string()](Child& c) mutable {
        if (!on() || c.step() == last) return;
        last = c.step();
        hands.Act(c);
    });
    if (on()) ASSERT_TRUE(PlayThrough(s.playbook, s.name));
    EXPECT_TRUE(WaitForScene(s.next, 20));
    EXPECT_EQ(ErrorLines(console), "");
}

// Three rough spells a scene, each from a seed of its own.
INSTANTIATE_TEST_SUITE_P(EveryScene, RoughSceneTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::Range(1, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<RoughScene, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace rough
