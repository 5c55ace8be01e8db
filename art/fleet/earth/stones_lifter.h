#pragma once
// The stones lifter: a wheeled loader with a two-joint arm (`Gaurd` at the shoulder,
// `Gaurd2` at the elbow) and a tipping bucket (`Container`) holding its load (`Stack1`).
// Both joints at 0 put the bucket on the ground in front of the wheels; at Guard1Rot and
// Guard2Rot it stands high enough to tip over a truck body; the bucket tips at TipAngle.
// The bucket rides on the arm, so raising the arm turns it too: at 0 its mouth faces up and
// forward (holding a load at the pile), raised it faces up and back, tipped it faces down.
// The scene starts it at ReadyAngle (mouth forward, flat for scooping); a scoop curls it to
// 0.
//
// Also the piles it works: a stone pile (`Stones`, whose own sprite and six stones are
// hidden as it is scooped) and a mud patch whose first child is the dug hole that widens.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace stones_lifter {
inline constexpr float Guard1Rot = 53.5f;
inline constexpr float Guard2Rot = 31.51f;
inline constexpr float TipAngle = 92.8f;
inline constexpr float ReadyAngle = -12.f;
// Mud is scooped into a load shown at this uniform scale; the mud load is drawn larger to
// match, so it fills the bucket like the others.
inline constexpr float MudLoadScale = 0.5734846f;

// Arm pieces as drawn: the upper arm leaves the shoulder 5 degrees below forward, the
// lower arm leaves the elbow 55 degrees below forward.
inline constexpr float UpperArmLength = 1.6f;
inline constexpr float LowerArmLength = 1.0f;
// The bucket is drawn mouth up, then turned this far about its hinge.
inline constexpr float BucketTilt = -50.f;

inline constexpr Part Exhaust{"ScalingParts0", "StonesLifterExhaust", "", {-1.75f, 0.95f}, 0};
inline constexpr Part Beacon{
    "RotationParts0", "StonesLifterBeacon", "MovingParts0", {-0.25f, 0.98f}, 0};
inline constexpr Part Cabin{"MovingParts0", "StonesLifterCabin", "", {0.1f, 1.18f}, 1};
inline constexpr Part Chassis{"Chassis", "StonesLifterChassis", "", {0, 0}, 2};
inline constexpr Part Gaurd{"Gaurd", "StonesLifterUpperArm", "", {1.0f, 1.05f}, 3};
inline constexpr Part Gaurd2{"Gaurd2", "StonesLifterLowerArm", "Gaurd", {1.59391f, -0.13945f}, 4};
inline constexpr Part Stack1{
    "Stack1", "StonesLifterLoadStones", "Container", {0.27393f, -0.35758f}, 5};
inline constexpr Part Container{
    "Container", "StonesLifterBucket", "Gaurd2", {0.46488f, -0.99694f}, 6};
inline constexpr Part RearWheel{"Wheels0", "LoaderWheel", "", {-1.35f, -0.4f}, 7};
inline constexpr Part FrontWheel{"Wheels1", "LoaderWheel", "", {1.0f, -0.4f}, 7};
inline constexpr auto Parts = std::to_array<Part>(
    {Exhaust, Beacon, Cabin, Chassis, Gaurd, Gaurd2, Stack1, Container, RearWheel, FrontWheel});

// The stone pile (`Stones`): its own heap and six stones on it. The first scoop hides the
// heap and the first three stones (the top ones), leaving the three on the ground.
inline constexpr auto PileParts =
    std::to_array<Part>({Part{"Stones", "StonesLifterPile", "", {0, 0}, 0},
                         Part{"Stone0", "StonesLifterRock2", "Stones", {0.0f, 0.1f}, 3},
                         Part{"Stone1", "StonesLifterRock1", "Stones", {-0.4f, -0.35f}, 2},
                         Part{"Stone2", "StonesLifterRock0", "Stones", {0.4f, -0.4f}, 2},
                         Part{"Stone3", "StonesLifterRock0", "Stones", {-0.75f, -0.88f}, 1},
                         Part{"Stone4", "StonesLifterRock1", "Stones", {0.05f, -0.92f}, 1},
                         Part{"Stone5", "StonesLifterRock2", "Stones", {0.8f, -0.86f}, 1}});
// The mud patch (`Stones` of a mud job): the first child is the hole, growing 0.3333 per
// scoop from MudHoleStartScale.
inline constexpr float MudHoleStartScale = 0.5f;
inline constexpr auto MudParts =
    std::to_array<Part>({Part{"Stones", "StonesLifterMudPatch", "", {0, 0}, 0},
                         Part{"Hole", "StonesLifterMudHole", "Stones", {0.1f, -0.86f}, 1}});
}  // namespace stones_lifter

const engine::Sprite& StonesLifterChassis();
const engine::Sprite& StonesLifterCabin();
const engine::Sprite& StonesLifterUpperArm();  // `Gaurd`, from the shoulder pin
const engine::Sprite& StonesLifterLowerArm();  // `Gaurd2`, from the elbow pin
const engine::Sprite& StonesLifterBucket();    // `Container`, pivot at its hinge
// Loads for `Stack1`; pivot on the middle of the bucket's rim, so a load growing by its y
// scale rises out of the bucket.
const engine::Sprite& StonesLifterLoadStones();
const engine::Sprite& StonesLifterLoadMud();        // for MudLoadScale
const engine::Sprite& StonesLifterLoadSand();       // y scale 1 (sand) or 0.5 (cement level)
const engine::Sprite& StonesLifterPile();           // pivot at its middle, foot at y -1.2
const engine::Sprite& StonesLifterRock(int shape);  // 0..2
const engine::Sprite& StonesLifterMudPatch();
const engine::Sprite& StonesLifterMudHole();

namespace detail {
void AddStonesLifterSprites(std::vector<engine::Sprite>& out);
Rig StonesLifterRig();
Rig StonesLifterPileRig();
Rig StonesLifterMudRig();
}  // namespace detail

}  // namespace art
