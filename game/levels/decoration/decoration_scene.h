#pragma once
// The decoration level's scenes ("Level10" for the building, "HouseDescoration" for the
// house) and their playbook.

#include "engine/playbook.h"
#include "engine/scene.h"

inline constexpr const char* kLevel10Scene = "Level10";
inline constexpr const char* kHouseDescorationScene = "HouseDescoration";

void BuildLevel10Scene(engine::Scene& scene);
void BuildHouseDescorationScene(engine::Scene& scene);
// Both play alike: open each category and place each of its pieces.
void PlayDecoration(engine::Child& child);

namespace decoration {
// The playbook's step for one category: open it and place every piece of it.
void DecorateWith(engine::Child& child, int category);
}  // namespace decoration
