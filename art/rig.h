#pragma once
// A machine's rig: its parts (where each sits, on which parent, in what order), the poses it
// is shown in, and the named points on it that scenes aim at (part slots, the fuel inlet,
// wash spots, where a load lands...).
//
// Scenes build a machine from its rig: one object per part, named after the part's role,
// under its parent part's object; the components' arrays (wheels, arms, bucket...) point at
// those objects. The gallery draws every rig in every pose with Assemble(), so anyone can
// look at a machine at rest and mid-animation.

#include <string_view>
#include <vector>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

// One part moved away from its rest place: turned about its pivot, shifted, stretched,
// drawn with another sprite (the second frame of a track, a tipped load...), or hidden (a
// load already taken off, a piece not yet on the hook).
struct PartPose {
    std::string_view role;
    float degrees = 0;
    engine::Vector2 shift{};
    engine::Vector2 scale{1, 1};
    std::string_view sprite{};  // empty: the part's own sprite
    bool hidden = false;
};

struct Pose {
    std::string_view name;  // "driving", "digging"...
    std::vector<PartPose> parts;
};

// A point on the machine in the local units of one of its parts ("" for the root).
struct Anchor {
    std::string_view name;  // "FuelInlet", "Slot0", "Mud2"...
    std::string_view part;
    engine::Vector2 at;
};

struct Rig {
    std::string_view name;  // "DrillCrane"
    std::vector<Part> parts;
    std::vector<Pose> poses;  // the first is the machine as it drives in; may be empty
    std::vector<Anchor> anchors;

    const Part* FindPart(std::string_view role) const;
    const Anchor* FindAnchor(std::string_view anchorName) const;

    // Roles of the parts the assembling scene takes off the machine for the child to put back.
    std::vector<std::string_view> looseParts = {};
};

// Every rig of the game, in the gallery's order.
const std::vector<Rig>& AllRigs();
// nullptr (and one console line) when there is none.
const Rig* FindRig(std::string_view name);

// The whole machine as one drawing in `pose` (nullptr: every part at rest).
engine::Sprite Assemble(const Rig& rig, const Pose* pose = nullptr);
// Where an anchor lies on the whole machine (root units) in `pose`.
engine::Vector2 AnchorOnMachine(const Rig& rig, const Anchor& anchor, const Pose* pose = nullptr);

}  // namespace art
