// The leveler crane: a yellow bulldozer on a rubber track; and the ground it levels.

#include "art/fleet/earth/leveler_crane.h"

#include <cmath>
#include <string>

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace leveler_crane;

constexpr float kPi = engine::Mathf::PI;

// A point `d` along the track's loop (radius `r` round the idler and sprocket), going
// clockwise from the top of the idler; the loop is 4 * TrackHalfSpan + 2 pi r long.
Vector2 AlongLoop(float d, float r) {
    const float straight = 2 * TrackHalfSpan, arc = kPi * r;
    const float length = 2 * straight + 2 * arc;
    // fmod keeps the sign of its input, so the length is added and the remainder taken again to
    // bring negative distances into range. On a loop 10 long, -3 becomes 7 and 13 becomes 3.
    d = std::fmod(std::fmod(d, length) + length, length);
    // Each stretch is tested in turn and its length subtracted, so `d` is measured from the start
    // of the stretch in hand: top run, front arc, bottom run, back arc.
    if (d < straight) return {-TrackHalfSpan + d, r};
    d -= straight;
    if (d < arc) {
        // The angle falls from 90 to -90 degrees, which is clockwise. Halfway along the arc it is
        // 0, the foremost point at (TrackHalfSpan + r, 0). The division needs a radius above 0.
        float a = kPi / 2 - d / r;
        return {TrackHalfSpan + r * std::cos(a), r * std::sin(a)};
    }
    d -= arc;
    if (d < straight) return {TrackHalfSpan - d, -r};
    d -= straight;
    // Carries on from -90 down to -270 degrees, ending at the top of the idler where the loop
    // began.
    float a = -kPi / 2 - d / r;
    return {-TrackHalfSpan + r * std::cos(a), r * std::sin(a)};
}

// Only the two half circles are sampled; the straight runs are the polygon's edges between them,
// the lower one being the closing edge. The points go counter-clockwise, opposite to AlongLoop,
// which makes no difference to a filled shape.
std::vector<Vector2> Loop(float r) {
    std::vector<Vector2> pts = ArcPoints({TrackHalfSpan, 0}, r, -90, 90, 16);
    for (Vector2 q : ArcPoints({-TrackHalfSpan, 0}, r, 90, 270, 16)) pts.push_back(q);
    return pts;
}

// `frame` indexes TrackFrames directly for the sprite's name, so it has to be a valid index;
// LevelerCraneTrack does its own clamping.
Sprite TrackSprite(int frame) {
    Sprite s{std::string(TrackFrames[static_cast<size_t>(frame)])};
    const float r = TrackRadius;
    s.Polygon(Loop(r), p::Tyre).Outline(kLine);
    // The smaller loop on top leaves a belt 0.13 thick. The treads lie between 0.03 and 0.1 in
    // from the edge, so a thinner belt would let them spill onto the inside.
    s.Polygon(Loop(r - 0.13f), p::GreyDark);
    // The wheels' shapes inside, so the track reads as a track with its wheels away too.
    for (float x : {-TrackHalfSpan, TrackHalfSpan})
        s.Circle({x, 0}, 0.3f, Shade(p::GreyDark, -0.2f));
    for (float x : {-0.72f, 0.f, 0.72f}) s.Circle({x, -0.2f}, 0.16f, Shade(p::GreyDark, -0.2f));
    // Treads: marks along the belt, half a pitch further on in the second frame.
    const float pitch = 0.26f, length = 4 * TrackHalfSpan + 2 * kPi * r;
    // The count is rounded down and the marks are then spread at length / count, so they divide
    // the length evenly at slightly more than the pitch. A loop 5 long would hold 19 marks about
    // 0.263 apart.
    const int count = static_cast<int>(length / pitch);
    for (int i = 0; i < count; ++i) {
        float d =
            (static_cast<float>(i) + (frame ? 0.5f : 0.f)) * length / static_cast<float>(count);
        Vector2 a = AlongLoop(d, r - 0.03f), b = AlongLoop(d, r - 0.1f);
        s.Stroke({a, b}, 0.06f, Shade(p::Tyre, 0.3f));
    }
    return s;
}

Sprite WheelbasePlateSprite() {
    Sprite s{std::string(WheelbaseSprite)};
    s.RoundedRect({0, 0.06f}, {2.9f, 0.26f}, 0.12f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {-1.0f, -0.35f, 0.35f, 1.0f}) s.Circle({x, 0.06f}, 0.045f, p::YellowDark);
    return s;
}

