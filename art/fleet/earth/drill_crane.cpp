// The drill crane: orange carrier, blue turret and mast, yellow boom, steel bit.

#include "art/fleet/earth/drill_crane.h"

#include <cmath>
#include <string>

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace drill_crane;

// Unit vector along the mast and the bit (in the boom's frame at Item2 0).
Vector2 MastDirection() {
    // An angle of -90 points straight down, and a positive tilt swings it forward: a tilt of 10
    // would give about (0.17, -0.98). The mast and bit are drawn downwards and turned by the same
    // MastTilt, so this direction runs along both.
    float a = (-90.f + MastTilt) * engine::Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}

Sprite ChassisSprite() {
    Sprite s("DrillCraneChassis");
    // One height serves both arches, so the two wheels must share the same y. The wells and the
    // orange side below use the same list, which keeps hollow and cut-out together.
    const float archY = RearWheel.offset.y;
    std::vector<Arch> arches{{RearWheel.offset.x, 0.72f}, {FrontWheel.offset.x, 0.72f}};
    WheelWells(s, archY, arches);
    s.RoundedRect({0, -0.5f}, {4.1f, 0.3f}, 0.1f, p::GreyDark).Outline(kLine);  // frame rail
    // Turret that carries the boom's shoulder.
    Tower(s, -0.3f, 1.25f, 0.95f, Boom.offset, p::Blue, p::BlueLight);
    s.RoundedRect({0.55f, 0.62f}, {0.55f, 0.28f}, 0.08f, p::BlueDark);  // motor cover
    for (float x : {0.38f, 0.55f, 0.72f}) s.Circle({x, 0.62f}, 0.035f, p::BlueLight);
    // Lower body with the wheel arches, hazard stripes and lights.
    s.RoundedPolygon(ArchedSide(-2.3f, 2.2f, -0.42f, 0.35f, archY, arches), 0.1f, p::Orange)
        .Gradient(Shade(p::Orange, 0.18f), p::OrangeDark)
        .Outline(kLine);
    HazardStripes(s, {-0.58f, -0.28f}, {0.58f, 0.16f}, 0.14f);
    s.Stroke({{-2.15f, 0.27f}, {2.1f, 0.27f}}, 0.05f, Shade(p::Orange, 0.3f));  // deck edge
    s.RoundedRect({2.26f, -0.22f}, {0.26f, 0.42f}, 0.08f, p::GreyLight).Outline(kLine);
    Headlight(s, {2.02f, 0.08f}, 0.12f);
    s.RoundedRect({-2.3f, 0.06f}, {0.14f, 0.22f}, 0.05f, p::Red).Outline(kLine * 0.7f);
    for (float x : {-2.05f, 1.75f}) s.Circle({x, -0.2f}, 0.05f, p::OrangeDark);  // rivets
    return s;
}

Sprite CabinSprite() {
    Sprite s("DrillCraneCabin");
    Cab{{-0.8f, -0.95f}, {0.8f, 0.95f}, 0.32f, p::Orange, Shade(p::Orange, 0.25f)}.Draw(s);
    // The roof strip spans y 0.94 to 1.06 and so covers the cab's top edge at 0.95.
    s.RoundedRect({-0.1f, 1.0f}, {1.4f, 0.12f}, 0.06f, p::OrangeDark).Outline(kLine * 0.8f);
    // The FuelInlet point in the rig has the same coordinates; move both or neither.
    FuelCap(s, {-0.5f, -0.55f});
    return s;
}

Sprite BoomSprite() {
    Sprite s("DrillCraneBoom");
    // The boom is drawn level and never turned here, unlike the mast. Its pins sit at 0 and at
    // BoomLength, and the holes are placed as fractions of that length, so they spread with it.
    const float tip = BoomLength;
    s.RoundedPolygon({{-0.26f, -0.27f}, {tip + 0.2f, -0.18f}, {tip + 0.2f, 0.18f}, {-0.26f, 0.27f}},
                     0.17f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float f : {0.28f, 0.5f, 0.72f})  // lightening holes
        s.RoundedRect({tip * f, 0.02f}, {0.48f, 0.16f}, 0.08f, p::YellowDark);
    s.Stroke({{0.25f, -0.2f}, {tip - 0.35f, -0.13f}}, 0.07f, p::GreyDark);  // hydraulic hose
    Pin(s, {0, 0}, 0.16f);
    Pin(s, {tip, 0}, 0.14f);
    return s;
}

