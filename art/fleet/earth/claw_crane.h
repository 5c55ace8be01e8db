#pragma once
// The claw crane of level 2: a wheeled crane with a boom (`Gaurd1`, up and down), a jib at
// its tip (`Gaurd2`, left and right), the claw's rod hanging from the jib (`rod`) and the
// two claw halves (`Hook1` on the right, `Hook2` on the left). With every part at 0 the claw
// hangs open straight down in front of the cab; Hook1 at -34 and Hook2 at 34 close it round
// a tree's trunk. `Tree` is the tree held in the claw, hidden until one is picked.
//
// Also the trees it picks (`PickTree`, standing on the ground line with their `Base` stump).

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace claw_crane {
// Arm pieces as drawn at 0: the boom rises 30 degrees, the jib falls 35 degrees below
// forward, the rod hangs straight down.
inline constexpr float BoomLength = 2.8f, JibLength = 2.0f, RodLength = 0.6f;
inline constexpr float BoomDegrees = 30.f, JibDegrees = -35.f;
// The claw: each half's pin sits this far left or right of the rod's end.
inline constexpr float HookSpread = 0.15f;
inline constexpr float HookClosed = 34.f;  // Hook1 at -HookClosed, Hook2 at +HookClosed

inline constexpr Part Tree{"Tree", "ClawCraneTreeHeld", "rod", {0, -RodLength}, 0};
inline constexpr Part Exhaust{"ScalingParts0", "ClawCraneExhaust", "", {-1.75f, 0.3f}, 1};
inline constexpr Part Beacon{"RotationParts0", "ClawCraneBeacon", "", {-0.15f, 1.55f}, 1};
inline constexpr Part Cabin{"MovingParts0", "ClawCraneCabin", "", {1.675f, 0.9f}, 2};
inline constexpr Part Chassis{"Chassis", "ClawCraneChassis", "", {0, 0}, 3};
inline constexpr Part Boom{"Gaurd1", "ClawCraneBoom", "", {-0.7f, 1.8f}, 4};
inline constexpr Part Jib{"Gaurd2", "ClawCraneJib", "Gaurd1", {2.42487f, 1.4f}, 5};
inline constexpr Part Rod{"rod", "ClawCraneRod", "Gaurd2", {1.6383f, -1.14715f}, 6};
inline constexpr Part Hook1{"Hook1", "ClawCraneHookRight", "rod", {HookSpread, -RodLength}, 7};
inline constexpr Part Hook2{"Hook2", "ClawCraneHookLeft", "rod", {-HookSpread, -RodLength}, 7};
inline constexpr Part RearWheel{"Wheels0", "Wheel", "", {-1.5f, -0.6f}, 8};
inline constexpr Part FrontWheel{"Wheels1", "Wheel", "", {1.5f, -0.6f}, 8};
inline constexpr auto Parts = std::to_array<Part>(
    {Tree, Exhaust, Beacon, Cabin, Chassis, Boom, Jib, Rod, Hook1, Hook2, RearWheel, FrontWheel});

// Angles the level moves the arm to.
inline constexpr float BoomUp = 40.f, BoomDown = -20.f;
inline constexpr float JibLeft = -24.74f, RodLeft = -8.f, JibRight = 35.f, RodRight = 75.f;
inline constexpr float DropBoom = 24.4f, DropJib = 3.41f;  // over the truck

// A tree to pick, and the stump left behind; pivots at the middle of their foot.
inline constexpr auto TreeParts =
    std::to_array<Part>({Part{"Base", "ClawCraneStump", "", {0, -1.2f}, 0},
                         Part{"PickTree", "ClawCraneTree", "", {0, -1.2f}, 1}});
}  // namespace claw_crane

const engine::Sprite& ClawCraneChassis();  // carrier and turret with the boom's pin
const engine::Sprite& ClawCraneCabin();
const engine::Sprite& ClawCraneBoom();
const engine::Sprite& ClawCraneJib();
const engine::Sprite& ClawCraneRod();        // with the claw's head at its end
const engine::Sprite& ClawCraneHookRight();  // `Hook1`, pivot at its pin
const engine::Sprite& ClawCraneHookLeft();   // `Hook2`
const engine::Sprite& ClawCraneTreeHeld();   // pivot where the claw grips the trunk
const engine::Sprite& ClawCraneTree();       // standing tree, pivot at its foot
const engine::Sprite& ClawCraneStump();      // `PickTree.Base`, pivot at its foot

namespace detail {
void AddClawCraneSprites(std::vector<engine::Sprite>& out);
Rig ClawCraneRig();
Rig ClawCraneTreeRig();
}  // namespace detail

}  // namespace art
