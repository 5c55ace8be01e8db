// The mower: red body, yellow sunshade, green grass box; and the lawn it mows.

#include "art/fleet/earth/mower.h"

#include <cmath>

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace mower;

// Draws the mower, the lawn patches it cuts and the marker flag, and sets the mower's parts out as
// a rig. AddMowerSprites appends the finished sprites under fixed names, which the header's parts
// and the getters at the end use to refer to them. Several shapes take their place from the
// header's part offsets, while some points of the rig repeat numbers from the drawings, so a
// change to one often needs its twin changed too.
Sprite ChassisSprite() {
    Sprite s("MowerChassis");
    s.RoundedRect({0.1f, -0.45f}, {3.0f, 0.26f}, 0.1f, p::GreyDark).Outline(kLine);  // frame
    // Grass box at the back: its pile shows over the rim.
    const float rim = Grass.offset.y;
    // The rim's height comes from the pile's pivot, but the x values are written out: the box is
    // centred on -1.85, the same as Grass.offset.x. If that offset moves sideways, these corners
    // and the rim bar must follow.
    s.RoundedPolygon({{-2.45f, -0.35f}, {-1.25f, -0.35f}, {-1.2f, rim}, {-2.5f, rim}}, 0.12f,
                     p::Green)
        .Gradient(Shade(p::Green, 0.2f), p::GreenDark)
        .Outline(kLine);
    for (float y : {-0.1f, 0.15f, 0.4f})  // mesh slats
        s.Stroke({{-2.35f, y}, {-1.32f, y}}, 0.05f, p::GreenDark);
    s.RoundedRect({-1.85f, rim}, {1.42f, 0.14f}, 0.06f, p::GreenDark).Outline(kLine * 0.8f);
    s.RoundedRect({-2.52f, -0.15f}, {0.12f, 0.2f}, 0.04f, p::Red).Outline(kLine * 0.7f);
    return s;
}

// Drawn in the mower's coordinates and re-based on the body part's offset at the end. Order
// matters: the bonnet comes after the seat and the driver and covers their lower edges.
Sprite BodySprite() {
    Sprite d;
    // Sunshade on two posts.
    for (float x : {-1.45f, 0.0f})
        d.RoundedRect({x, 1.35f}, {0.09f, 1.4f}, 0.04f, p::GreyLight).Outline(kLine * 0.8f);
    d.RoundedPolygon({{-1.75f, 1.95f}, {0.35f, 1.95f}, {0.2f, 2.2f}, {-1.6f, 2.2f}}, 0.08f,
                     p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {-1.3f, -0.8f, -0.3f})
        d.Polygon({{x, 1.95f}, {x + 0.25f, 1.95f}, {x + 0.125f, 1.83f}}, p::Yellow)
            .Outline(kLine * 0.6f);
    // Seat and driver, steering wheel.
    d.RoundedRect({-0.95f, 0.95f}, {0.2f, 0.75f}, 0.08f, p::GreyDark).Outline(kLine);  // back rest
    d.RoundedRect({-0.6f, 0.55f}, {0.75f, 0.2f}, 0.08f, p::GreyDark).Outline(kLine);
    d.RoundedRect({-0.5f, 0.8f}, {0.42f, 0.5f}, 0.12f, p::Orange).Outline(kLine * 0.8f);  // body
    Driver(d, {-0.5f, 1.28f}, 1.0f);
    // The arm's end, the top of the column and the middle of the steering wheel share x 0.2, so
    // the hand stays on the wheel only if all three move together.
    d.Stroke({{-0.32f, 0.85f}, {0.2f, 0.9f}}, 0.1f, p::Orange).Outline(kLine * 0.6f);  // arm
    d.Stroke({{0.35f, 0.5f}, {0.2f, 0.95f}}, 0.07f, p::GreyDark);                      // column
    d.RoundedRect({0.2f, 0.98f}, {0.36f, 0.08f}, 0.04f, p::GreyDark).Outline(kLine * 0.7f);
    // Bonnet with grille and headlight.
    d.RoundedPolygon({{-1.3f, -0.35f},
                      {1.65f, -0.35f},
                      {1.75f, 0.15f},
                      {1.4f, 0.6f},
                      {0.1f, 0.65f},
                      {-1.3f, 0.45f}},
                     0.18f, p::Red)
        .Gradient(Shade(p::Red, 0.2f), p::RedDark)
        .Outline(kLine);
    for (float x : {0.55f, 0.85f, 1.15f})
        d.RoundedRect({x, 0.2f}, {0.12f, 0.3f}, 0.05f, p::RedDark);
    Headlight(d, {1.5f, 0.25f}, 0.1f);
    Glare(d, {0.25f, 0.45f}, {0.85f, 0.47f}, 0.07f);
    // `FuelInlet` in MowerRig repeats this point; less the body's offset {0.3, 0} it becomes
    // {-0.5, 0.12}.
    FuelCap(d, {-0.2f, 0.12f});
    return AtPivot("MowerBody", d, Body.offset);
}