Sprite MastSprite() {
    // Drawn hanging straight down, then leaned back by MastTilt.
    Sprite down;
    const float len = MastToBit;
    // Centre and height together put the top at 0.5 above the pin and the foot at 0.1 below
    // MastToBit, whatever the length is.
    down.RoundedRect({0, (0.5f - len - 0.1f) / 2}, {0.38f, len + 0.6f}, 0.17f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    down.Stroke({{0, 0.35f}, {0, -len + 0.05f}}, 0.08f, p::BlueDark);  // guide rail
    // Dots run down beside the rail every 0.25 and stop before the bit's mounting point, so their
    // number follows the mast's length.
    for (float y = 0.3f; y > -len; y -= 0.25f) down.Circle({0.1f, y}, 0.035f, p::BlueLight);
    down.RoundedRect({0, 0.52f}, {0.46f, 0.12f}, 0.05f, p::GreyDark).Outline(kLine * 0.7f);
    Pin(down, {0, 0}, 0.15f);
    Sprite s("DrillCraneMast");
    // The turn is about the pin at the origin, so the mast leans without leaving its pivot.
    s.Append(down, {}, MastTilt);
    return s;
}

Sprite BitSprite() {
    Sprite down;
    down.RoundedRect({0, -0.02f}, {0.5f, 0.24f}, 0.07f, p::Red).Outline(kLine);      // motor
    down.RoundedRect({0, -0.2f}, {0.34f, 0.2f}, 0.05f, p::GreyDark).Outline(kLine);  // chuck
    // The bit's point ends at this depth, which the rig's DrillTip reaches through MastDirection()
    // times BitLength. Both use the one constant.
    const float end = -BitLength;
    down.RoundedPolygon(
            {{-0.15f, -0.28f}, {0.15f, -0.28f}, {0.02f, end + 0.02f}, {-0.02f, end + 0.02f}}, 0.03f,
            p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    for (float y = -0.4f; y > end + 0.2f; y -= 0.17f) {  // spiral flutes
        // Half the bit's width at this height, shrinking evenly from 0.15 at y -0.28 to 0 at the
        // end. If BitLength were 1.28, the flute at y -0.78 would be halfway and get 0.075.
        // BitLength must stay above 0.28, or the divisor reaches zero.
        float w = 0.15f * (y - end) / (-0.28f - end);
        down.Stroke({{-w + 0.02f, y + 0.05f}, {w - 0.02f, y - 0.05f}}, 0.045f, p::GreyDark);
    }
    Sprite s("DrillCraneBit");
    // The same tilt as the mast's keeps the bit in line with it.
    s.Append(down, {}, MastTilt);
    return s;
}

// The rock's drilled look, stage by stage (Rock's units: its top is near y 0.75 at x 0).
Sprite CrackSprite(int stage) {
    Sprite s("DrillCraneCrack" + std::to_string(stage));
    // Stages 1 to 4 all start from this point, so the dent and the cracks meet.
    const Vector2 hole{0.05f, 0.68f};
    const Color crack = p::GreyDark;
    // Each sprite holds just the marks new at its stage, and they join up only when laid over the
    // earlier ones.
    switch (stage) {
        case 1:  // a dent where the bit went in, with chips
            s.Ellipse(hole, {0.2f, 0.09f}, crack).Outline(kLine * 0.7f);
            s.Ellipse(hole + Vector2{0, -0.02f}, {0.11f, 0.045f}, p::Outline);
            for (float dx : {-0.32f, 0.3f})
                Stone(s, hole + Vector2{dx, 0.04f}, 0.05f, 3, p::GreyLight);
            break;
        case 2:
            s.Stroke(
                {hole + Vector2{-0.1f, -0.05f}, {-0.25f, 0.35f}, {-0.2f, 0.1f}, {-0.45f, -0.1f}},
                0.06f, crack);
            break;
        case 3:
            s.Stroke({hole + Vector2{0.12f, -0.05f}, {0.35f, 0.3f}, {0.3f, 0.0f}, {0.6f, -0.25f}},
                     0.06f, crack);
            // This branch starts at (-0.25, 0.35), a bend in the crack of stage 2.
            s.Stroke({{-0.25f, 0.35f}, {-0.55f, 0.3f}}, 0.045f, crack);
            break;
        case 4:  // the rock splits to its foot
            s.Stroke({hole + Vector2{0, -0.06f}, {0.02f, 0.2f}, {-0.1f, -0.2f}, {0.05f, -0.72f}},
                     0.08f, crack);
            // Likewise it leaves from (0.3, 0), a bend of stage 3.
            s.Stroke({{0.3f, 0.0f}, {0.55f, 0.2f}}, 0.045f, crack);
            break;
        default:  // broken pieces tumble round its foot
            for (int i = 0; i < 6; ++i) {
                // Six stones are spread evenly from -1.3 to 1.3, 0.52 apart, with a small shift
                // from Hash. Those nearer than 0.9 to the middle are then pushed out by 0.45, so
                // before the shift -0.26 becomes -0.71, and the rock's foot stays clear.
                float x = -1.3f + 2.6f * static_cast<float>(i) / 5.f + 0.1f * Hash(i, 60);
                if (std::fabs(x) < 0.9f) x += x < 0 ? -0.45f : 0.45f;
                Stone(s, {x, -0.58f + 0.08f * Hash(i, 61)}, 0.14f + 0.06f * Hash(i, 62), i + 70,
                      i % 2 ? p::Grey : p::GreyLight);
            }
            s.Stroke({{-0.1f, -0.2f}, {-0.5f, -0.45f}}, 0.05f, crack);
            break;
    }
    return s;
}

}  // namespace

void AddDrillCraneSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(CabinSprite());
    out.push_back(BoomSprite());
    out.push_back(MastSprite());
    out.push_back(BitSprite());
    out.push_back(ExhaustSprite("DrillCraneExhaust", 1.25f));
    out.push_back(BeaconSprite("DrillCraneBeacon", p::Orange));
    // The last number, 5, is the one that reaches the switch's default case. A further stage needs
    // its own case as well as a higher limit here.
    for (int stage = 1; stage <= 5; ++stage) out.push_back(CrackSprite(stage));
}

