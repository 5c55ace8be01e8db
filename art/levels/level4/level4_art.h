#pragma once
// The dig site of level 4 and its garden version (the House stage): what stands behind the
// hole (a building going up, or the house it belongs to), the tufts and boards of the site
// that become flowers and stepping stones in the garden, the site barrier and the garden
// fence, the lawn that grows back round the filled hole, and the buttons of the dig-filling
// truck and the leveler. Scenery stands on its foot (pivot at the middle of its bottom
// edge); buttons are round, radius 1.

#include <vector>

#include "engine/sprite.h"

namespace art {

namespace level4 {
inline constexpr const char* ThrowButton = "Level4ThrowButton";      // a tipper pouring
inline constexpr const char* FlattenButton = "Level4FlattenButton";  // a blade and flat ground
inline constexpr const char* SiteBuilding = "Level4SiteBuilding";    // 8 wide, 5.6 tall
inline constexpr const char* House = "Level4House";                  // 7 wide, 5.6 tall
inline constexpr const char* Tuft = "Level4Tuft";                    // dry site grass
inline constexpr const char* Flowers = "Level4Flowers";              // the garden's tuft
inline constexpr const char* Plank = "Level4Plank";                  // a board on the ground
inline constexpr const char* SteppingStone = "Level4SteppingStone";  // the garden's board
inline constexpr const char* Barrier = "Level4Barrier";              // 2.4 wide
inline constexpr const char* Fence = "Level4Fence";                  // 4 wide
inline constexpr const char* GrassPatch = "Level4GrassPatch";        // 7 wide lawn strip
}  // namespace level4

namespace detail {
void AddLevel4Art(std::vector<engine::Sprite>& out);
}

}  // namespace art
