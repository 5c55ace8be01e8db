#pragma once
// Every scene of the game: its name, its builder, and its playbook (the steps a child takes
// to finish it, which `bricklane autoplay` plays). A scene joins the game with one line in
// scene_registry.cpp.

#include <string>
#include <vector>

#include "engine/playbook.h"
#include "engine/runtime.h"

namespace app {

struct SceneEntry {
    std::string name;
    engine::SceneBuilder build;
    engine::Playbook playbook;  // empty for scenes a child never has to finish
};

// In build order: the game's chain first, the development scenes last.
const std::vector<SceneEntry>& GameScenes();

// Registers every scene's builder with the runtime.
void RegisterAllScenes(engine::Runtime& runtime);
// The playbook of a scene; nullptr when the scene has none (or there is no such scene).
const engine::Playbook* PlaybookFor(const std::string& scene);
// The scene the game starts in.
std::string FirstScene();

}  // namespace app
