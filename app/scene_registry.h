#pragma once

#include <string>

#include "engine/runtime.h"

namespace app {

// Registers every scene of the game (and the development scenes) in build order.
void RegisterAllScenes(engine::Runtime& runtime);
// The scene the game starts in.
std::string FirstScene();

}  // namespace app
