#pragma once
// The cement mixer truck of level 7, in three rigs built from one set of parts:
// - "CementLoader": the mixer of the mixing segment. Its hopper is the drop area (the part
//   "crane10", a trigger of Crane10Size) where the stones lifter tips its bucket and the
//   cement bag is dropped; the drum turns by showing its frames CementMixerDrum0, 1, 2 in turn.
// - "FilledCementLoader": the full mixer of the pouring segment, a dig-filling truck: its
//   `Container` is the drum, which tips up to 16 degrees about its rear hinge so the mouth
//   points down and the cement runs out over the chute; its `TruckStone` is the cement heaped
//   in the hopper, which shrinks to y scale 0 (its pivot is its bottom).
// - "CementMixer": the same truck in the assembling, fueling and washing scenes.
// Scenes hide the Pour (and, on the empty mixer, the Cement) until they are needed.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& CementMixerChassis();  // skirt, sub-frame, drum stands, ladder, fuel tank
const engine::Sprite& CementMixerCabin();
const engine::Sprite& CementMixerDrum0();  // the drum, pivot at its rear hinge
const engine::Sprite& CementMixerDrum1();  // the same, its stripes a third of a turn on
const engine::Sprite& CementMixerDrum2();
const engine::Sprite& CementMixerHopper();  // the funnel over the drum's mouth
const engine::Sprite& CementMixerCement();  // wet cement heaped in the hopper, pivot at its bottom
const engine::Sprite& CementMixerChute();   // pivot at its hinge under the mouth
const engine::Sprite& CementMixerPour();    // cement running down from the chute's end

namespace cement_mixer {

inline constexpr float kWheelX[] = {-2.0f, -0.55f, 1.75f};
inline constexpr engine::Vector2 kDrumHinge{-1.75f, 0.62f};  // on the rear stand
// The drum's axis, in Drum units: its open mouth at the back (high) and its nose at the front.
inline constexpr engine::Vector2 kMouth{-0.55f, 1.13f};
inline constexpr engine::Vector2 kNose{2.3f, 0.48f};
inline constexpr engine::Vector2 kChuteEnd{-0.72f, -0.8f};  // in Chute units
// The fuel cap on the tank between the axles, in chassis (MovingParts0) units.
constexpr engine::Vector2 FuelInletAt() {
    return {0.58f, 0.12f};
}
inline constexpr std::array<std::string_view, 3> DrumFrames{"CementMixerDrum0", "CementMixerDrum1",
                                                            "CementMixerDrum2"};

// The roles of the parts that each rig names after the field that holds them.
struct Roles {
    std::string_view drum, hopper, cement;
};
// The mixer: its drum nods as a rotation part, its hopper is the drop area "crane10".
inline constexpr Roles kMixer{"RotationParts0", "crane10", "Cement"};
// The dig-filling truck: the drum is its tipping Container, the cement its TruckStone.
inline constexpr Roles kFilled{"Container", "Hopper", "TruckStone"};
// The truck in the preparation scenes.
inline constexpr Roles kPrep{"RotationParts0", "Hopper", "Cement"};

constexpr std::array<Part, 10> Parts(Roles r) {
    return {{{"MovingParts0", "CementMixerChassis", "", {0, 0}, 0},
             {"Chute", "CementMixerChute", r.drum, {kMouth.x - 0.2f, kMouth.y - 0.4f}, 1},
             {"Pour", "CementMixerPour", "Chute", kChuteEnd, 0},
             {r.drum, "CementMixerDrum0", "MovingParts0", kDrumHinge, 2},
             {r.cement, "CementMixerCement", r.hopper, {-0.03f, 0.5f}, 3},
             {r.hopper, "CementMixerHopper", r.drum, {kMouth.x - 0.08f, kMouth.y + 0.22f}, 4},
             {"MovingParts1", "CementMixerCabin", "", {1.75f, 1.0f}, 10},
             {"Wheels0", "Wheel", "", {kWheelX[0], -0.6f}, 11},
             {"Wheels1", "Wheel", "", {kWheelX[1], -0.6f}, 11},
             {"Wheels2", "Wheel", "", {kWheelX[2], -0.6f}, 11}}};
}

// The drum angle at which the dig-filling truck pours.
inline constexpr float TippedAngle = 16.f;
// The chute swung down for pouring, and the stream's turn that keeps it falling straight down
// with the drum tipped and the chute swung.
inline constexpr float ChutePourAngle = -25.f;
inline constexpr float PourUpright = -(TippedAngle + ChutePourAngle);

// The hopper's drop area ("crane10"), centred on the anchor of that name, in Hopper units.
inline constexpr engine::Vector2 Crane10Size{1.4f, 1.2f};

}  // namespace cement_mixer
}  // namespace art
