/*
 * One static table ties each scene name to the function that builds the scene and the playbook
 * that plays it through. RegisterAllScenes passes names and builders to the runtime, and
 * PlaybookFor searches the same rows, so the two cannot disagree about which scenes exist.
 * FirstScene returns the name held by the table's first row.
 */
#include "app/scene_registry.h"

#include "app/yard/yard_scene.h"
#include "game/ads/test_ads_scene.h"
#include "game/flow/menu_scene.h"
#include "game/flow/scene_flow.h"
#include "game/flow/splash_scene.h"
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
#include "game/levels/stonecrusher/stone_crusher_scene.h"
#include "game/prep/assembling_scene.h"
#include "game/prep/fueling_scene.h"
#include "game/prep/washing_scene.h"

namespace app {

const std::vector<SceneEntry>& GameScenes() {
    // Built once, on the first call, and const from then on, so its rows never move. PlaybookFor
    // relies on this when it hands out the address of a field inside a row.
    static const std::vector<SceneEntry> scenes = {
        // The game, in build order: one line per scene, its builder and its playbook.
        {scenes::Splash, BuildSplashScene, PlaySplash},
        {scenes::MainMenu, BuildMainMenuScene, PlayMainMenu},
        {scenes::AssemblingScene, BuildAssemblingScene, PlayAssembling},
        {scenes::Fueling, BuildFuelingScene, PlayFueling},
        {"Level1", BuildLevel1Scene, PlayLevel1},
        {"Level2", BuildLevel2Scene, PlayLevel2},
        {"Level3", BuildLevel3Scene, PlayLevel3},
        {"Level4", BuildLevel4Scene, PlayLevel4},
        {"Level4.1", BuildStoneCrusherScene, PlayStoneCrusher},
        {"Level5", BuildLevel5Scene, PlayLevel5},
        {"Level6", BuildLevel6Scene, PlayLevel6},
        {"Level7", BuildLevel7Scene, PlayLevel7},
        {scenes::WashScene, BuildWashingScene, PlayWashing},
        {kLevel8Scene, BuildLevel8Scene, PlayLevel8},
        {kHouseConstructionScene, BuildHouseConstructionScene, PlayHouseConstruction},
        {kLevel9Scene, BuildLevel9Scene, PlayPainting},
        {kHousePaintScene, BuildHousePaintScene, PlayPainting},
        {kLevel10Scene, BuildLevel10Scene, PlayDecoration},
        {kHouseDescorationScene, BuildHouseDescorationScene, PlayDecoration},
        // Development scenes, outside the chain: the runtime at work, and every ad format.
        {yard::kSceneName, yard::BuildYardScene, nullptr},
        {kTestAdsSceneName, BuildTestAdsScene, nullptr},
    };
    return scenes;
}

void RegisterAllScenes(engine::Runtime& runtime) {
    for (const SceneEntry& entry : GameScenes()) runtime.RegisterScene(entry.name, entry.build);
}

// The first row with the name wins; a later duplicate would never be found. "Level4.1" gives the
// address of the entry holding PlayStoneCrusher, while kTestAdsSceneName matches a row whose
// playbook is empty and so gives nullptr. The table owns the result.
const engine::Playbook* PlaybookFor(const std::string& scene) {
    for (const SceneEntry& entry : GameScenes())
        if (entry.name == scene) return entry.playbook ? &entry.playbook : nullptr;
    return nullptr;
}

// This name needs a row in the table, or the runtime gets no builder for it.
std::string FirstScene() {
    return scenes::Splash;
}

}  // namespace app
