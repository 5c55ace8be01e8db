/*
 * Turns a stage and level index into a scene name, and recognises scene names by running the same
 * mapping over all stages and levels. WorkScene alone holds the mapping, so a scene renamed there
 * is still known to IsWorkScene and IsGameScene. The level being played is read from two statics
 * at each call, so nothing here has to be refreshed.
 */
#include "game/flow/scene_flow.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/singleton.h"
#include "game/flow/main_menu.h"

namespace scenes {

std::string WorkScene(int stage, int levelIndex) {
    if (levelIndex < 0 || levelIndex >= kLevelsPerStage) {
        engine::Debug::LogError(
            "level index " + std::to_string(levelIndex) + " has no work scene (levels are 0 to 9)",
            "SceneFlow");
        return {};
    }
    // Only the last three indices differ: stage 1 with index 6 still gives "Level7".
    if (stage != 0) {
        if (levelIndex == 7) return "HouseConstruction";
        if (levelIndex == 8) return "HousePaint";
        if (levelIndex == 9) return "HouseDescoration";
    }
    return "Level" + std::to_string(levelIndex + 1);
}

std::string CurrentWorkScene() {
    return WorkScene(MainMenu::SelectedLevel, Singleton::SelectedLevel);
}

bool IsWorkScene(const std::string& sceneName) {
    // No stage and index produce this name, so the loop below would miss it.
    if (sceneName == "Level4.1") return true;
    for (int stage = 0; stage < kStages; ++stage)
        for (int level = 0; level < kLevelsPerStage; ++level)
            if (sceneName == WorkScene(stage, level)) return true;
    return false;
}

bool IsGameScene(const std::string& sceneName) {
    for (const char* chain : {Splash, MainMenu, AssemblingScene, Fueling, WashScene})
        if (sceneName == chain) return true;
    return IsWorkScene(sceneName);
}

std::string ActiveSceneName() {
    return engine::SceneManager::GetActiveScene().name;
}

std::string StageName(int stage) {
    return stage == 0 ? "Building" : "House";
}

}  // namespace scenes
