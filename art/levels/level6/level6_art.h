#pragma once
// The reinforcement site of level 6. Scenery stands on its foot (pivot at the middle of its
// bottom edge); the button is round, radius 1.
//
// The cages are empty frames; their slots are rods of the rod truck ("RodTruckRod") placed
// over them, `CageRodPitch` apart: the Building cage takes 11 rods lying across it, starting
// `CageFirstRod` above its foot; the House cage 17 standing rods, the first at
// `HouseCageFirstRod` from its middle.

#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

namespace level6 {
inline constexpr const char* Cage = "Level6Cage";            // 4.2 wide, 3.2 tall
inline constexpr const char* HouseCage = "Level6HouseCage";  // 5.6 wide, 3.9 tall
inline constexpr int CageRods = 11;
inline constexpr int HouseCageRods = 17;
inline constexpr float CageRodPitch = 0.24f;
inline constexpr float CageFirstRod = 0.35f;
inline constexpr float HouseCagePitch = 0.3f;
inline constexpr float HouseCageFirstRod = -2.4f;
inline constexpr float HouseCageRodY = 1.95f;                    // the standing rods' middles
inline constexpr const char* SitePatch = "Level6SitePatch";      // 7 wide, the Building plot
inline constexpr const char* GardenPatch = "Level6GardenPatch";  // 7 wide, the House plot
inline constexpr const char* Cabin = "Level6Cabin";              // 3.6 wide site office
inline constexpr const char* Bricks = "Level6Bricks";            // a pallet of bricks
inline constexpr const char* TowerCrane = "Level6TowerCrane";    // 7 tall, far behind
inline constexpr const char* Pegs = "Level6Pegs";                // a string line on two pegs
inline constexpr const char* FlattenButton = "Level6FlattenButton";
}  // namespace level6

namespace detail {
void AddLevel6Art(std::vector<engine::Sprite>& out);
}

}  // namespace art
