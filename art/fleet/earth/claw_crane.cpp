// The claw crane: blue carrier, yellow boom, orange jib, steel claw; and its trees.

#include "art/fleet/earth/claw_crane.h"

#include <cmath>

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace claw_crane;

// Draws the claw crane and its trees piece by piece, then builds the rigs that pose them. The arm
// pieces are painted already sloping, so a turn of 0 in a pose means the slope in the drawing, and
// the part offsets in the header must land on the drawn tips. The sprites are made under fixed
// names; the part tables and the accessors at the end use those same names. The rigs add the poses
// and named points, given in the units of the part they belong to.
Sprite ChassisSprite() {
    Sprite s("ClawCraneChassis");
    // Turret behind the cab, carrying the boom's pin.
    Tower(s, -1.55f, 0.45f, 1.1f, Boom.offset, p::Grey, p::GreyLight);
    s.RoundedRect({-0.9f, 0.65f}, {0.9f, 0.35f}, 0.1f, p::GreyDark);  // engine cover
    for (float x : {-1.2f, -0.9f, -0.6f}) s.RoundedRect({x, 0.65f}, {0.1f, 0.22f}, 0.04f, p::Grey);
    // The frame takes one axle height, the rear wheel's, for both arches, so the two wheel offsets
    // must keep the same y, now -0.6.
    TruckFrame{-2.45f,
               2.45f,
               0.3f,
               RearWheel.offset.y,
               {{RearWheel.offset.x, 0.72f}, {FrontWheel.offset.x, 0.72f}},
               p::Blue,
               p::BlueLight,
               p::BlueDark}
        .Draw(s);
    // Outrigger feet folded at the back.
    s.RoundedRect({-2.25f, -0.1f}, {0.22f, 0.55f}, 0.07f, p::Yellow).Outline(kLine * 0.8f);
    return s;
}

Sprite CabinSprite() {
    Sprite s("ClawCraneCabin");
    // The cab is drawn centred on its pivot. With the part's offset (1.675, 0.9) it covers x 0.95
    // to 2.4, just short of the frame's front end at 2.45.
    Cab{{-0.725f, -0.8f}, {0.725f, 0.8f}, 0.3f, p::Blue, p::BlueLight}.Draw(s);
    // The rig's FuelInlet point repeats this position, so the two must be moved together.
    FuelCap(s, {-0.45f, -0.5f});
    return s;
}

// An arm piece from its pin along `degrees`; `tipPin` draws the pin at the far end.
Sprite ArmSprite(const char* name, float length, float degrees, float width, Color color,
                 bool tipPin) {
    // The piece is first drawn level, its pin at the origin, so that lengths can be measured along
    // x. The turn comes last and leaves the pin on the pivot.
    Sprite along;
    along
        .RoundedPolygon({{-0.22f, -width * 0.5f},
                         {length + 0.2f, -width * 0.4f},
                         {length + 0.2f, width * 0.4f},
                         {-0.22f, width * 0.5f}},
                        width * 0.45f, color)
        .Gradient(Shade(color, 0.25f), Shade(color, -0.15f))
        .Outline(kLine);
    along.RoundedRect({length * 0.5f, 0}, {length * 0.6f, width * 0.3f}, width * 0.15f,
                      Shade(color, -0.15f));
    Ram(along, {length * 0.1f, -width * 0.62f}, {length * 0.7f, -width * 0.55f}, 0.12f);
    Pin(along, {0, 0}, 0.15f);
    if (tipPin) Pin(along, {length, 0}, 0.13f);
    Sprite s(name);
    // This turn fixes where the next piece hangs: 2.8 at 30 degrees ends at (2.42487, 1.4), the
    // jib's offset, and 2.0 at -35 ends at (1.6383, -1.14715), the rod's. Those offsets are
    // written out as numbers, so a new length or angle needs new ones.
    s.Append(along, {}, degrees);
    return s;
}

