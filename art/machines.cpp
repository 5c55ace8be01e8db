// The machines a child drives: dump truck, wheel loader, and the fuel pump.
// Part positions on the whole machine are in art/layouts.h; numbers here are local to each
// part's pivot.

#include <cmath>

#include "art/art.h"
#include "art/builders.h"
#include "art/layouts.h"

namespace art {
namespace detail {
namespace {

namespace p = palette;
constexpr float kLine = p::OutlineWidth;

// ---- dump truck -----------------------------------------------------------------------------

Sprite DumpTruckChassisSprite() {
    Sprite s("DumpTruckChassis");
    // One height serves both arches, so the front wheel has to sit as high as the rear one in the
    // layout. The wheel offsets are used directly as chassis coordinates, which holds only while
    // they are measured from this part's pivot.
    const float archY = dump_truck::RearWheel.offset.y;
    std::vector<Arch> arches{{dump_truck::RearWheel.offset.x, 0.72f},
                             {dump_truck::FrontWheel.offset.x, 0.72f}};
    // The wells go in first so that the side panel is painted over them. Both calls take the same
    // archY and arches, which keeps the dark wells lined up with the cut-outs.
    WheelWells(s, archY, arches);
    s.RoundedRect({-0.1f, -0.5f}, {4.4f, 0.3f}, 0.1f, p::GreyDark).Outline(kLine);  // frame rail
    s.RoundedPolygon(ArchedSide(-2.5f, 2.5f, -0.42f, 0.22f, archY, arches), 0.08f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {-0.6f, 0.0f, 0.6f})  // rivets between the wheels
        s.Circle({x, -0.1f}, 0.05f, p::YellowDark);
    s.RoundedRect({2.55f, -0.28f}, {0.28f, 0.42f}, 0.08f, p::GreyLight).Outline(kLine);  // bumper
    s.RoundedRect({-2.55f, -0.22f}, {0.2f, 0.36f}, 0.06f, p::GreyLight).Outline(kLine);
    s.RoundedRect({-2.42f, 0.02f}, {0.16f, 0.22f}, 0.05f, p::Red)
        .Outline(kLine * 0.7f);  // tail light
    Headlight(s, {2.38f, 0.02f}, 0.11f);
    return s;
}

Sprite DumpTruckCabinSprite() {
    Sprite s("DumpTruckCabin");
    s.RoundedPolygon({{-0.8f, -0.9f}, {0.8f, -0.9f}, {0.8f, 0.05f}, {0.5f, 0.88f}, {-0.8f, 0.88f}},
                     0.16f, p::Yellow)
        .Gradient(p::YellowLight, p::Yellow)
        .Outline(kLine);
    // Glass, then driver, then glare: later shapes cover earlier ones, so this order puts the
    // driver in the window with the reflection in front.
    s.RoundedPolygon({{-0.58f, 0.02f}, {0.6f, 0.02f}, {0.38f, 0.68f}, {-0.58f, 0.68f}}, 0.08f,
                     p::Glass)
        .Gradient(p::White, p::Glass)
        .Outline(kLine * 0.8f);
    Driver(s, {-0.05f, 0.34f}, 0.95f);
    Glare(s, {0.2f, 0.12f}, {0.38f, 0.55f}, 0.07f);
    s.Stroke({{-0.58f, -0.1f}, {-0.58f, -0.78f}, {0.45f, -0.78f}, {0.45f, -0.1f}}, 0.04f,
             p::YellowDark);  // door seam
    s.RoundedRect({0.25f, -0.3f}, {0.22f, 0.07f}, 0.035f, p::GreyDark);
    s.RoundedRect({-0.35f, 0.98f}, {0.3f, 0.16f}, 0.07f, p::Orange)
        .Outline(kLine * 0.8f);  // beacon
    s.Circle({-0.41f, 1.0f}, 0.035f, p::YellowLight);
    return s;
}

Sprite DumpTruckBodySprite() {
    // Local origin at the hinge: the bottom rear corner of the load bed.
    Sprite s("DumpTruckBody");
    // The origin stays put when the rig turns this part, so tipping lifts the front while the rear
    // corner rests on the hinge. The walls lean outwards: the floor is 3.2 long, the top runs from
    // -0.12 to 3.35.
    s.RoundedPolygon({{0, 0}, {3.2f, 0}, {3.35f, 1.45f}, {-0.12f, 1.45f}}, 0.12f, p::Red)
        .Gradient(Shade(p::Red, 0.12f), p::RedDark)
        .Outline(kLine);
    for (float x : {0.8f, 1.6f, 2.4f})
        s.RoundedRect({x, 0.7f}, {0.16f, 1.1f}, 0.08f, Shade(p::Red, -0.12f));
    // Centred at 1.6 and 3.6 wide, the rim spans -0.2 to 3.4 and so overhangs both top corners.
    s.RoundedRect({1.6f, 1.42f}, {3.6f, 0.22f}, 0.1f, p::RedDark).Outline(kLine);  // top rim
    Glare(s, {0.3f, 1.15f}, {0.55f, 1.15f}, 0.08f);
    s.Circle({0.1f, 0.05f}, 0.13f, p::GreyLight).Outline(kLine);  // the hinge
    s.Circle({0.1f, 0.05f}, 0.04f, p::GreyDark);
    return s;
}

// ---- wheel loader ---------------------------------------------------------------------------

Sprite WheelLoaderBodySprite() {
    Sprite s("WheelLoaderBody");
    const float archY = wheel_loader::RearWheel.offset.y;
    std::vector<Arch> arches{{wheel_loader::RearWheel.offset.x, 0.88f},
                             {wheel_loader::FrontWheel.offset.x, 0.88f}};
    // As on the dump truck, the wells and the chassis side drawn further down share the same
    // arches, and the cabin and hood come between them so that the chassis covers their lower
    // edges.
    WheelWells(s, archY, arches);
    // Cabin with a roll cage.
    s.RoundedPolygon({{-0.7f, 0.35f}, {0.75f, 0.35f}, {0.75f, 1.3f}, {0.5f, 2.05f}, {-0.7f, 2.05f}},
                     0.14f, p::Yellow)
        .Gradient(p::YellowLight, p::Yellow)
        .Outline(kLine);
    s.RoundedPolygon(
         {{-0.5f, 1.05f}, {0.55f, 1.05f}, {0.55f, 1.3f}, {0.35f, 1.85f}, {-0.5f, 1.85f}}, 0.08f,
         p::Glass)
        .Gradient(p::White, p::Glass)
        .Outline(kLine * 0.8f);
    Driver(s, {0.0f, 1.4f}, 1.0f);
    Glare(s, {0.3f, 1.15f}, {0.42f, 1.5f}, 0.06f);
    s.RoundedRect({-0.05f, 2.1f}, {1.6f, 0.14f}, 0.07f, p::GreyDark).Outline(kLine);  // roof
    // Engine hood at the back with a grille and an exhaust.
    s.RoundedRect({-2.0f, 1.55f}, {0.14f, 0.7f}, 0.07f, p::GreyLight).Outline(kLine);
    // The hood's top at 1.2 is exactly where the exhaust pipe ends (1.55 less half of 0.7), so the
    // pipe seems to rise out of it.
    s.RoundedPolygon({{-2.35f, 0.3f}, {-0.6f, 0.3f}, {-0.6f, 1.2f}, {-2.2f, 1.2f}, {-2.35f, 0.95f}},
                     0.14f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {-1.9f, -1.6f, -1.3f, -1.0f})
        s.RoundedRect({x, 0.75f}, {0.1f, 0.5f}, 0.05f, p::YellowDark);
    // Chassis.
    s.RoundedPolygon(ArchedSide(-2.45f, 1.95f, -0.3f, 0.45f, archY, arches), 0.1f, p::Yellow)
        .Gradient(p::Yellow, p::YellowDark)
        .Outline(kLine);
    s.RoundedRect({-2.5f, 0.0f}, {0.3f, 0.5f}, 0.1f, p::GreyDark).Outline(kLine);  // counterweight
    s.RoundedRect({-2.35f, 0.5f}, {0.12f, 0.18f}, 0.04f, p::Red).Outline(kLine * 0.7f);
    Headlight(s, {0.65f, 0.95f}, 0.1f);
    // The cap takes its place from the layout, so it stays under the arm's hinge if the arm is
    // moved there.
    s.Circle(wheel_loader::Arm.offset, 0.18f, p::GreyLight).Outline(kLine);  // arm pivot
    s.Circle(wheel_loader::Arm.offset, 0.06f, p::GreyDark);
    return s;
}

Sprite WheelLoaderArmSprite() {
    Sprite s("WheelLoaderArm");
    // The bucket's offset is in the arm's own units, so it marks the hinge at the arm's far end.
    // Moving the bucket in the layout stretches that end along with it, while the bend near x 1.3
    // stays fixed.
    Vector2 tip = wheel_loader::Bucket.offset;
    s.RoundedPolygon({{-0.2f, -0.2f},
                      {-0.2f, 0.2f},
                      {1.3f, 0.3f},
                      {tip.x + 0.2f, tip.y + 0.12f},
                      {tip.x + 0.2f, tip.y - 0.2f},
                      {1.25f, -0.02f}},
                     0.14f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.Stroke({{0.25f, -0.05f}, {1.25f, 0.1f}}, 0.07f, p::YellowDark);
    s.Circle({1.3f, 0.12f}, 0.09f, p::GreyLight).Outline(kLine * 0.7f);
    s.Circle(tip, 0.13f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle(tip, 0.05f, p::GreyDark);
    return s;
}

Sprite WheelLoaderBucketSprite() {
    // Local origin at the hinge on the arm tip; the bucket opens forward and up.
    Sprite s("WheelLoaderBucket");
    std::vector<Vector2> side{{0.3f, 0.25f},  {-0.15f, 0.2f}, {-0.32f, -0.25f}, {-0.25f, -0.75f},
                              {0.05f, -1.0f}, {1.2f, -1.0f},  {1.45f, -0.85f}};
    // Drawn before the shell so that the shell hides their roots. The teeth start at x 0.75, 1.0
    // and 1.25 and are 0.24 long, so they nearly touch and the last one ends at 1.49, just past
    // the bucket's lip at 1.45.
    for (int i = 0; i < 3; ++i) {  // teeth on the cutting edge
        float x = 0.75f + 0.25f * static_cast<float>(i);
        s.RoundedPolygon({{x, -0.95f}, {x + 0.24f, -1.0f}, {x + 0.18f, -1.12f}}, 0.03f,
                         p::GreyLight)
            .Outline(kLine * 0.8f);
    }
    s.RoundedPolygon(side, 0.1f, p::Grey).Gradient(p::GreyLight, p::Grey).Outline(kLine);
    s.Polygon({{0.25f, 0.05f},
               {-0.05f, 0.02f},
               {-0.15f, -0.3f},
               {-0.08f, -0.7f},
               {0.12f, -0.85f},
               {1.15f, -0.85f}},
              p::GreyDark);  // the inside of the scoop
    // The mouth's edge joins the first and last points of side; change those points and this line
    // has to follow.
    s.Stroke({{0.3f, 0.25f}, {1.45f, -0.85f}}, 0.08f, p::GreyDark);
    s.Circle({0, 0}, 0.13f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle({0, 0}, 0.05f, p::GreyDark);
    return s;
}

// ---- fuel pump ------------------------------------------------------------------------------

// A drop: round at the bottom, its sides running straight and tangent up to the tip.
std::vector<Vector2> DropShape(Vector2 c, float r) {
    constexpr float kTipHeight = 1.9f;  // in radii above the centre
    // A tangent from a point d radii above the centre touches the circle acos(1/d) away from the
    // vertical. For 1.9 that is about 58 degrees, so the arc runs from 148 round the bottom to
    // 392, and closing the polygon through the tip gives straight sides with no kink. The height
    // must stay above 1, since below that acos has no result.
    float spread = std::acos(1 / kTipHeight) * engine::Mathf::Rad2Deg;
    std::vector<Vector2> pts = ArcPoints(c, r, 90 + spread, 450 - spread, 20);
    pts.push_back(c + Vector2{0, r * kTipHeight});
    return pts;
}

Sprite FuelPumpBodySprite() {
    Sprite s("FuelPumpBody");
    s.RoundedRect({0, -1.62f}, {2.0f, 0.32f}, 0.12f, p::GreyDark).Outline(kLine);  // plinth
    s.RoundedRect({0, 0}, {1.55f, 3.1f}, 0.3f, p::Red)
        .Gradient(Shade(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    s.RoundedRect({0, 1.52f}, {1.8f, 0.42f}, 0.18f, p::White)
        .Gradient(p::White, p::GreyLight)
        .Outline(kLine);
    s.RoundedRect({0, 1.52f}, {1.2f, 0.12f}, 0.06f, p::Yellow);
    // Display with three glowing bars (how much fuel has gone in).
    s.RoundedRect({0, 0.72f}, {1.1f, 0.72f}, 0.12f, Color::Hex(0x3a3348)).Outline(kLine);
    // Bars 0.2 wide at x -0.3, 0 and 0.3, leaving gaps of 0.1 between them. They are part of the
    // drawing, so they do not change by themselves as fuel flows.
    for (int i = 0; i < 3; ++i)
        s.RoundedRect({-0.3f + 0.3f * static_cast<float>(i), 0.72f}, {0.2f, 0.4f}, 0.06f,
                      i == 0   ? p::Green
                      : i == 1 ? p::Yellow
                               : p::Orange);
    // With radius 0.3 the tip stands 0.57 above the centre, at y 0.02, which keeps the drop clear
    // of the display's lower edge at 0.36.
    s.Polygon(DropShape({0, -0.55f}, 0.3f), p::Green)
        .Gradient(Shade(p::Green, 0.3f), p::GreenDark)
        .Outline(kLine);
    s.Circle({-0.1f, -0.6f}, 0.08f, p::Shine);
    // Holster on the left, where the nozzle rests.
    s.RoundedRect({-0.8f, 0.2f}, {0.3f, 0.45f}, 0.1f, p::GreyLight).Outline(kLine);
    Glare(s, {0.55f, 1.0f}, {0.55f, -0.9f}, 0.08f);
    return s;
}

// Shared by the drawing of the spout and by NozzleTip, so the rig's anchor moves with the picture
// when the spout is reshaped.
constexpr Vector2 kNozzleSpoutEnd{-0.98f, -0.34f};

Sprite FuelPumpNozzleSprite() {
    Sprite s("FuelPumpNozzle");
    // The spout is laid down first so that the grip covers the end where they join.
    s.Stroke({{-0.25f, 0.12f}, {-0.72f, 0.08f}, kNozzleSpoutEnd}, 0.14f, p::GreyLight)
        .Outline(kLine);                                                                // spout
    s.Arc({0.05f, -0.08f}, 0.22f, 190, 350, 0.07f, p::GreyDark).Outline(kLine * 0.7f);  // guard
    s.RoundedPolygon({{-0.38f, -0.05f}, {0.38f, -0.1f}, {0.42f, 0.28f}, {-0.35f, 0.32f}}, 0.12f,
                     p::Tyre)
        .Outline(kLine);
    s.RoundedRect({0.0f, 0.16f}, {0.5f, 0.08f}, 0.04f, Color::Hex(0x5c5667));
    s.RoundedRect({0.42f, 0.1f}, {0.2f, 0.3f}, 0.06f, p::Red).Outline(kLine);  // hose collar
    return s;
}

Sprite FuelPumpHoseSprite() {
    // Local origin is the hose object's place on the pump (art::fuel_pump::Hose); the points
    // below run from the pump's side to the back of the resting nozzle.
    Sprite s("FuelPumpHose");
    Vector2 o = fuel_pump::Hose.offset;
    // This lands at the outer edge of the hose collar, which reaches x 0.52 in the nozzle's own
    // units. It assumes the nozzle rests unturned, because only its offset is added.
    Vector2 nozzleBack = fuel_pump::Nozzle.offset + Vector2{0.5f, 0.1f};
    std::vector<Vector2> pumpPath{{-0.75f, -1.1f}, {-1.3f, -1.35f}, {-1.85f, -1.0f},
                                  {-1.95f, -0.2f}, {-1.55f, 0.55f}, {-0.95f, 0.72f},
                                  nozzleBack};
    // The points were written in the pump's units; taking away the hose's own offset makes them
    // local, and the rig adds that offset back when it places the part.
    for (Vector2& q : pumpPath) q -= o;
    s.Stroke(Smooth(pumpPath, 6), 0.16f, p::Tyre).Outline(kLine);
    return s;
}

Sprite FuelGaugeSprite() {
    Sprite s("FuelGauge");
    s.Circle({0, 0}, 1.0f, p::White).Gradient(p::White, p::GreyLight).Outline(kLine * 1.3f);
    // The scale covers 120 degrees, from 150 at the left to 30 at the right, in three equal bands
    // of 40 with red at the low end.
    s.Arc({0, 0}, 0.72f, 150, 110, 0.16f, p::Red);
    s.Arc({0, 0}, 0.72f, 110, 70, 0.16f, p::Yellow);
    s.Arc({0, 0}, 0.72f, 70, 30, 0.16f, p::Green);
    for (int i = 0; i <= 6; ++i) {
        // Seven ticks, 20 degrees apart: i = 0 gives 150, i = 3 gives 90 (straight up) and i = 6
        // gives 30. Every second tick falls on an end of a colour band.
        float a = (150.f - 20.f * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        s.Stroke({d * 0.5f, d * 0.6f}, 0.05f, p::Outline);
    }
    s.Polygon(DropShape({0, -0.5f}, 0.13f), p::Green).Outline(kLine * 0.7f);
    return s;
}

Sprite GaugeNeedleSprite() {
    Sprite s("GaugeNeedle");
    // Drawn pointing straight up from the hub, which is the middle of the gauge's scale. Positive
    // turns run anticlockwise, so +60 degrees points at the red end and -60 at the green end.
    s.RoundedPolygon({{-0.07f, 0}, {0.07f, 0}, {0.015f, 0.8f}, {-0.015f, 0.8f}}, 0.02f, p::Red)
        .Outline(kLine * 0.7f);
    s.Circle({0, 0}, 0.12f, p::GreyDark).Outline(kLine * 0.7f);
    return s;
}

Sprite MeterBarSprite() {
    Sprite s("MeterBar");
    s.RoundedRect({0, 0}, {0.6f, 0.24f}, 0.1f, p::Green)
        .Gradient(Shade(p::Green, 0.3f), p::GreenDark)
        .Outline(kLine * 0.7f);
    s.RoundedRect({0, 0.05f}, {0.42f, 0.05f}, 0.025f, p::Shine);
    return s;
}

Sprite BubbleSprite() {
    Sprite s("Bubble");
    // Radius 0.5 makes the bubble one unit across before its outline, so a uniform scale equals
    // its diameter. The fill is partly transparent and lets the scene show through.
    s.Circle({0, 0}, 0.5f, Color::Hex(0xbfeaff, 0.55f)).Outline(0.04f, p::BlueLight);
    s.Arc({0, 0}, 0.36f, 100, 160, 0.07f, Color::Hex(0xffffff, 0.9f));
    s.Circle({0.2f, -0.2f}, 0.05f, Color::Hex(0xffffff, 0.8f));
    return s;
}

}  // namespace

// Runs while the library is being built, so sprites are made directly here and not fetched by
// name. The order of the pushes is the order in which AllNames lists them.
void AddMachines(std::vector<Sprite>& out) {
    out.push_back(DumpTruckChassisSprite());
    out.push_back(DumpTruckCabinSprite());
    out.push_back(DumpTruckBodySprite());
    out.push_back(WheelSprite("Wheel", 0.6f, false));
    out.push_back(WheelLoaderBodySprite());
    out.push_back(WheelLoaderArmSprite());
    out.push_back(WheelLoaderBucketSprite());
    out.push_back(WheelSprite("LoaderWheel", 0.75f, true));
    out.push_back(FuelPumpBodySprite());
    out.push_back(FuelPumpNozzleSprite());
    out.push_back(FuelPumpHoseSprite());
    out.push_back(FuelGaugeSprite());
    out.push_back(GaugeNeedleSprite());
    out.push_back(MeterBarSprite());
    out.push_back(BubbleSprite());
}

}  // namespace detail

// In the nozzle's own units, a little beyond the spout's end along its downward slant: (-1.02,
// -0.38).
engine::Vector2 NozzleTip() {
    return detail::kNozzleSpoutEnd + engine::Vector2{-0.04f, -0.04f};
}

}  // namespace art

namespace art::detail {

void AddClassicRigs(std::vector<Rig>& out) {
    // Copies a layout's fixed array of parts into the vector a Rig holds, whatever the array's
    // length.
    auto parts = [](const auto& array) { return std::vector<Part>(array.begin(), array.end()); };
    // Parts that a pose does not mention stay at rest, so the empty "driving" pose is the plain
    // machine. Role names must match those in the layout: a pose entry with an unknown role is
    // silently ignored.
    out.push_back({"DumpTruck",
                   parts(dump_truck::Parts),
                   {{"driving", {}}, {"tipping", {{"Body", dump_truck::TippedAngle}}}},
                   {}});
    // Turns add up from parent to child, so with the bucket riding on the arm, -ArmDown cancels
    // the arm's turn and keeps the bucket level while scooping. When lifting, the 35 degrees come
    // on top of ArmUp.
    out.push_back(
        {"WheelLoader",
         parts(wheel_loader::Parts),
         {{"scooping", {{"Arm", wheel_loader::ArmDown}, {"Bucket", -wheel_loader::ArmDown}}},
          {"lifting", {{"Arm", wheel_loader::ArmUp}, {"Bucket", 35}}}},
         {}});
    // No poses, so this rig is shown at rest only. The anchor names the nozzle as its part, which
    // makes AnchorOnMachine carry the point along with the nozzle's place and turn.
    out.push_back(
        {"FuelPump", parts(fuel_pump::Parts), {}, {{"NozzleTip", "Nozzle", NozzleTip()}}});
}

}  // namespace art::detail
