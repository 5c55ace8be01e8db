// The stones loader: blue cab, red body, an articulation joint between them.

#include "art/fleet/earth/stones_loader.h"

#include <string>

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace stones_loader;

// Two separate frames make the articulated chassis: the rear one runs from x -2.5 to 0.25, the
// front one from 0.65 to 2.55. The wheel arches take their centres from the wheel offsets in the
// header, so moving a wheel there moves its arch along.
Sprite ChassisSprite() {
    Sprite s("StonesLoaderChassis");
    // Rear frame over the bogie, the articulation joint, the front frame with the engine.
    TruckFrame{-2.5f,
               0.25f,
               0.3f,
               BogieRear.offset.y,
               {{BogieRear.offset.x, 0.72f}, {BogieFront.offset.x, 0.72f}},
               p::Blue,
               p::BlueLight,
               p::BlueDark}
        .Draw(s);
    // The joint spans x 0.2 to 0.7 and so overlaps both frames by 0.05 across the 0.4 gap. Drawn
    // between the two frames, it covers the rear frame's end and is itself covered by the front
    // frame's edge.
    s.RoundedRect({0.45f, -0.12f}, {0.5f, 0.5f}, 0.12f, p::GreyDark).Outline(kLine);  // joint
    Pin(s, {0.45f, -0.12f}, 0.13f);
    TruckFrame{
        0.65f,   2.55f,        0.35f,      FrontWheel.offset.y, {{FrontWheel.offset.x, 0.72f}},
        p::Blue, p::BlueLight, p::BlueDark}
        .Draw(s);
    return s;
}

Sprite CabinSprite() {
    Sprite s("StonesLoaderCabin");
    Cab{{-0.7f, -0.93f}, {0.7f, 0.9f}, 0.3f, p::Blue, p::BlueLight}.Draw(s);
    s.RoundedRect({0, 0.97f}, {1.5f, 0.14f}, 0.07f, p::BlueDark).Outline(kLine);
    return s;
}

// The origin is the back hinge, about which `Container` turns, so the floor runs forward from
// there along y 0.
Sprite BodySprite() {
    // A dumper's body: a flat floor, a raised front, the back lip lifted a little.
    Sprite s("StonesLoaderBody");
    const float L = BodyLength, H = BodyHeight;
    s.RoundedPolygon({{0.1f, 0},
                      {L - 0.3f, 0},
                      {L + 0.15f, H * 0.55f},
                      {L + 0.3f, H},
                      {-0.2f, H},
                      {-0.25f, H * 0.45f}},
                     0.14f, p::Red)
        .Gradient(Shade(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    s.Stroke({{0.2f, H * 0.35f}, {L - 0.35f, H * 0.35f}}, 0.1f, Shade(p::Red, -0.15f));
    s.Stroke({{0.2f, H * 0.68f}, {L - 0.05f, H * 0.68f}}, 0.1f, Shade(p::Red, -0.15f));
    // The rim plate runs from x -0.25 to 3.35. Set at `Container`'s offset it ends at 0.9, just
    // short of the cab's back at 0.95, so a longer body needs the cab or hinge moved too.
    s.RoundedRect({L * 0.5f + 0.05f, H - 0.02f}, {L + 0.6f, 0.2f}, 0.09f, p::RedDark)
        .Outline(kLine);
    Glare(s, {0.35f, H - 0.3f}, {0.65f, H - 0.3f}, 0.08f);
    Pin(s, {0.12f, 0.06f}, 0.12f);
    return s;
}

// Each heap has its foot at y 0, so it stands on its part's offset. Group 3 is placed 0.45 higher
// than the others, inside the tops of groups 1 and 2, which makes the three read as one heap.
Sprite StonesSprite(int group) {
    Sprite s("StonesLoaderStones" + std::to_string(group));
    switch (group) {
        case 1:
            StoneHeap(s, {-1.3f, 0.9f, 0, 0.55f, 31}, 0.13f);
            break;
        case 2:
            StoneHeap(s, {-0.9f, 1.35f, 0, 0.8f, 32}, 0.14f);
            break;
        default:
            StoneHeap(s, {-0.8f, 0.8f, 0, 0.7f, 33}, 0.13f);
            break;
    }
    return s;
}

}  // namespace

void AddStonesLoaderSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(CabinSprite());
    out.push_back(BodySprite());
    out.push_back(
        LoadSprite("StonesLoaderLoad", Load::Stones, BodyLength * 0.5f - 0.05f, 0.9f, 0.6f, 41));
    out.push_back(ExhaustSprite("StonesLoaderExhaust", 0.9f));
    out.push_back(BeaconSprite("StonesLoaderBeacon", p::Orange));
    for (int group = 1; group <= 3; ++group) out.push_back(StonesSprite(group));
}

Rig StonesLoaderRig() {
    return {"StonesLoader",
            PartList(Parts),
            {{"loaded", {}},
             {"tipping", {{"Container", TippedAngle}, {"StonesInTruck", 0, {}, {1, 0.4f}}}},
             {"empty", {{"StonesInTruck", 0, {}, {1, 0}}}}},
            {{"PourPoint", "Container", {-0.2f, 0.7f}}}};
}

// Parts a pose leaves out stay visible, so each pose must hide every group that has not landed
// yet.
Rig StonesLoaderDumpRig() {
    const Vector2 none{0, 0};
    return {"StonesLoaderDump",
            PartList(DumpParts),
            {{"first group", {{"stones2", 0, {}, none}, {"stones3", 0, {}, none}}},
             {"two groups", {{"stones3", 0, {}, none}}},
             {"all three", {}}},
            {{"ScoopPoint", "", {-1.1f, -0.9f}}}};
}

}  // namespace detail

const engine::Sprite& StonesLoaderChassis() {
    return Get("StonesLoaderChassis");
}
const engine::Sprite& StonesLoaderCabin() {
    return Get("StonesLoaderCabin");
}
const engine::Sprite& StonesLoaderBody() {
    return Get("StonesLoaderBody");
}
const engine::Sprite& StonesLoaderLoad() {
    return Get("StonesLoaderLoad");
}
const engine::Sprite& StonesLoaderStones(int group) {
    return Get("StonesLoaderStones" + std::to_string(group));
}

}  // namespace art
