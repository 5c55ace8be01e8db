#pragma once
// The tower crane of level 8 (`Crane7`): a yellow lattice mast with the operator's cab on
// top, a main jib (`Gaurd1`) hinged on the mast head and an outer jib (`Gaurd2`) hinged on
// the main jib's tip; the hook hangs on its cable from the pulley (`Trolley`) at the outer
// jib's tip and carries the top piece (`Top`, a concrete floor slab) and, with the fourth
// top, the roof (`TopHut`) sitting on the slab.
//
// The joypad turns the jibs about their hinges: Gaurd1 between 0 and -147.62 degrees swings
// the main jib up and over the mast, Gaurd2 between 0 and 78.25 folds the outer jib down. The
// hook is drawn hanging straight down: the scene keeps the Hook object at world rotation 0
// (its local rotation = -(Gaurd1 + Gaurd2)), so the cable always hangs plumb; the poses here
// do the same.
//
// Height: 10 units from the ground line (y -1.2) to the warning light on the apex, the jib
// reaching 14.2 units to the left at rest. The layout below is one that the hook reaches
// everywhere it must: the truck's top piece at rest, and the foundation and three storeys of
// the building standing to the left of the mast.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& TowerCraneMast();      // foot, lattice mast, cab, counterweight, apex
const engine::Sprite& TowerCraneJib();       // Gaurd1, from its hinge on the mast head
const engine::Sprite& TowerCraneOuterJib();  // Gaurd2, from its hinge on the main jib's tip
const engine::Sprite& TowerCraneTrolley();   // the pulley at the outer jib's tip (round)
const engine::Sprite& TowerCraneHook();      // cable, hook block and hook, hanging from the pulley
const engine::Sprite& TowerCraneTop();       // the top piece: chains and a concrete floor slab
const engine::Sprite& TowerCraneTopHut();    // the roof that closes the building: it sits on
                                             // the slab, its ridge ring on the hook

namespace tower_crane {

inline constexpr engine::Vector2 kMastHead{0, 6.5f};
inline constexpr float kJibLength = 8.0f, kJibDegrees = 165.5f;  // drawn along this direction
inline constexpr float kOuterLength = 6.9f, kOuterDegrees = 200.f;
inline constexpr float kCable = 4.15f;  // from the pulley down to the hook's grip
// The two jib tips, in their own units (cos/sin of the directions above, pre-computed).
inline constexpr engine::Vector2 kJibTip{kJibLength * -0.968148f, kJibLength * 0.250380f};
inline constexpr engine::Vector2 kOuterTip{kOuterLength * -0.939693f, kOuterLength * -0.342020f};
inline constexpr engine::Vector2 kGrip{0, -kCable};  // in Hook units
inline constexpr float kSlabWidth = 2.6f, kSlabHeight = 0.36f;
inline constexpr float kChain = 0.75f;  // grip to the slab's top
inline constexpr engine::Vector2 kSlabCentre{0, -kChain - kSlabHeight / 2};  // in Top units

// Joypad ranges (the turns Crane7 tweens to).
inline constexpr float Gaurd1Swung = -147.62f;
inline constexpr float Gaurd2Folded = 78.25f;

inline constexpr Part Mast{"Mast", "TowerCraneMast", "", {0, 0}, 0};
inline constexpr Part Gaurd2{"Gaurd2", "TowerCraneOuterJib", "Gaurd1", kJibTip, 1};
inline constexpr Part Gaurd1{"Gaurd1", "TowerCraneJib", "", kMastHead, 2};
inline constexpr Part Trolley{"Trolley", "TowerCraneTrolley", "Gaurd2", kOuterTip, 3};
inline constexpr Part Hook{"Hook", "TowerCraneHook", "Trolley", {0, 0}, 4};
inline constexpr Part Top{"Top", "TowerCraneTop", "Hook", kGrip, 5};
inline constexpr Part TopHut{"TopHut", "TowerCraneTopHut", "Top", {0, -kChain}, 6};
inline constexpr std::array<Part, 7> Parts{Mast, Gaurd2, Gaurd1, Trolley, Hook, Top, TopHut};

// A layout the hook reaches (crane root units): the truck's top piece, where the hook hangs
// at rest (the material truck's slab top, with the truck's root on the ground line); and
// the building's column, where the hook's grip must come to set the slab on the ground (the
// foundation) and on storeys 1 to 3 of kStoreyHeight each.
inline constexpr engine::Vector2 kTruckTopAt{-14.23f, 1.99f};
inline constexpr float kBuildingX = -8.5f;
inline constexpr float kFoundationGripY = -1.2f + kChain + kSlabHeight;  // slab on the ground
inline constexpr float kStoreyHeight = 2.4f;

}  // namespace tower_crane
}  // namespace art
