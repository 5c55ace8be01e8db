#pragma once
// Stand-ins for the scenes after the menu (assembling, fueling, the work scenes, washing)
// until their own builders exist: each is a plain screen with one big "Finish..." button that
// ends the scene the way the real one ends (the work scene marks the level completed and
// saves, washing opens the next level and saves), and a playbook that taps it. With them the
// front can be played round the whole chain: the menu, the bar, the HUD, the return to the
// level page.

#include <map>
#include <string>

#include "app/scene_registry.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/playbook.h"
#include "engine/runtime.h"
#include "engine/scene_kit.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/flow/main_menu.h"
#include "game/flow/scene_flow.h"

namespace stubchain {

// The button each stand-in shows, by scene.
inline std::string FinishButton(const std::string& scene) {
    if (scene == scenes::AssemblingScene) return "FinishAssembling";
    if (scene == scenes::Fueling) return "FinishFueling";
    if (scene == scenes::WashScene) return "FinishWashing";
    return "FinishWork";
}

inline void Finish(const std::string& scene) {
    LevelStatus& record = PersistableSO::Instance->levelStatus;
    const int stage = MainMenu::SelectedLevel, level = Singleton::SelectedLevel;
    if (scene == scenes::AssemblingScene) {
        engine::SceneManager::LoadScene(scenes::Fueling);
    } else if (scene == scenes::Fueling) {
        engine::SceneManager::LoadScene(scenes::CurrentWorkScene());
    } else if (scene == scenes::WashScene) {
        record.Levels(stage).Set(level + 1, true);
        PersistableSO::Instance->WriteData();
        engine::SceneManager::LoadScene(scenes::MainMenu);
    } else {
        record.Status(stage).Set(level, true);
        PersistableSO::Instance->WriteData();
        // Decoration, the last level, has no washing.
        engine::SceneManager::LoadScene(level == 9 ? scenes::MainMenu : scenes::WashScene);
    }
}

inline engine::SceneBuilder StandIn(const std::string& name) {
    return [name](engine::Scene& scene) {
        scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
        auto canvas = engine::SpawnCanvas(scene, "StandInCanvas");
        canvas.Child(FinishButton(name))
            .Anchor({0.5f, 0.5f}, {0, 0}, {300, 300})
            .Panel(art::palette::Green)
            .Button([name] { Finish(name); });
    };
}

// For `bricklane autoplay` round stand-ins: a scene's own playbook, else the stand-ins'.
inline const engine::Playbook* PlaybookOrStandIn(const std::string& scene);

// Every scene of the chain after the menu.
inline std::vector<std::string> ChainScenes() {
    std::vector<std::string> names = {scenes::AssemblingScene, scenes::Fueling, scenes::WashScene};
    for (int stage = 0; stage < scenes::kStages; ++stage)
        for (int level = 0; level < scenes::kLevelsPerStage; ++level)
            names.push_back(scenes::WorkScene(stage, level));
    return names;
}

inline void Register(engine::Runtime& runtime) {
    for (const std::string& name : ChainScenes())
        if (!runtime.HasScene(name)) runtime.RegisterScene(name, StandIn(name));
}

// The stand-ins' playbook: wait for the Finish button (the loading bar first), tap it. A
// scene the game has its own builder and playbook for is played by that playbook.
inline void Play(engine::Child& child) {
    if (const engine::Playbook* own = app::PlaybookFor(child.Scene())) {
        (*own)(child);
        return;
    }
    const std::string button = FinishButton(child.Scene());
    child.Step("finish " + child.Scene());
    child.Tap(button);
    child.LeaveScene(10);
}

inline const engine::Playbook* PlaybookOrStandIn(const std::string& scene) {
    static const engine::Playbook standIn = Play;
    if (const engine::Playbook* own = app::PlaybookFor(scene)) return own;
    return &standIn;
}

}  // namespace stubchain
