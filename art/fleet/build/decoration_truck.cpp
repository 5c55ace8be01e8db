// The decoration truck: a yellow truck with a pink box, bunting, balloons and flowers.

#include "art/fleet/build/decoration_truck.h"

#include <cmath>

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace decoration_truck;

// The one pink behind the box's fill, its gradient and the darker trim along its top, so changing
// it here recolours all three together.
constexpr Color kPink = Lighter(p::Red, 0.5f);
// Picked with i % 6 for the twelve flags, so each colour appears twice. The modulus is written out
// by hand: with fewer entries here the lookup would run past the end.
const Color kFlags[] = {p::Red, p::Yellow, p::Blue, p::Green, p::Orange, p::Purple};

Sprite ChassisSprite() {
    Sprite s("DecorationTruckChassis");
    // The wheel positions come from the same kWheelX that places the Wheel parts in the header,
    // which keeps the chassis and the separate wheels lined up. The same goes for kFuelInlet
    // below, which is also handed to PrepRig.
    Chassis(s, -2.6f, 2.5f, 0.24f, {kWheelX[0], kWheelX[1]}, kYellowPaint);
    FuelTank(s, kFuelInlet, 0.6f);
    return s;
}

Sprite BoxSprite() {
    Sprite s("DecorationTruckBox");
    // The origin is the bottom middle, so the box spans y from 0 to 1.8 and x from -1.725 to
    // 1.725. The Balloons part is placed at kBoxSize.y and relies on the roof being exactly there.
    const float w = kBoxSize.x, h = kBoxSize.y;
    s.RoundedRect({0, h / 2}, {w, h}, 0.18f, kPink)
        .Gradient(Shade(kPink, 0.3f), kPink)
        .Outline(kLine);
    // Bunting: a sagging string of little flags along the top.
    std::vector<Vector2> string;
    // Thirteen points make the twelve spans that carry the flags. They start and end 0.15 in from
    // the sides, at x = -1.575 and 1.575.
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12, x = -w / 2 + 0.15f + (w - 0.3f) * t;
        // Squaring the sine keeps the sag from going negative, which gives two equal swags: no
        // drop at t = 0, 0.5 and 1, the full 0.2 at 0.25 and 0.75. For i = 3 the point is
        // (-0.7875, 1.4), against 1.6 at the ends.
        string.push_back({x, h - 0.2f -
                                 0.2f * std::sin(t * engine::Mathf::PI * 2) *
                                     std::sin(t * engine::Mathf::PI * 2)});
    }
    s.Stroke(string, 0.03f, p::Outline);
    for (int i = 0; i < 12; ++i) {
        Vector2 a = string[static_cast<size_t>(i)], b = string[static_cast<size_t>(i) + 1];
        // The tip is dropped straight down from the middle of the span, not at right angles to it,
        // so flags on the sloping parts of the string still hang vertically.
        Vector2 mid = (a + b) * 0.5f + Vector2{0, -0.26f};
        s.RoundedPolygon({a, b, mid}, 0.02f, kFlags[i % 6]).Outline(kLine * 0.6f);
    }
    // Stars and a big heart on the side.
    for (Vector2 c : {Vector2{-1.2f, 0.55f}, Vector2{0.1f, 0.9f}, Vector2{-0.5f, 0.35f}}) {
        std::vector<Vector2> star;
        // Ten corners, 36 degrees apart from straight up, alternate between radius 0.2 and 0.09 to
        // give five points.
        for (int k = 0; k < 10; ++k) {
            float a = (90.f + 36.f * static_cast<float>(k)) * engine::Mathf::Deg2Rad;
            float r = k % 2 == 0 ? 0.2f : 0.09f;
            star.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
        }
        s.RoundedPolygon(star, 0.02f, p::YellowLight).Outline(kLine * 0.6f);
    }
    Blob heart{{{{-0.7f, 0.95f}, 0.18f}, {{-0.44f, 0.95f}, 0.18f}}};
    heart.Draw(s, p::Red, kLine * 0.7f);
    // Fills in the heart's lower half over the two lobes. Its upper corners match their outer
    // edges: -0.7 - 0.18 = -0.88 and -0.44 + 0.18 = -0.26, so moving a lobe means moving the
    // triangle too.
    s.Polygon({{-0.88f, 0.9f}, {-0.26f, 0.9f}, {-0.57f, 0.52f}}, p::Red);
    s.RoundedRect({0, h - 0.06f}, {w - 0.1f, 0.12f}, 0.06f, Shade(kPink, -0.15f))
        .Outline(kLine * 0.7f);
    return s;
}

