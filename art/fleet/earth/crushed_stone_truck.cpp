// The crushed-stone truck: red cab, orange body, grey gravel.

#include "art/fleet/earth/crushed_stone_truck.h"

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace crushed_stone_truck;

// Draws the tipper's chassis, cab and body, and gathers them with a gravel load, exhaust and
// beacon into the truck's sprite set. The rig then hangs the gravel on the body and the body on
// its back hinge, so one turn of Container tips both. Filling is shown by stretching the load
// upwards from the rim.
Sprite ChassisSprite() {
    Sprite s("CrushedStoneTruckChassis");
    TruckFrame{-2.65f,
               2.6f,
               0.22f,
               Rear.offset.y,
               {{Rear.offset.x, 0.72f}, {Middle.offset.x, 0.72f}, {Front.offset.x, 0.72f}},
               p::Red,
               Shade(p::Red, 0.2f),
               p::RedDark}
        .Draw(s);
    return s;
}

Sprite CabinSprite() {
    Sprite s("CrushedStoneTruckCabin");
    Cab{{-0.75f, -0.92f}, {0.75f, 0.92f}, 0.3f, p::Red, Shade(p::Red, 0.25f)}.Draw(s);
    for (float y : {-0.55f, -0.72f})  // grille slats on the nose
        s.RoundedRect({0.62f, y}, {0.2f, 0.07f}, 0.03f, p::RedDark);
    return s;
}

Sprite BodySprite() {
    Sprite s("CrushedStoneTruckBody");
    // The origin is the hinge at the lower back corner and the body extends forward from it. At 40
    // degrees the lower front corner, 3.3 away, rises about 2.1.
    const float L = BodyLength, H = BodyHeight;
    s.RoundedPolygon({{0, 0}, {L, 0}, {L + 0.1f, H}, {-0.12f, H}}, 0.1f, p::Orange)
        .Gradient(Shade(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    // Ribs stand at 0.45, 1.0 and so on to 3.2; a longer body gets more of them.
    for (float x = 0.45f; x < L; x += 0.55f)  // ribbed sides
        s.RoundedRect({x, H * 0.5f}, {0.12f, H - 0.28f}, 0.06f, Shade(p::Orange, -0.12f));
    s.RoundedRect({L * 0.5f, H - 0.02f}, {L + 0.32f, 0.18f}, 0.08f, p::OrangeDark).Outline(kLine);
    Glare(s, {0.3f, H - 0.3f}, {0.55f, H - 0.3f}, 0.07f);
    Pin(s, {0.1f, 0.06f}, 0.11f);
    return s;
}

}  // namespace

void AddCrushedStoneTruckSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(CabinSprite());
    out.push_back(BodySprite());
    out.push_back(LoadSprite("CrushedStoneTruckLoad", Load::Gravel, BodyLength * 0.5f - 0.12f, 0.8f,
                             0.6f, 51));
    out.push_back(ExhaustSprite("CrushedStoneTruckExhaust", 0.85f));
    out.push_back(BeaconSprite("CrushedStoneTruckBeacon", p::Orange));
}

Rig CrushedStoneTruckRig() {
    // Only the height scales. The load's pivot is on the rim, so 0 flattens it there. The tipping
    // pose must repeat load(1) to show a full body.
    auto load = [](float y) { return PartPose{"StoneInTruck", 0, {}, {1, y}}; };
    return {"CrushedStoneTruck",
            PartList(Parts),
            {{"waiting", {load(0)}},
             {"one load", {load(0.5f)}},
             {"full", {load(1)}},
             {"tipping", {load(1), {"Container", TippedAngle}}}},
            {{"LoadArea", "Container", {BodyLength * 0.5f, BodyHeight}}}};
}

}  // namespace detail

// The text must match the builder's sprite name exactly; the compiler can't check it.
const engine::Sprite& CrushedStoneTruckChassis() {
    return Get("CrushedStoneTruckChassis");
}
const engine::Sprite& CrushedStoneTruckCabin() {
    return Get("CrushedStoneTruckCabin");
}
const engine::Sprite& CrushedStoneTruckBody() {
    return Get("CrushedStoneTruckBody");
}
const engine::Sprite& CrushedStoneTruckLoad() {
    return Get("CrushedStoneTruckLoad");
}

}  // namespace art