Sprite CutterSprite() {
    Sprite s("MowerCutter");
    // The arm's slope is part of the drawing, so a part angle of 0 already points it down by 25
    // degrees. A length of 1.5 puts the head at about {1.36, -0.63}, the numbers MowerRig repeats
    // for `CutterHead`. CutAngle adds 6.49 degrees and lowers the head by about 0.15.
    const float angle = -25.f * engine::Mathf::Deg2Rad;
    const Vector2 head{1.5f * std::cos(angle), 1.5f * std::sin(angle)};
    // Stops at 0.8 of the way, 0.3 short of the head, which is just the radius of the reel's disc
    // drawn over it next.
    s.Stroke({{0, 0}, head * 0.8f}, 0.22f, p::Grey)
        .Gradient(p::GreyLight, p::GreyDark)
        .Outline(kLine);
    Ram(s, {0.15f, 0.15f}, head * 0.7f + Vector2{0, 0.1f}, 0.12f);
    // The reel under its hood: spinning blades you can see.
    s.Circle(head, 0.3f, p::GreyDark).Outline(kLine);
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 60.f * engine::Mathf::Deg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        // The outer end is pushed 0.06 sideways, at right angles to the spoke, to slant the blade.
        // It ends about 0.277 from the hub, within the disc's 0.3.
        s.Stroke({head + d * 0.08f, head + d * 0.27f + Vector2{-d.y, d.x} * 0.06f}, 0.06f,
                 p::GreyLight);
    }
    s.Circle(head, 0.08f, p::Yellow).Outline(kLine * 0.6f);
    // Drawn after the blades to hide the upper half of the reel. The arc runs 10 degrees past
    // level on both sides, so its closing edge lies about 0.07 below the hub and the blades show
    // only under that.
    s.Polygon(ArcPoints(head, 0.42f, -10, 190, 16), p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);  // hood
    Pin(s, {0, 0}, 0.14f);
    return s;
}

Sprite GrassPileSprite() {
    // Cut grass heaped in the box; pivot on the rim's middle.
    Sprite s("MowerGrassPile");
    const Heap pile{-0.6f, 0.6f, -0.4f, 0.85f, 3, 0.45f};
    s.RoundedPolygon(pile.Top(), 0.05f, p::GrassLight)
        .Gradient(p::GrassLight, p::Grass)
        .Outline(kLine);
    // The stalks start at x -0.45 to 0.43 and lean 0.06 to the right, so the last ends at 0.49.
    // Hash is given a different second number for each end, to vary the two heights separately.
    for (int i = 0; i < 9; ++i) {
        float x = -0.45f + 0.11f * static_cast<float>(i);
        s.Stroke({{x, 0.02f + 0.08f * Hash(i, 70)}, {x + 0.06f, 0.18f + 0.1f * Hash(i, 71)}}, 0.04f,
                 p::GrassDark);
    }
    return s;
}

// A patch of lawn: blades of grass across `width`, `height` tall, pivot at the foot's middle.
Sprite GrassPatch(const char* name, float height, bool stubble) {
    Sprite s(name);
    const float width = 1.2f;
    s.RoundedRect({0, 0.03f}, {width + 0.1f, 0.12f}, 0.06f, p::GrassDark).Outline(kLine * 0.8f);
    // Stubble leaves early and never reads `height`, which is why the cut patch can pass 0.
    if (stubble) {
        for (int i = 0; i < 10; ++i) {
            // Dividing by 9 puts the first and last of the ten stalks right on the ends, -0.54 and
            // 0.54, with 0.12 between neighbours.
            float x = -width * 0.45f + width * 0.9f * static_cast<float>(i) / 9.f;
            s.Stroke({{x, 0.06f}, {x + 0.02f, 0.16f}}, 0.045f, p::Grass);
        }
        return s;
    }
    // The tall grass is one closed outline rather than nine shapes, so a single gradient and
    // outline cover it. Points must be added from left to right, or the edge would cross itself.
    std::vector<Vector2> blades{{-width * 0.5f, 0}};
    for (int i = 0; i < 9; ++i) {
        // The half step centres each blade in its ninth of the width: the first is at -0.533 and
        // the next 0.133 further on. The low points 0.05 to either side leave a gap of 0.033
        // between blades.
        float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / 9.f;
        float h = height * (0.75f + 0.25f * Hash(i, 80));
        blades.push_back({x - 0.05f, height * 0.3f});
        blades.push_back({x + 0.02f * (Hash(i, 81) - 0.5f), h});
        blades.push_back({x + 0.05f, height * 0.3f});
    }
    blades.push_back({width * 0.5f, 0});
    s.Polygon(blades, p::Grass).Gradient(p::GrassLight, p::GrassDark).Outline(kLine * 0.8f);
    // The height test lets daisies onto the full patch (0.5, flowers at 0.275) but not onto the
    // half-cut one (0.26).
    for (int i = 0; i < 3; ++i)  // a daisy or two
        if (height > 0.3f)
            s.Circle({-0.35f + 0.35f * static_cast<float>(i), height * 0.55f}, 0.045f, p::White);
    return s;
}