Sprite RodSprite() {
    Sprite s("ClawCraneRod");
    // The rod runs from 0.05 above its pivot to 0.05 beyond RodLength. That lower end is hidden in
    // the claw's head, which is 0.52 wide and so covers both claw pins at 0.15 either side.
    s.RoundedRect({0, -RodLength * 0.5f}, {0.16f, RodLength + 0.1f}, 0.07f, p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    // The claw's head: a rotator block the two halves hang from.
    s.RoundedRect({0, -RodLength + 0.02f}, {0.52f, 0.24f}, 0.09f, p::Orange)
        .Gradient(Shade(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    Pin(s, {0, 0}, 0.12f);
    return s;
}

// The right half of the claw, open: it bows out to the right and curls back in at its tip.
std::vector<Vector2> FingerRight() {
    // The points follow the outline in order: from the pin down the outer edge to the tip at (0.2,
    // -0.95), then back up the inner edge. A new point must go in its place along that path, or
    // the outline crosses itself.
    return {{-0.06f, 0.04f}, {0.1f, 0.06f},   {0.36f, -0.3f},  {0.42f, -0.65f}, {0.32f, -0.9f},
            {0.2f, -0.95f},  {0.24f, -0.82f}, {0.28f, -0.62f}, {0.22f, -0.36f}, {-0.04f, -0.1f}};
}

Sprite HookSprite(const char* name, float side) {
    Sprite s(name);
    std::vector<Vector2> pts = FingerRight();
    // A side of -1 mirrors the finger about its pin, which stays at x 0. The dark tip below
    // multiplies its own x values by the same side.
    for (Vector2& q : pts) q.x *= side;
    s.RoundedPolygon(pts, 0.05f, p::Grey).Gradient(p::GreyLight, p::GreyDark).Outline(kLine);
    s.Polygon({{side * 0.2f, -0.95f}, {side * 0.3f, -0.88f}, {side * 0.12f, -1.0f}}, p::GreyDark);
    Pin(s, {0, 0}, 0.09f);
    return s;
}

// A young tree: trunk, a round crown of three blobs, a few leaves of light.
void TreeShape(Sprite& s, Vector2 foot, float height) {
    // The top blob is centred 0.1 above crownY with radius 0.45, so taking off 0.55 makes the
    // crown end exactly at foot.y + height. A height of 2.2 from 0 gives crownY 1.65 and a top at
    // 2.2.
    float crownY = foot.y + height - 0.55f;
    s.RoundedRect({foot.x, (foot.y + crownY) * 0.5f}, {0.24f, crownY - foot.y}, 0.08f, p::EarthDark)
        .Outline(kLine);
    // The side blobs reach down to about 0.49 below crownY and wrap the end of the trunk, which
    // stops at crownY.
    Blob{{{{foot.x, crownY + 0.1f}, 0.45f},
          {{foot.x - 0.35f, crownY - 0.15f}, 0.34f},
          {{foot.x + 0.36f, crownY - 0.12f}, 0.36f}}}
        .Draw(s, p::Green, kLine);
    s.Circle({foot.x - 0.12f, crownY + 0.22f}, 0.16f, Shade(p::Green, 0.25f));
    s.Circle({foot.x + 0.28f, crownY - 0.05f}, 0.1f, Shade(p::Green, 0.25f));
    s.Circle({foot.x - 0.3f, crownY - 0.25f}, 0.06f, p::Red);  // an apple or two
    s.Circle({foot.x + 0.18f, crownY - 0.3f}, 0.06f, p::Red);
}

Sprite TreeSprite() {
    Sprite s("ClawCraneTree");
    s.Ellipse({0, 0}, {0.55f, 0.08f}, p::Shadow);
    TreeShape(s, {0, 0}, 2.2f);
    return s;
}

Sprite HeldTreeSprite() {
    // Pulled out with its root ball; the claw grips the trunk 0.55 below the pivot, the
    // crown rises behind the claw's head and the jib.
    Sprite s("ClawCraneTreeHeld");
    // The pivot is the rod's end, so the foot lies below it. With height 2.45 the trunk runs from
    // -1.15 up to 0.75 and passes through the grip point at -0.55, the same place as the rig's
    // ClawGrip.
    const Vector2 foot{0, -1.15f};
    TreeShape(s, foot, 2.45f);
    Blob{{{{foot.x, foot.y - 0.05f}, 0.24f},
          {{foot.x - 0.15f, foot.y + 0.02f}, 0.16f},
          {{foot.x + 0.16f, foot.y}, 0.16f}}}
        .Draw(s, p::Earth, kLine);
    // Each root ends at 1.6 times its starting distance from the middle, so the outer two splay
    // while the one at 0 hangs straight.
    for (float dx : {-0.18f, 0.0f, 0.16f})  // roots
        s.Stroke({foot + Vector2{dx, -0.12f}, foot + Vector2{dx * 1.6f, -0.32f}}, 0.05f,
                 p::EarthDark);
    return s;
}

Sprite StumpSprite() {
    Sprite s("ClawCraneStump");
    s.Ellipse({0, 0}, {0.5f, 0.08f}, p::Shadow);
    // The stump's top is 0.28 wide against the trunk's 0.24, and its foot flares to 0.64. Both
    // sprites have their pivot at the foot and the same offset in TreeParts, so the stump is
    // already in place when the tree goes.
    s.RoundedPolygon(
         {{-0.32f, 0}, {0.32f, 0}, {0.16f, 0.1f}, {0.14f, 0.32f}, {-0.14f, 0.32f}, {-0.16f, 0.1f}},
         0.05f, p::EarthDark)
        .Outline(kLine);
    s.Ellipse({0, 0.32f}, {0.14f, 0.06f}, p::EarthLight).Outline(kLine * 0.7f);
    s.Ellipse({0, 0.32f}, {0.07f, 0.03f}, p::Earth);
    s.Stroke({{0.14f, 0.18f}, {0.22f, 0.3f}}, 0.03f, p::GrassDark);  // a new shoot
    s.Ellipse({0.27f, 0.33f}, {0.07f, 0.04f}, p::Grass).Outline(kLine * 0.5f);
    return s;
}

}  // namespace

void AddClawCraneSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(CabinSprite());
    // Neither arm draws a tip pin: the jib and the rod each draw a pin at their own origin, which
    // their offsets put on that spot.
    out.push_back(ArmSprite("ClawCraneBoom", BoomLength, BoomDegrees, 0.46f, p::Yellow, false));
    out.push_back(ArmSprite("ClawCraneJib", JibLength, JibDegrees, 0.36f, p::Orange, false));
    out.push_back(RodSprite());
    out.push_back(HookSprite("ClawCraneHookRight", 1));
    out.push_back(HookSprite("ClawCraneHookLeft", -1));
    out.push_back(HeldTreeSprite());
    out.push_back(TreeSprite());
    out.push_back(StumpSprite());
    out.push_back(ExhaustSprite("ClawCraneExhaust", 1.3f));
    out.push_back(BeaconSprite("ClawCraneBeacon", p::Orange));
}

Rig ClawCraneRig() {
    // A scale of zero hides a part. Poses with an empty claw must list Tree with it; those that
    // leave Tree out show it held.
    const Vector2 none{0, 0};
    // Adds the two closing turns to a pose's own moves. At -34 degrees the right finger's tip
    // swings to about 0.37 left of its pin; the pin sits 0.15 right of the middle, so the tip ends
    // past the trunk's centre line, and the left one mirrors it.
    auto closed = [](std::vector<PartPose> more) {
        more.push_back({"Hook1", -HookClosed});
        more.push_back({"Hook2", HookClosed});
        return more;
    };
    Rig rig{"ClawCrane",
            PartList(Parts),
            {{"driving", {{"Tree", 0, {}, none}}},
             {"reaching down", {{"Gaurd1", BoomDown}, {"Tree", 0, {}, none}}},
             {"carrying a tree", closed({})},
             {"swung right", closed({{"Gaurd2", JibRight}, {"rod", RodRight}})},
             {"swung left", {{"Gaurd2", JibLeft}, {"rod", RodLeft}, {"Tree", 0, {}, none}}},
             {"over the truck", closed({{"Gaurd1", DropBoom}, {"Gaurd2", DropJib}})}},
            {{"ClawGrip", "rod", {0, -RodLength - 0.55f}},  // between the closed halves
             {"FuelInlet", "MovingParts0", {-0.45f, -0.5f}}},
            {"Wheels0", "Wheels1", "Hook1", "Hook2"}};
    // Spots move with their part. Those on the arms follow the drawn slope, as (0.9, 0.5) does on
    // a boom rising 30 degrees, so a change of BoomDegrees or JibDegrees takes the arm away from
    // them.
    AddSpots(rig, {{"Chassis", {-1.9f, 0.0f}},
                   {"Chassis", {-0.6f, -0.1f}},
                   {"Chassis", {0.3f, 0.0f}},
                   {"Chassis", {1.9f, 0.05f}},
                   {"Chassis", {-1.1f, 0.95f}},
                   {"MovingParts0", {-0.3f, -0.25f}},
                   {"MovingParts0", {0.35f, -0.55f}},
                   {"MovingParts0", {0.0f, 0.55f}},
                   {"Gaurd1", {0.9f, 0.5f}},
                   {"Gaurd1", {1.8f, 1.05f}},
                   {"Gaurd2", {0.8f, -0.55f}}});
    return rig;
}

Rig ClawCraneTreeRig() {
    // Scaling PickTree to zero leaves the stump alone in view. Crown, at 1.75, is the centre of
    // the top blob of a tree 2.2 high.
    return {"ClawCraneTree",
            PartList(TreeParts),
            {{"standing", {}}, {"picked", {{"PickTree", 0, {}, {0, 0}}}}},
            {{"Crown", "PickTree", {0, 1.75f}}}};
}

}  // namespace detail

const engine::Sprite& ClawCraneChassis() {
    return Get("ClawCraneChassis");
}
const engine::Sprite& ClawCraneCabin() {
    return Get("ClawCraneCabin");
}
const engine::Sprite& ClawCraneBoom() {
    return Get("ClawCraneBoom");
}
const engine::Sprite& ClawCraneJib() {
    return Get("ClawCraneJib");
}
const engine::Sprite& ClawCraneRod() {
    return Get("ClawCraneRod");
}
const engine::Sprite& ClawCraneHookRight() {
    return Get("ClawCraneHookRight");
}
const engine::Sprite& ClawCraneHookLeft() {
    return Get("ClawCraneHookLeft");
}
const engine::Sprite& ClawCraneTreeHeld() {
    return Get("ClawCraneTreeHeld");
}
const engine::Sprite& ClawCraneTree() {
    return Get("ClawCraneTree");
}
const engine::Sprite& ClawCraneStump() {
    return Get("ClawCraneStump");
}

}  // namespace art
