#pragma once
// The finished building of levels 9 and 10 laid out from its art
// (art/levels/building/building_art.h): foundation, storeys, slabs and roof, every piece in
// place, on the Props layer as in the building level.

#include "engine/scene_kit.h"

namespace buildinglayout {

// The building standing on the ground at `root` (its x is the building's middle).
void SpawnFinishedBuilding(engine::ObjectBuilder root);

}  // namespace buildinglayout
