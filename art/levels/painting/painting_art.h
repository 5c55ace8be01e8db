#pragma once
// The painting level's art: the raw plaster the brush paints over (tiles that fit the
// building's wall panels and the house's walls), and the painters' props.
//
// Sprites: Level9Plaster (a building tile, a wall panel wide and half a storey tall),
// Level9PlasterHouse (a house tile, 1.2 by 1.0 house units), Level9PaintCans, Level9Ladder.

#include "engine/math.h"

namespace art::painting {

inline constexpr engine::Vector2 kBuildingTile{1.2333f, 1.07f};
inline constexpr engine::Vector2 kHouseTile{1.2f, 1.0f};

}  // namespace art::painting
