#pragma once
// The ten vehicles of the preparation scenes, one per level index (both stages play the same
// ten): the rig each is built from, and the vehicle built as the three scenes show it, in its
// rig's first pose, with its drive animation (a FourWheeler; the tracked leveler a
// RailingVehicle) pointed at the rig's Wheels, MovingParts, ScalingParts and RotationParts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene_kit.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_rig.h"

namespace prep {

inline constexpr int kVehicleCount = 10;
inline constexpr std::array<std::string_view, kVehicleCount> kVehicleRigs = {
    "DrillCrane",   "ClawCrane",   "Mower",       "StonesLifter", "LoaderTruck",
    "LevelerCrane", "CementMixer", "MobileCrane", "PaintTruck",   "DecorationTruck"};

struct PrepVehicle {
    MachineObjects machine;
    engine::Ref<FourWheeler> wheeler;
    // The machine's drawing in the root's units, every part at its place: x from the rear.
    engine::Rect bounds;
    // Where an anchor of the rig is in the root's units, as the vehicle stands.
    engine::Vector2 Anchor(std::string_view name) const;
    // The anchors named "Spot0", "Spot1"... in order.
    std::vector<engine::Vector2> Spots() const;
};

// Builds level `level`'s vehicle under `root` (named by the caller, e.g. "Cranes3").
PrepVehicle SpawnVehicle(engine::ObjectBuilder root, int level);

// "Cranes3": the name of element `index` of an array field.
std::string Numbered(std::string_view field, int index);

}  // namespace prep
