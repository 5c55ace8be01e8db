#pragma once
// The rod truck of level 6 (its scene object is named "crane5"): a blue flatbed that brings
// iron rods to the cage. Every rod is its own part, so the drag can take them off one by one.
// Two stacks lie on the same deck: `Rods` (11, the Building stage) and `ExtraRods` (17, the
// House stage); a scene shows one stack and hides the other. In both the first rod is the top
// one, so taking them in array order empties the pile from the top.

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

inline constexpr Part Chassis{"Chassis", "RodTruckChassis", "", {0, 0}, 0};
inline constexpr Part Stakes{"Stakes", "RodTruckStakes", "Chassis", {0, 0}, 30};
inline constexpr Part Cabin{"Cabin", "RodTruckCabin", "", {1.75f, 1.0f}, 31};
inline constexpr Part Wheel0{"Wheel0", "Wheel", "", {kWheelX[0], -0.6f}, 32};
inline constexpr Part Wheel1{"Wheel1", "Wheel", "", {kWheelX[1], -0.6f}, 32};
inline constexpr Part Wheel2{"Wheel2", "Wheel", "", {kWheelX[2], -0.6f}, 32};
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
                  "Chassis",
                  {kPileX + jitter, kDeckTop + 0.06f + kRodPitch * static_cast<float>(fromBottom)},
                  1 + static_cast<int>(fromBottom)};
    }
    return out;
}

inline constexpr std::array<Part, 11> Rods = Pile<11>(
    {"Rod0", "Rod1", "Rod2", "Rod3", "Rod4", "Rod5", "Rod6", "Rod7", "Rod8", "Rod9", "Rod10"});
inline constexpr std::array<Part, 17> ExtraRods =
    Pile<17>({"ExtraRod0", "ExtraRod1", "ExtraRod2", "ExtraRod3", "ExtraRod4", "ExtraRod5",
              "ExtraRod6", "ExtraRod7", "ExtraRod8", "ExtraRod9", "ExtraRod10", "ExtraRod11",
              "ExtraRod12", "ExtraRod13", "ExtraRod14", "ExtraRod15", "ExtraRod16"});

// The touch area over each pile (the drag's truck collider), in the truck's root units.
inline constexpr float kAreaPad = 0.25f;
inline constexpr engine::Rect RodsArea{kPileX - kRodLength / 2 - kAreaPad, kDeckTop - 0.05f,
                                       kRodLength + 2 * kAreaPad, kRodPitch * 11 + 0.5f};
inline constexpr engine::Rect ExtraRodsArea{kPileX - kRodLength / 2 - kAreaPad, kDeckTop - 0.05f,
                                            kRodLength + 2 * kAreaPad, kRodPitch * 17 + 0.5f};

// What the driving animation (FourWheeler) moves: the pile and posts ride on the chassis.
inline constexpr std::array<std::string_view, 3> Wheels{"Wheel0", "Wheel1", "Wheel2"};
inline constexpr std::array<std::string_view, 2> MovingParts{"Chassis", "Cabin"};
inline constexpr std::array<std::string_view, 0> ScalingParts{};
inline constexpr std::array<std::string_view, 0> RotationParts{};

}  // namespace rod_truck
}  // namespace art
