#pragma once
// The leveler crane (`LevelerCrane`) of levels 4 and 6: a tracked bulldozer (it drives as a
// `RailingVehicle`) with a blade on push arms (`Guard`: 0 on the ground, RaisedAngle up,
// flattening between RockLow and FlattenAngle).
//
// Its track: the belt (`Railing`) flips between `Frames[0]` and `Frames[1]` (the sprites
// TrackFrames below) while it moves; the track wheel (`RailingWheel`) gets `wheelbase`
// (WheelbaseSprite) when the engine starts and shows its children then: the sprocket, the
// idler and the rollers (`Wheels0`..`Wheels4`, the wheels that turn).
//
// Also what it works on: the heap it flattens (`Stones`, pivot at its foot, losing 0.45 of
// y scale per step), the House stage's sand heap, the flat ground that fades in, and a
// dust puff.

#include <array>
#include <string_view>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace leveler_crane {
inline constexpr float RaisedAngle = 27.19f;
inline constexpr float FlattenAngle = 15.f;
inline constexpr float RockLow = 10.f;

inline constexpr std::array<std::string_view, 2> TrackFrames{"LevelerCraneTrack0",
                                                             "LevelerCraneTrack1"};
inline constexpr std::string_view WheelbaseSprite = "LevelerCraneWheelbase";

inline constexpr engine::Vector2 TrackCentre{-0.2f, -0.72f};
inline constexpr float TrackRadius = 0.48f, TrackHalfSpan = 1.5f;  // idler to sprocket / 2
inline constexpr Part Exhaust{
    "ScalingParts0", "LevelerCraneExhaust", "MovingParts0", {1.0f, 0.6f}, 0};
inline constexpr Part Beacon{
    "RotationParts0", "LevelerCraneBeacon", "MovingParts0", {-1.15f, 2.3f}, 0};
inline constexpr Part Body{"MovingParts0", "LevelerCraneBody", "", {0, 0}, 1};
inline constexpr Part Railing{"Railing", "LevelerCraneTrack0", "", TrackCentre, 2};
inline constexpr Part RailingWheel{"RailingWheel", "LevelerCraneWheelbase", "", TrackCentre, 3};
inline constexpr Part Sprocket{"Wheels0", "LevelerCraneSprocket", "RailingWheel", {1.5f, 0}, 4};
inline constexpr Part Idler{"Wheels1", "LevelerCraneIdler", "RailingWheel", {-1.5f, 0}, 4};
inline constexpr Part Roller0{"Wheels2", "LevelerCraneRoller", "RailingWheel", {-0.72f, -0.2f}, 4};
inline constexpr Part Roller1{"Wheels3", "LevelerCraneRoller", "RailingWheel", {0.0f, -0.2f}, 4};
inline constexpr Part Roller2{"Wheels4", "LevelerCraneRoller", "RailingWheel", {0.72f, -0.2f}, 4};
inline constexpr Part Guard{"Guard", "LevelerCraneBlade", "", {-0.25f, -0.55f}, 5};
inline constexpr auto Parts =
    std::to_array<Part>({Exhaust, Beacon, Body, Railing, RailingWheel, Sprocket, Idler, Roller0,
                         Roller1, Roller2, Guard});
}  // namespace leveler_crane

const engine::Sprite& LevelerCraneBody();             // hull, engine and cabin with the driver
const engine::Sprite& LevelerCraneTrack(int frame);   // 0 or 1: the belt, treads shifted
const engine::Sprite& LevelerCraneWheelbase();        // the track frame the wheels sit in
const engine::Sprite& LevelerCraneBlade();            // `Guard`: push arm and blade from its pin
const engine::Sprite& LevelerCraneHeap();             // the stone heap to flatten
const engine::Sprite& LevelerCraneSandHeap();         // House stage: `sandHeap`
const engine::Sprite& LevelerCraneFlatGround();       // `FlatGround`: levelled earth
const engine::Sprite& LevelerCraneFlatGroundHouse();  // `FlatGroundHouse`: levelled lawn
const engine::Sprite& LevelerCraneDust();             // a dust puff

namespace detail {
void AddLevelerCraneSprites(std::vector<engine::Sprite>& out);
Rig LevelerCraneRig();
}  // namespace detail

}  // namespace art
