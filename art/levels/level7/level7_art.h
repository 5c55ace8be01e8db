#pragma once
// The cement yard of level 7. Scenery stands on its foot (pivot at the middle of its bottom
// edge); the buttons are round, radius 1.
//
// The pile the lifter scoops is a heap of sand and gravel (`GravelPile`) with four lumps on
// it (`GravelLump0`, `GravelLump1`, alternating): the first scoop takes the heap and the two
// upper lumps, the second the rest. `GroundCement` is the wet cement that rises in the hole
// as the full mixer pours (the dig-filling truck's heap, same size and pivot).

#include <vector>

#include "engine/sprite.h"

namespace art {

namespace level7 {
inline constexpr const char* GravelPile = "Level7GravelPile";    // 3.4 wide, 1.6 tall
inline constexpr const char* GravelLump0 = "Level7GravelLump0";  // 1.2 wide
inline constexpr const char* GravelLump1 = "Level7GravelLump1";  // 1.0 wide
inline constexpr const char* GroundCement = "Level7GroundCement";
inline constexpr const char* BagStack = "Level7BagStack";  // a pallet of cement bags
inline constexpr const char* Barrel = "Level7Barrel";      // a blue water barrel
inline constexpr const char* Wheelbarrow = "Level7Wheelbarrow";
inline constexpr const char* Trowel = "Level7Trowel";  // a sign with a trowel on it
// A water tank on four legs that the hand pump stands on, its top `WaterTowerHeight` above
// its foot.
inline constexpr const char* WaterTower = "Level7WaterTower";
inline constexpr float WaterTowerHeight = 3.4f;
inline constexpr const char* BucketButton = "Level7BucketButton";
inline constexpr const char* PourButton = "Level7PourButton";
}  // namespace level7

namespace detail {
void AddLevel7Art(std::vector<engine::Sprite>& out);
}

}  // namespace art
