#pragma once
// The rod truck of level 6 (its scene object is named "crane5"): a blue flatbed that brings
// iron rods to the cage. Every rod is its own part, so the drag can take them off one by one.
// Two stacks lie on the same deck: `Rods` (Rods0..10, the Building stage) and `ExtraRods`
// (ExtraRods0..16, the House stage; the drag shows them, so the scene hides them at start and
// hides Rods in the House stage). In both the first rod is the top one, so taking them in
// array order empties the pile from the top.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& RodTruckChassis();  // frame, skirt, wooden deck and headboard
const engine::Sprite& RodTruckStakes();   // the two posts that hold the pile, drawn over it
const engine::Sprite& RodTruckCabin();
const engine::Sprite& RodTruckRod();  // one ribbed iron rod lying along +x, pivot at its middle

namespace rod_truck {

inline constexpr float kRodLength = 3.3f;
inline constexpr float kRodPitch = 0.125f;  // one rod above the next in the pile
inline constexpr float kDeckTop = 0.42f;    // the pile rests here
inline constexpr float kPileX = -0.92f;     // middle of the pile along the deck
inline constexpr float kWheelX[] = {-2.0f, -0.55f, 1.75f};

inline constexpr Part Chassis{"MovingParts0", "RodTruckChassis", "", {0, 0}, 0};
inline constexpr Part Stakes{"Stakes", "RodTruckStakes", "MovingParts0", {0, 0}, 30};
inline constexpr Part Cabin{"MovingParts1", "RodTruckCabin", "", {1.75f, 1.0f}, 31};
inline constexpr Part Wheel0{"Wheels0", "Wheel", "", {kWheelX[0], -0.6f}, 32};
inline constexpr Part Wheel1{"Wheels1", "Wheel", "", {kWheelX[1], -0.6f}, 32};
inline constexpr Part Wheel2{"Wheels2", "Wheel", "", {kWheelX[2], -0.6f}, 32};
inline constexpr std::array<Part, 6> Parts{Chassis, Stakes, Cabin, Wheel0, Wheel1, Wheel2};

// The pile of `N` rods, top rod first; each lies a little to the left or right of the one
// below so the pile reads as separate rods.
template <size_t N>
constexpr std::array<Part, N> Pile(const std::array<std::string_view, N>& names) {
    std::array<Part, N> out{};
    for (size_t i = 0; i < N; ++i) {
        size_t fromBottom = N - 1 - i;
        float jitter = fromBottom % 2 == 0 ? -0.07f : 0.07f;
        out[i] = {names[i],
                  "RodTruckRod",
                  "MovingParts0",
                  {kPileX + jitter, kDeckTop + 0.06f + kRodPitch * static_cast<float>(fromBottom)},
                  1 + static_cast<int>(fromBottom)};
    }
    return out;
}

inline constexpr std::array<Part, 11> Rods =
    Pile<11>({"Rods0", "Rods1", "Rods2", "Rods3", "Rods4", "Rods5", "Rods6", "Rods7", "Rods8",
              "Rods9", "Rods10"});
inline constexpr std::array<Part, 17> ExtraRods =
    Pile<17>({"ExtraRods0", "ExtraRods1", "ExtraRods2", "ExtraRods3", "ExtraRods4", "ExtraRods5",
              "ExtraRods6", "ExtraRods7", "ExtraRods8", "ExtraRods9", "ExtraRods10", "ExtraRods11",
              "ExtraRods12", "ExtraRods13", "ExtraRods14", "ExtraRods15", "ExtraRods16"});

// The touch area over each pile (the drag's truck collider), in the truck's root units.
inline constexpr float kAreaPad = 0.25f;
inline constexpr engine::Rect RodsArea{kPileX - kRodLength / 2 - kAreaPad, kDeckTop - 0.05f,
                                       kRodLength + 2 * kAreaPad, kRodPitch * 11 + 0.5f};
inline constexpr engine::Rect ExtraRodsArea{kPileX - kRodLength / 2 - kAreaPad, kDeckTop - 0.05f,
                                            kRodLength + 2 * kAreaPad, kRodPitch * 17 + 0.5f};

}  // namespace rod_truck
}  // namespace art
