/*
 * Equips machines whose rigs are already spawned. The stones lifter takes two calls, ReadyToDig
 * for its pose and trigger and AddStonesLifter for the component; RigTracks does the whole tracked
 * leveler. Parts fetched through Part are required and fail the build when absent.
 */
#include "game/machines/rigged_machines.h"

#include <string_view>

#include "art/fleet/earth/leveler_crane.h"
#include "art/fleet/earth/stones_lifter.h"
#include "engine/collider2d.h"
#include "engine/sprite_renderer.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/railing_vehicle.h"
#include "game/machines/stones_lifter.h"
#include "game/machines/vehicle.h"

using namespace engine;

ObjectBuilder ReadyToDig(const MachineObjects& lifter) {
    lifter.Part("Stack1").Active(false);
    lifter.Part("Container").Rotation(art::stones_lifter::ReadyAngle);
    const art::Rig& rig = *lifter.rig;
    const art::Part* bucket = rig.FindPart("Container");
    const art::Anchor* load = rig.FindAnchor("BucketLoad");
    const art::Anchor* lip = rig.FindAnchor("BucketLip");
    // The trigger is centred between the load and lip anchors, then shifted by the bucket's
    // offset: load (0, 0), lip (1, 0.4) and offset (2, 0) give (2.5, 0.2). The bucket's tilt is
    // not counted.
    Vector2 middle = load && lip ? (load->at + lip->at) * 0.5f : Vector2{};
    if (bucket) middle = middle + bucket->offset;
    return lifter.Part("Gaurd2").Box({1.0f, 0.9f}, middle).Trigger();
}

// The component goes on the same arm that ReadyToDig gives the trigger, so that trigger's contacts
// are the ones it handles.
Ref<StonesLifter> AddStonesLifter(const MachineObjects& lifter, Ref<FourWheeler> wheeler) {
    ObjectBuilder arm = lifter.Part("Gaurd2");
    auto stones = arm.Add<StonesLifter>();
    stones->Stack1 = lifter.Part("Stack1");
    stones->Container = lifter.Part("Container");
    stones->Gaurd = lifter.Part("Gaurd");
    stones->Gaurd2 = arm;
    stones->fourWheeler = std::move(wheeler);
    return stones;
}

TrackedMachine RigTracks(const MachineObjects& machine, float endPoint, float offsetCamera) {
    ObjectBuilder root = machine.root;
    TrackedMachine t{root.Add<Vehicle>(), nullptr};
    t.vehicle->EndPoint = endPoint;
    t.vehicle->offsetCamera = offsetCamera;
    t.tracks = root.Add<RailingVehicle>();
    RigWheeler(*t.tracks, machine);
    ObjectBuilder belt = machine.Part("Railing");
    t.tracks->Railing = belt.Get<SpriteRenderer>();
    t.tracks->RailingWheel = machine.Part("RailingWheel");
    // The vehicle keeps the sprites' addresses, so they must outlive it.
    t.tracks->wheelbase = &root.SpriteNamed(art::leveler_crane::WheelbaseSprite);
    for (std::string_view frame : art::leveler_crane::TrackFrames)
        t.tracks->Frames.push_back(&root.SpriteNamed(frame));
    return t;
}