Sprite MarkerSprite() {
    Sprite s("MowerMarker");
    // The pole is centred at half its height, which puts its foot on the pivot. The flag starts at
    // x 0.04, the pole's right edge.
    s.RoundedRect({0, 0.55f}, {0.08f, 1.1f}, 0.04f, p::GreyLight).Outline(kLine * 0.8f);
    s.RoundedPolygon({{0.04f, 1.05f}, {0.6f, 0.88f}, {0.04f, 0.7f}}, 0.04f, p::Orange)
        .Outline(kLine * 0.8f);
    s.Circle({0, 1.12f}, 0.06f, p::Yellow).Outline(kLine * 0.6f);
    return s;
}

}  // namespace

void AddMowerSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(BodySprite());
    out.push_back(CutterSprite());
    out.push_back(GrassPileSprite());
    out.push_back(WheelSprite("MowerFrontWheel", 0.42f, false));
    out.push_back(ExhaustSprite("MowerExhaust", 0.6f));
    out.push_back(BeaconSprite("MowerBeacon", p::Orange));
    // The three patches share one width and a pivot at the foot, so one can replace another in the
    // same spot.
    out.push_back(GrassPatch("MowerGrassFull", 0.5f, false));
    out.push_back(GrassPatch("MowerGrassHalf", 0.26f, false));
    out.push_back(GrassPatch("MowerGrassCut", 0, true));
    out.push_back(MarkerSprite());
}

Rig MowerRig() {
    const float start = GrassStartScale;
    // The pile is drawn about 1.2 wide, so x scales of 0.3, 0.65 and 1 show 0.36, 0.78 and 1.2 of
    // the box's 1.3 opening. `Gaurd` must keep this spelling, since the header's part carries the
    // same name.
    Rig rig{"Mower",
            PartList(Parts),
            {{"driving", {{"Grass", 0, {}, {start, 1}}}},
             {"cutting", {{"Gaurd", CutAngle}, {"Grass", 0, {}, {0.65f, 1}}}},
             {"box full", {{"Grass"}}}},
            {{"CutterHead", "Gaurd", {1.36f, -0.63f}},
             {"FuelInlet", "MovingParts0", Vector2{-0.2f, 0.12f} - Body.offset}},
            {"Wheels0", "Wheels1", "Gaurd"}};
    // Added after the rig is built because FacingLeft takes the rig itself as an argument. The arm
    // and the pile are set as in the cutting pose.
    rig.poses.push_back(earth::FacingLeft(
        rig, {"", {{"Gaurd", CutAngle}, {"Grass", 0, {}, {0.65f, 1}}}}, "second pass"));
    // Points are relative to the named part: {-1.2, 2.08} on the body is {-0.9, 2.08} on the
    // mower, on the sunshade.
    AddSpots(rig, {{"MovingParts0", {-1.2f, 0.1f}},
                   {"MovingParts0", {-0.6f, -0.1f}},
                   {"MovingParts0", {0.3f, 0.2f}},
                   {"MovingParts0", {0.9f, -0.1f}},
                   {"MovingParts0", {1.1f, 0.3f}},
                   {"MovingParts0", {-1.2f, 2.08f}},
                   {"MovingParts0", {-0.3f, 2.08f}},
                   {"Chassis", {-2.1f, 0.0f}},
                   {"Chassis", {-1.55f, 0.3f}},
                   {"Gaurd", {0.5f, -0.25f}}});
    return rig;
}

}  // namespace detail

const engine::Sprite& MowerChassis() {
    return Get("MowerChassis");
}
const engine::Sprite& MowerBody() {
    return Get("MowerBody");
}
const engine::Sprite& MowerCutter() {
    return Get("MowerCutter");
}
const engine::Sprite& MowerGrassPile() {
    return Get("MowerGrassPile");
}
const engine::Sprite& MowerGrassFull() {
    return Get("MowerGrassFull");
}
const engine::Sprite& MowerGrassHalf() {
    return Get("MowerGrassHalf");
}
const engine::Sprite& MowerGrassCut() {
    return Get("MowerGrassCut");
}
const engine::Sprite& MowerMarker() {
    return Get("MowerMarker");
}

}  // namespace art
