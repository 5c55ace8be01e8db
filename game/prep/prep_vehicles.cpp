/*
 * Turns a level index into a finished vehicle: the machine is built from its rig, put into its
 * first pose, given its drive component and then measured. The parts, the anchors and the bounds
 * are all worked out with the same art::ShownPose, so a spot or a width taken from PrepVehicle
 * agrees with the picture on screen. Change the pose for one of them and the dirt or the centring
 * drifts off the vehicle.
 */
#include "game/prep/prep_vehicles.h"

#include "art/art.h"
#include "art/levels/prep/prep_parts.h"
#include "game/machines/railing_vehicle.h"

using namespace engine;

namespace prep {

namespace {

constexpr std::string_view kTracked = "LevelerCrane";

// The rig's first pose on the built parts: turns, shifts, stretches, other frames, and the
// loads and pieces the scenes do not show.
void ApplyShownPose(const MachineObjects& machine) {
    const art::Pose* pose = art::ShownPose(*machine.rig);
    if (!pose) return;
    for (const art::PartPose& pp : pose->parts) {
        const art::Part* part = machine.rig->FindPart(pp.role);
        // A pose may name a role this rig lacks; that entry is passed over.
        if (!part) continue;
        ObjectBuilder object = machine.Part(pp.role);
        // The place is set from the rig's own offset, not added to the current one: offset 1 with
        // shift 0.2 gives 1.2, however often this runs.
        object.At(part->offset.x + pp.shift.x, part->offset.y + pp.shift.y)
            .Rotation(pp.degrees)
            .Scale(pp.scale.x, pp.scale.y);
        if (!pp.sprite.empty())
            object.Get<SpriteRenderer>()->sprite = &object.SpriteNamed(pp.sprite);
        if (pp.hidden) object.Active(false);
    }
}

// The tracked rig gets a RailingVehicle in place of a plain FourWheeler, with its two track frames
// and wheelbase picture. Either way the part lists are filled through the FourWheeler reference,
// so callers need not know which one they hold.
Ref<FourWheeler> AddDrive(const MachineObjects& machine) {
    Ref<FourWheeler> wheeler;
    if (machine.rig->name == kTracked) {
        auto tracked = machine.root.Add<RailingVehicle>();
        ObjectBuilder track = machine.Part("Railing");
        tracked->Railing = track.Get<SpriteRenderer>();
        tracked->Frames = {&track.SpriteNamed("LevelerCraneTrack0"),
                           &track.SpriteNamed("LevelerCraneTrack1")};
        tracked->RailingWheel = machine.Part("RailingWheel");
        tracked->wheelbase = &track.SpriteNamed("LevelerCraneWheelbase");
        wheeler = tracked;
    } else {
        wheeler = machine.root.Add<FourWheeler>();
    }
    wheeler->Wheels = machine.PartsStartingWith("Wheels");
    wheeler->MovingParts = machine.PartsStartingWith("MovingParts");
    wheeler->ScalingParts = machine.PartsStartingWith("ScalingParts");
    wheeler->RotationParts = machine.PartsStartingWith("RotationParts");
    return wheeler;
}

}  // namespace

Vector2 PrepVehicle::Anchor(std::string_view name) const {
    const art::Anchor* anchor = machine.rig->FindAnchor(name);
    if (!anchor) machine.root.Fail("the machine has no anchor \"" + std::string(name) + "\"");
    return art::AnchorOnMachine(*machine.rig, *anchor, art::ShownPose(*machine.rig));
}

std::vector<Vector2> PrepVehicle::Spots() const {
    std::vector<Vector2> out;
    // The size of the result is also the next number to look for, so the search ends at the first
    // gap: Spot0, Spot1 and Spot3 give two spots.
    while (machine.rig->FindAnchor(Numbered("Spot", static_cast<int>(out.size()))))
        out.push_back(Anchor(Numbered("Spot", static_cast<int>(out.size()))));
    return out;
}

PrepVehicle SpawnVehicle(ObjectBuilder root, int level) {
    // Valid levels are 0 to 9; the check stands before the level is used as an index into
    // kVehicleRigs.
    if (level < 0 || level >= kVehicleCount)
        root.Fail("no vehicle for level " + std::to_string(level));
    PrepVehicle vehicle{SpawnMachine(root, kVehicleRigs[level]), nullptr, {}};
    ApplyShownPose(vehicle.machine);
    vehicle.wheeler = AddDrive(vehicle.machine);
    vehicle.bounds =
        art::Assemble(*vehicle.machine.rig, art::ShownPose(*vehicle.machine.rig)).bounds();
    return vehicle;
}

std::string Numbered(std::string_view field, int index) {
    return std::string(field) + std::to_string(index);
}

}  // namespace prep
