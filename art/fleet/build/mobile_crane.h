#pragma once
// The mobile crane of the house level (its scene object is named "crane5", `Crane5`, a
// FourWheeler) and of the assembling, fueling and washing scenes (level index 7): a red
// three-axle carrier with a yellow turret at the back and a telescopic boom resting over the
// cab. The boom (RotationParts0, so it nods while driving) turns up about its hinge on the
// turret; its inner section (BoomTip) slides out along it; the Hook hangs from the boom tip
// and is kept plumb by the scene (its local rotation = -(the boom's turn)), as in the poses.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& MobileCraneChassis();  // skirt, outriggers, boom rest, fuel tank
const engine::Sprite& MobileCraneCabin();
const engine::Sprite& MobileCraneTurret();   // superstructure with counterweight, pivot centre
const engine::Sprite& MobileCraneBoom();     // outer section along +x from its hinge
const engine::Sprite& MobileCraneBoomTip();  // inner section, sliding along +x
const engine::Sprite& MobileCraneHook();     // cable, hook block and hook from the tip pulley

namespace mobile_crane {

inline constexpr float kWheelX[] = {-2.0f, -0.55f, 1.75f};
inline constexpr engine::Vector2 kTurretAt{-1.55f, 0.95f};
inline constexpr engine::Vector2 kHinge{0.2f, 1.3f};  // the boom's hinge, in Turret units
inline constexpr float kBoomLength = 4.1f;
inline constexpr float kTipAt = 0.45f;      // where BoomTip starts inside the boom
inline constexpr float kTipLength = 3.95f;  // BoomTip's pulley, in its units
inline constexpr float kCable = 0.55f;
inline constexpr engine::Vector2 kGrip{0, -kCable - 0.55f};  // in Hook units
inline constexpr engine::Vector2 kFuelInlet{-0.05f, 0.08f};  // in Chassis units

inline constexpr Part Chassis{"MovingParts0", "MobileCraneChassis", "", {0, 0}, 0};
inline constexpr Part Turret{"Turret", "MobileCraneTurret", "MovingParts0", kTurretAt, 1};
inline constexpr Part BoomTip{"BoomTip", "MobileCraneBoomTip", "RotationParts0", {kTipAt, 0}, 2};
inline constexpr Part Boom{"RotationParts0", "MobileCraneBoom", "Turret", kHinge, 3};
inline constexpr Part Hook{"Hook", "MobileCraneHook", "BoomTip", {kTipLength, 0}, 4};
inline constexpr Part Cabin{"MovingParts1", "MobileCraneCabin", "", {1.75f, 1.0f}, 5};
inline constexpr Part Wheel0{"Wheels0", "Wheel", "", {kWheelX[0], -0.6f}, 6};
inline constexpr Part Wheel1{"Wheels1", "Wheel", "", {kWheelX[1], -0.6f}, 6};
inline constexpr Part Wheel2{"Wheels2", "Wheel", "", {kWheelX[2], -0.6f}, 6};
inline constexpr std::array<Part, 9> Parts{Chassis, Turret, BoomTip, Boom,  Hook,
                                           Cabin,   Wheel0, Wheel1,  Wheel2};

// The working pose: boom raised, inner section out.
inline constexpr float BoomRaised = 38.f;
inline constexpr float TipOut = 2.0f;

}  // namespace mobile_crane
}  // namespace art
