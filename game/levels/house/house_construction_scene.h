#pragma once
// The house level's scene ("HouseConstruction") and its playbook.

#include "engine/playbook.h"
#include "engine/scene.h"

inline constexpr const char* kHouseConstructionScene = "HouseConstruction";

void BuildHouseConstructionScene(engine::Scene& scene);
void PlayHouseConstruction(engine::Child& child);