// The strings all start at the origin, which the Balloons part puts on the roof, so turning the
// part swings the whole bunch about the knot.
Sprite BalloonsSprite() {
    Sprite s("DecorationTruckBalloons");
    struct Balloon {
        Vector2 at;
        Color color;
    };
    const Balloon balloons[] = {
        {{-0.45f, 1.35f}, p::Red}, {{0.35f, 1.5f}, p::Blue}, {{-0.02f, 1.85f}, p::Yellow}};
    // All strings are drawn before the first balloon, so none crosses in front of one. The middle
    // point is pushed 0.08 sideways to bow the string, and the end is 0.34 below the balloon's
    // centre, at its lower edge.
    for (const Balloon& b : balloons)
        s.Stroke(Smooth({{0, 0}, b.at * 0.5f + Vector2{0.08f, 0}, b.at + Vector2{0, -0.34f}}, 4),
                 0.025f, p::GreyDark);
    for (const Balloon& b : balloons) {
        s.Ellipse(b.at, {0.27f, 0.34f}, b.color)
            .Gradient(Shade(b.color, 0.25f), Shade(b.color, -0.1f))
            .Outline(kLine * 0.8f);
        s.Polygon({b.at + Vector2{-0.06f, -0.4f}, b.at + Vector2{0.06f, -0.4f},
                   b.at + Vector2{0, -0.32f}},
                  b.color)
            .Outline(kLine * 0.5f);
        s.Ellipse(b.at + Vector2{-0.09f, 0.12f}, {0.06f, 0.1f}, p::Shine);
    }
    s.Circle({0, 0}, 0.06f, p::GreyDark);  // the knot on the roof
    return s;
}

Sprite FlowersSprite() {
    Sprite s("DecorationTruckFlowers");
    const Color petals[] = {p::Red, p::Purple, p::Orange, p::Blue};
    for (int i = 0; i < 4; ++i) {
        Vector2 c{-0.45f + 0.3f * static_cast<float>(i), 0.5f + 0.06f * static_cast<float>(i % 2)};
        // The stem starts at 0.2, below the flower box's top edge at 0.26. The box is drawn after
        // the loop and hides the cut end.
        s.Stroke({{c.x, 0.2f}, c}, 0.04f, p::GreenDark);
        Blob flower{{{c + Vector2{0.09f, 0}, 0.08f},
                     {c + Vector2{-0.09f, 0}, 0.08f},
                     {c + Vector2{0, 0.09f}, 0.08f},
                     {c + Vector2{0, -0.09f}, 0.08f}}};
        flower.Draw(s, petals[i], kLine * 0.5f);
        s.Circle(c, 0.06f, p::Yellow);
    }
    s.RoundedRect({0, 0.13f}, {1.2f, 0.26f}, 0.06f, p::Green)
        .Gradient(Shade(p::Green, 0.2f), p::GreenDark)
        .Outline(kLine);
    return s;
}

}  // namespace

// The names given to these sprites are repeated in the header's Parts and in the macro lines at
// the end, so a rename has to be made in all three.
void AddDecorationTruck(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(Cabin("DecorationTruckCabin", kYellowPaint, p::Red));
    out.push_back(BoxSprite());
    out.push_back(BalloonsSprite());
    out.push_back(FlowersSprite());
}

void AddDecorationTruckRigs(std::vector<Rig>& out) {
    // The poses name parts by role, the first string of each Part. Swaying tilts the balloons by 8
    // degrees and stretches the box 5% in height; balloons and flowers are children of
    // ScalingParts0, not of the chassis.
    Rig rig = PrepRig("DecorationTruck", PartsOf(decoration_truck::Parts),
                      {{"driving", {}},
                       {"balloons swaying",
                        {{.role = "RotationParts0", .degrees = -8},
                         {.role = "ScalingParts0", .scale = {1, 1.05f}}}},
                       {"parts off", Hidden({"RotationParts0", "Flowers", "Wheels0", "Wheels1"})}},
                      "MovingParts0", kFuelInlet, BoxTruckSpots(),
                      {"RotationParts0", "Flowers", "Wheels0", "Wheels1"});
    out.push_back(std::move(rig));
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(DecorationTruckChassis)
BUILD_FLEET_SPRITE(DecorationTruckCabin)
BUILD_FLEET_SPRITE(DecorationTruckBox)
BUILD_FLEET_SPRITE(DecorationTruckBalloons)
BUILD_FLEET_SPRITE(DecorationTruckFlowers)

}  // namespace art
