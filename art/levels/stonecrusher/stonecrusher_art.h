#pragma once
// The crusher yard of level 4's sub-level: stockpiles of crushed stone behind the crusher,
// a sign with the crusher on it, and the stones loader's drop button. Scenery stands on its
// foot; the button is round, radius 1.

#include <vector>

#include "engine/sprite.h"

namespace art {

namespace stonecrusher {
inline constexpr const char* DropButton = "CrusherDropButton";  // a dumper tipping stones
inline constexpr const char* Stockpile = "CrusherStockpile";    // 6 wide, 3 tall
inline constexpr const char* Sign = "CrusherSign";              // 2.4 tall
}  // namespace stonecrusher

namespace detail {
void AddStoneCrusherArt(std::vector<engine::Sprite>& out);
}

}  // namespace art
