#pragma once
// The quarry of level 1: the cliff behind the site, the site hut, cones and the warning sign,
// pebbles on the ground, and the lifter's bucket button. Scenery stands on its foot (pivot
// at the middle of its bottom edge); the button is round, radius 1.

#include <vector>

#include "engine/sprite.h"

namespace art {

namespace level1 {
inline constexpr const char* BucketButton = "Level1BucketButton";
inline constexpr const char* Cliff = "Level1Cliff";  // 12 wide, 5 tall
inline constexpr const char* Hut = "Level1Hut";      // 3.4 wide
inline constexpr const char* Cone = "Level1Cone";    // 0.8 tall
inline constexpr const char* Sign = "Level1Sign";    // 2.4 tall, a drill over a rock
inline constexpr const char* Pebbles = "Level1Pebbles";
}  // namespace level1

namespace detail {
void AddLevel1Art(std::vector<engine::Sprite>& out);
}

}  // namespace art
