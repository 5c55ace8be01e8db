#pragma once
// The decorations of level 10 (prefix Level10): flowers, lamps, fences, flags, a bench and
// a bicycle, pets (a cat, a dog, birds), and the category icons of the list. Pivots are at
// the pieces' middles; sizes below are their boxes.

#include "engine/math.h"

namespace art::decoration {

inline constexpr engine::Vector2 kPlanter{1.1f, 0.9f};
inline constexpr engine::Vector2 kWindowBox{1.0f, 0.45f};
inline constexpr engine::Vector2 kSunflower{0.7f, 1.6f};
inline constexpr engine::Vector2 kStreetLamp{0.7f, 2.6f};
inline constexpr engine::Vector2 kLantern{0.4f, 0.7f};
inline constexpr engine::Vector2 kFence{2.2f, 0.9f};
inline constexpr engine::Vector2 kHedge{1.6f, 0.9f};
inline constexpr engine::Vector2 kRoofFlag{0.9f, 1.4f};
inline constexpr engine::Vector2 kBunting{3.6f, 0.6f};
inline constexpr engine::Vector2 kPennant{0.8f, 0.9f};
inline constexpr engine::Vector2 kBench{1.8f, 0.9f};
inline constexpr engine::Vector2 kBicycle{1.7f, 1.0f};
inline constexpr engine::Vector2 kCat{0.8f, 0.7f};
inline constexpr engine::Vector2 kDog{1.0f, 0.8f};
inline constexpr engine::Vector2 kBirds{1.0f, 0.5f};

}  // namespace art::decoration
