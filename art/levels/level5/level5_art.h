#pragma once
// The sand yard of level 5 and the plot it fills. Scenery stands on its foot (pivot at the
// middle of its bottom edge) unless said otherwise; the buttons are round, radius 1.
//
// The sand pile the lifter scoops is a heap (`SandPile`) with four lumps on it
// (`SandLump0`, `SandLump1`, alternating): the first scoop takes the heap and the two upper
// lumps, the second the rest. The sand truck's load, its pouring stream and the heap that
// grows in the hole are sand versions of the dig-filling truck's own (same sizes, pivots).

#include <vector>

#include "engine/sprite.h"

namespace art {

namespace level5 {
inline constexpr const char* SandPile = "Level5SandPile";      // 3.6 wide, 1.7 tall
inline constexpr const char* SandLump0 = "Level5SandLump0";    // 1.3 wide
inline constexpr const char* SandLump1 = "Level5SandLump1";    // 1.1 wide
inline constexpr const char* Dunes = "Level5Dunes";            // 16 wide, 4.5 tall
inline constexpr const char* Sieve = "Level5Sieve";            // 2.2 wide, 2.0 tall
inline constexpr const char* Pail = "Level5Pail";              // a bucket of sand and a spade
inline constexpr const char* Sign = "Level5Sign";              // 2.3 tall, a heap of sand
inline constexpr const char* HouseFrame = "Level5HouseFrame";  // 6 wide, 4.4 tall
inline constexpr const char* Cottage = "Level5Cottage";        // 5.4 wide, 4.6 tall
inline constexpr const char* Flowers = "Level5Flowers";        // 1.4 wide
inline constexpr const char* Fence = "Level5Fence";            // 3 wide picket fence
inline constexpr const char* Barrier = "Level5Barrier";        // 2.4 wide site barrier
// The sand truck's load (pivot on the body rim's middle), the stream from its lip (drawn to
// fall straight when the body is tipped 16 degrees) and the heap in the hole (pivot at the
// middle of its foot).
inline constexpr const char* TruckSand = "Level5TruckSand";
inline constexpr const char* SandPour = "Level5SandPour";
inline constexpr const char* GroundSand = "Level5GroundSand";
// Buttons: the bucket (scoop and tip) and the tipper (fill the hole).
inline constexpr const char* BucketButton = "Level5BucketButton";
inline constexpr const char* DumpButton = "Level5DumpButton";
}  // namespace level5

namespace detail {
void AddLevel5Art(std::vector<engine::Sprite>& out);
// The round buttons' icons, shared with the cement level: a loader bucket heaped with
// `load`, and a tipper body pouring it.
void BucketIcon(engine::Sprite& s, engine::Color load);
void TipperIcon(engine::Sprite& s, engine::Color body, engine::Color load);
}  // namespace detail

}  // namespace art
