#pragma once
// The cement bag of level 7: a paper sack the child drags onto the mixer's hopper, where it
// tips (local rotation to -120 degrees) and empties through its open top.

#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& CementBag();      // pivot at its middle, open top up
const engine::Sprite& CementBagPuff();  // the dust that rises while it empties

namespace cement_bag {

inline constexpr engine::Vector2 kSize{0.95f, 1.2f};
inline constexpr engine::Vector2 kMouth{0.0f, 0.58f};  // the open top, in bag units
inline constexpr float TippedAngle = -120.f;

// Where the bag's middle must sit (its `Pos`) so that, tipped, its mouth is right over
// `target` (in the same units, with the bag unscaled).
constexpr engine::Vector2 PlaceOver(engine::Vector2 target) {
    // The mouth turned by -120 degrees: (0.58 sin 120, 0.58 cos 120).
    return target - engine::Vector2{kMouth.y * 0.8660254f, kMouth.y * -0.5f};
}

}  // namespace cement_bag
}  // namespace art
