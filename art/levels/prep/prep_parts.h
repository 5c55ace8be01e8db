#pragma once
// Pictures of a machine's loose parts for the assembling scene, made from the machine's rig:
// the part as the child picks it from the strip (with whatever rides on it that is not a
// loose part itself), and the flat shadow of the same shape that marks the empty slot on the
// machine until the part is put back. Both are drawn about the part's own pivot, so they sit
// exactly where the part belongs. Made on first use and kept for the whole run.

#include <string_view>

#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

// The colour of an empty slot's shadow.
inline constexpr engine::Color kSlotShadow = engine::Color::Hex(0xb9b3cc);

// The rig's first pose (the machine as the scenes show it), or nullptr when it has none.
const Pose* ShownPose(const Rig& rig);

// The loose part `role` of `rig` as a whole picture; an empty sprite when the rig has no such
// part.
const engine::Sprite& LoosePartPicture(const Rig& rig, std::string_view role);
// The same shape in one flat colour (kSlotShadow).
const engine::Sprite& LoosePartShadow(const Rig& rig, std::string_view role);

// The whole machine in its shown pose, as one picture.
const engine::Sprite& VehiclePicture(const Rig& rig);

// The whole of `sprite` in one flat colour.
engine::Sprite Silhouette(const engine::Sprite& sprite, engine::Color color, std::string name);

}  // namespace art