// Works from back to front: the cabin covers the hood's rear edge, which reaches 0.1 behind the
// cabin's front, and the hull comes after both to hide their lower edges. The hull's top is at
// 0.35, above the hood's foot at 0.2 and the cabin's at 0.3.
Sprite BodySprite() {
    Sprite s("LevelerCraneBody");
    // Engine hood at the front with its vents.
    s.RoundedPolygon({{-0.3f, 0.2f}, {1.55f, 0.2f}, {1.55f, 1.0f}, {1.35f, 1.2f}, {-0.3f, 1.2f}},
                     0.14f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {0.3f, 0.6f, 0.9f, 1.2f})
        s.RoundedRect({x, 0.75f}, {0.12f, 0.55f}, 0.05f, p::YellowDark);
    // Cabin with the driver, at the back.
    Cab{{-1.9f, 0.3f}, {-0.2f, 2.25f}, 0.3f, p::Yellow, p::YellowLight}.Draw(s);
    // The roof overhangs the cabin by 0.1 at each side (-2.0 to -0.1 against -1.9 to -0.2) and
    // overlaps its top by 0.02, so no gap shows.
    s.RoundedRect({-1.05f, 2.3f}, {1.9f, 0.14f}, 0.07f, p::GreyDark).Outline(kLine);  // roof
    // Hull over the track.
    s.RoundedPolygon({{-2.15f, -0.3f}, {1.75f, -0.3f}, {1.85f, 0.35f}, {-2.2f, 0.35f}}, 0.1f,
                     p::Yellow)
        .Gradient(p::Yellow, p::YellowDark)
        .Outline(kLine);
    HazardStripes(s, {-1.6f, -0.2f}, {-0.4f, 0.2f}, 0.14f);
    Headlight(s, {1.6f, 0.05f}, 0.1f);
    s.RoundedRect({-2.1f, 0.05f}, {0.14f, 0.2f}, 0.05f, p::Red).Outline(kLine * 0.7f);
    // LevelerCraneRig repeats this point as its FuelInlet anchor; move both together.
    FuelCap(s, {-0.05f, 0.6f});
    return s;
}

Sprite BladeSprite() {
    // From the push arm's pin (on the track frame) forward to the blade, whose cutting edge
    // is on the ground at 0.
    Sprite s("LevelerCraneBlade");
    // The arm and the ram are drawn before the blade so that its plate covers their front ends.
    // The arm runs to x 2.3, past the plate's back edge at about 2.2.
    s.Stroke({{0, 0}, {2.3f, -0.12f}}, 0.22f, p::YellowDark).Outline(kLine);  // push arm
    Ram(s, {0.7f, 0.55f}, {2.2f, 0.2f}, 0.14f);
    s.RoundedPolygon({{2.2f, -0.62f},
                      {2.25f, 0.55f},
                      {2.45f, 0.78f},
                      {2.82f, 0.82f},
                      {2.68f, 0.5f},
                      {2.56f, 0.05f},
                      {2.6f, -0.38f},
                      {2.8f, -0.62f}},
                     0.07f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    // Reaches down to -0.65, a little below the plate's -0.62, so the dark steel is the lowest
    // part of the blade. The BladeEdge anchor in the rig uses the plate's -0.62.
    s.RoundedPolygon({{2.48f, -0.42f}, {2.84f, -0.65f}, {2.32f, -0.65f}}, 0.03f, p::GreyDark)
        .Outline(kLine * 0.7f);  // cutting edge
    s.Stroke({{2.36f, 0.5f}, {2.42f, -0.4f}}, 0.06f, p::YellowDark);
    for (float y : {-0.3f, 0.1f, 0.5f}) s.Circle({2.3f, y}, 0.04f, p::YellowDark);  // bolts
    // Drawn last to cover the arm's round end, and centred on the sprite's origin, the point the
    // blade turns about.
    Pin(s, {0, 0}, 0.15f);
    return s;
}

Sprite HeapSprite(const char* name, bool sand) {
    Sprite s(name);
    s.Ellipse({0, 0}, {1.7f, 0.12f}, p::Shadow);
    // Both kinds use the same size and seed and therefore share one outline, so swapping stones
    // for sand keeps the silhouette. No wall fraction is given, so the sides slope down to the
    // ground at y 0.
    const Heap heap{-1.5f, 1.5f, 0, 1.1f, 61};
    if (sand)
        SandHeap(s, heap);
    else
        StoneHeap(s, heap, 0.15f);
    return s;
}

Sprite FlatGroundSprite(const char* name, bool lawn) {
    Sprite s(name);
    const float w = 3.4f, h = 0.22f;
    Color top = lawn ? p::Grass : p::EarthLight, low = lawn ? p::GrassDark : p::Earth;
    // Centred at half its height, so the slab stands on y 0 like the heaps and reaches up to 0.22.
    s.RoundedRect({0, h * 0.5f}, {w, h}, 0.1f, top).Gradient(top, low).Outline(kLine);
    // The prints start 0.3 in from the left end and go from x -1.4 to 1.3 in steps of 0.45, seven
    // in all; the next, at 1.75, would lie outside the slab.
    for (float x = -w * 0.5f + 0.3f; x < w * 0.5f - 0.2f; x += 0.45f)  // the track's prints
        s.RoundedRect({x, h * 0.6f}, {0.18f, 0.05f}, 0.025f, lawn ? p::GrassLight : p::Earth);
    return s;
}

Sprite DustSprite() {
    Sprite s("LevelerCraneDust");
    Blob{{{{-0.3f, 0}, 0.3f}, {{0.1f, 0.15f}, 0.38f}, {{0.45f, -0.02f}, 0.28f}}}.Draw(
        s, Shade(p::EarthLight, 0.45f), kLine * 0.7f);
    s.Circle({-0.05f, 0.3f}, 0.1f, p::Cream);
    return s;
}

}  // namespace