Rig DrillCraneRig() {
    // Drilling and raised share the same Item2 turn and differ in Item1 alone, so going from one
    // to the other moves just that part. Driving sets Item2 and leaves Item1 at its layout angle.
    Rig rig{"DrillCrane",
            PartList(Parts),
            {{"driving", {{"Item2", FoldedItem2}}},
             {"drilling", {{"Item1", DrillItem1}, {"Item2", WorkItem2}}},
             {"raised", {{"Item1", WorkItem1}, {"Item2", WorkItem2}}}},
            {{"DrillTip", "Drill", MastDirection() * BitLength},
             {"RockSpot", "", {3.6f, -0.45f}},  // where the Rock sprite's centre goes
             {"FuelInlet", "MovingParts0", {-0.5f, -0.55f}}},
            {"Wheels0", "Wheels1", "MovingParts0", "Drill"}};
    // The Item1 spots lie on y 0 because the boom is drawn level.
    AddSpots(rig, {{"Chassis", {-1.7f, 0.0f}},
                   {"Chassis", {-0.3f, -0.05f}},
                   {"Chassis", {0.5f, 0.0f}},
                   {"Chassis", {1.75f, 0.05f}},
                   {"Chassis", {0.3f, 0.8f}},
                   {"MovingParts0", {-0.45f, -0.2f}},
                   {"MovingParts0", {0.35f, -0.55f}},
                   {"MovingParts0", {0.0f, 0.6f}},
                   {"Item1", {1.2f, 0.0f}},
                   {"Item1", {2.5f, 0.0f}}});
    return rig;
}

}  // namespace detail

const engine::Sprite& DrillCraneChassis() {
    return Get("DrillCraneChassis");
}
const engine::Sprite& DrillCraneCabin() {
    return Get("DrillCraneCabin");
}
const engine::Sprite& DrillCraneBoom() {
    return Get("DrillCraneBoom");
}
const engine::Sprite& DrillCraneMast() {
    return Get("DrillCraneMast");
}
const engine::Sprite& DrillCraneBit() {
    return Get("DrillCraneBit");
}
const engine::Sprite& DrillCraneExhaust() {
    return Get("DrillCraneExhaust");
}
const engine::Sprite& DrillCraneBeacon() {
    return Get("DrillCraneBeacon");
}
// The name is put together as in CrackSprite, and sprites are made for stages 1 to 5, so stage
// must be in that range.
const engine::Sprite& DrillCraneCrack(int stage) {
    return Get("DrillCraneCrack" + std::to_string(stage));
}

}  // namespace art
