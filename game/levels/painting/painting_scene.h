#pragma once
// The painting level's scenes ("Level9" for the building, "HousePaint" for the house) and
// their playbook.

#include "engine/playbook.h"
#include "engine/scene.h"

inline constexpr const char* kLevel9Scene = "Level9";
inline constexpr const char* kHousePaintScene = "HousePaint";

void BuildLevel9Scene(engine::Scene& scene);
void BuildHousePaintScene(engine::Scene& scene);
// Both scenes play alike: pick up the brush, rub it over every tile until none is left.
void PlayPainting(engine::Child& child);
