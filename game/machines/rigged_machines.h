#pragma once
// The machines that several scenes build from the same rig in the same way.
//
// The stones lifter: the load in the bucket hidden, the bucket tilted to dig, the trigger on
// the outer arm round the bucket (so it follows the arm up and down, not the bucket's own
// tipping), and the StonesLifter on that arm pointed at the rig's parts. The level then sets
// what is its own: the pile, the receiving heap, NextVehicle.
//
// The tracked leveler: its Vehicle, then its RailingVehicle pointed at the rig's wheels and
// parts, the belt with its two frames and the track wheel with the wheelbase it shows once the
// engine starts.

#include "engine/object.h"
#include "engine/scene_kit.h"
#include "game/machines/machine_rig.h"
#include "game/machines/railing_vehicle.h"
#include "game/machines/vehicle.h"

class FourWheeler;
class StonesLifter;

// The lifter's rig made ready to dig; returns the outer arm ("Gaurd2") with the trigger.
engine::ObjectBuilder ReadyToDig(const MachineObjects& lifter);

// The StonesLifter on the outer arm, its Stack1, Container, Gaurd and Gaurd2 the rig's parts,
// driven by `wheeler`.
engine::Ref<StonesLifter> AddStonesLifter(const MachineObjects& lifter,
                                          engine::Ref<FourWheeler> wheeler);

struct TrackedMachine {
    engine::Ref<Vehicle> vehicle;
    engine::Ref<RailingVehicle> tracks;
};
// The tracked machine on `machine`'s root, its track ending at `endPoint`, the camera
// `offsetCamera` ahead of it.
TrackedMachine RigTracks(const MachineObjects& machine, float endPoint, float offsetCamera);