// The accessors at the end of the file ask for these sprites by name, so renaming one means
// changing both places. The track frames and the wheelbase plate take their names from shared
// constants instead.
void AddLevelerCraneSprites(std::vector<Sprite>& out) {
    out.push_back(BodySprite());
    out.push_back(TrackSprite(0));
    out.push_back(TrackSprite(1));
    out.push_back(WheelbasePlateSprite());
    out.push_back(WheelSprite("LevelerCraneSprocket", 0.34f, true));
    out.push_back(WheelSprite("LevelerCraneIdler", 0.32f, false));
    out.push_back(WheelSprite("LevelerCraneRoller", 0.18f, false));
    out.push_back(BladeSprite());
    out.push_back(ExhaustSprite("LevelerCraneExhaust", 0.9f));
    out.push_back(BeaconSprite("LevelerCraneBeacon", p::Orange));
    out.push_back(HeapSprite("LevelerCraneHeap", false));
    out.push_back(HeapSprite("LevelerCraneSandHeap", true));
    out.push_back(FlatGroundSprite("LevelerCraneFlatGround", false));
    out.push_back(FlatGroundSprite("LevelerCraneFlatGroundHouse", true));
    out.push_back(DustSprite());
}

Rig LevelerCraneRig() {
    // A scale of zero on both axes, which collapses a part to nothing. The "engine off" pose uses
    // it to take the wheels away, leaving the dark wheel shapes TrackSprite painted inside the
    // belt.
    const Vector2 off{0, 0};
    // A pose lists only the parts that differ from rest, so "driving" is empty. "moving" shows the
    // second track frame and turns the two end wheels by -40 degrees, clockwise like the treads,
    // as they roll when the machine drives right.
    Rig rig{"LevelerCrane",
            PartList(Parts),
            {{"driving", {}},
             {"moving",
              {{"Railing", 0, {}, {1, 1}, TrackFrames[1]}, {"Wheels0", -40}, {"Wheels1", -40}}},
             {"engine off",
              {{"RailingWheel", 0, {}, off},
               {"Wheels0", 0, {}, off},
               {"Wheels1", 0, {}, off},
               {"Wheels2", 0, {}, off},
               {"Wheels3", 0, {}, off},
               {"Wheels4", 0, {}, off}}},
             {"blade raised", {{"Guard", RaisedAngle}}},
             {"flattening", {{"Guard", RockLow}}}},
            {{"BladeEdge", "Guard", {2.6f, -0.62f}}, {"FuelInlet", "MovingParts0", {-0.05f, 0.6f}}},
            {"Guard", "Railing", "ScalingParts0"}};
    // The rig has no spots yet, so these eleven become Spot0 to Spot10 in this order. Inserting
    // one in the middle would rename those after it; add new ones at the end, where one name is
    // left. Points on Guard move with the blade, as they are in that part's units.
    AddSpots(rig, {{"MovingParts0", {-1.8f, 0.05f}},
                   {"MovingParts0", {0.0f, 0.05f}},
                   {"MovingParts0", {1.3f, 0.1f}},
                   {"MovingParts0", {0.2f, 0.9f}},
                   {"MovingParts0", {1.05f, 0.55f}},
                   {"MovingParts0", {-1.6f, 0.8f}},
                   {"MovingParts0", {-0.55f, 0.7f}},
                   {"MovingParts0", {-1.0f, 1.9f}},
                   {"Guard", {2.45f, 0.1f}},
                   {"Guard", {1.2f, -0.06f}},
                   {"Railing", {-0.9f, 0.3f}}});
    return rig;
}

}  // namespace detail

const engine::Sprite& LevelerCraneBody() {
    return Get("LevelerCraneBody");
}
const engine::Sprite& LevelerCraneTrack(int frame) {
    // Any value other than 1 gives the first frame, so callers cannot index past the array.
    return Get(leveler_crane::TrackFrames[frame == 1 ? 1 : 0]);
}
const engine::Sprite& LevelerCraneWheelbase() {
    return Get(leveler_crane::WheelbaseSprite);
}
const engine::Sprite& LevelerCraneBlade() {
    return Get("LevelerCraneBlade");
}
const engine::Sprite& LevelerCraneHeap() {
    return Get("LevelerCraneHeap");
}
const engine::Sprite& LevelerCraneSandHeap() {
    return Get("LevelerCraneSandHeap");
}
const engine::Sprite& LevelerCraneFlatGround() {
    return Get("LevelerCraneFlatGround");
}
const engine::Sprite& LevelerCraneFlatGroundHouse() {
    return Get("LevelerCraneFlatGroundHouse");
}
const engine::Sprite& LevelerCraneDust() {
    return Get("LevelerCraneDust");
}

}  // namespace art
