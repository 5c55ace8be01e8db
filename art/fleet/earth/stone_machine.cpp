// The stone crusher: blue box on steel legs, yellow hopper, red flywheel, a steel chute.

#include "art/fleet/earth/stone_machine.h"

#include <cmath>

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace stone_machine;

// Draws the stone crusher in separate pieces, so that the hopper, rollers and flywheel can move
// against a fixed frame, and sets them out as a rig with an idle and a crushing pose. The frame is
// the largest drawing and holds the conveyor, chute, motor and crusher box. AddStoneMachineSprites
// appends the sprites under the names that the getters look up. The points below are shared: the
// conveyor's upper end also places the rig's `ChuteEnd`, so moving it moves both.
constexpr Vector2 kWindow{-1.6f, 0.12f};
constexpr Vector2 kPulley{0.05f, -0.85f};
constexpr Vector2 kTail{-0.85f, -0.72f}, kHead{3.65f, 2.55f};  // the conveyor's ends

// The conveyor: side frame, belt with chevrons, rollers under it, pulleys at both ends.
void Conveyor(Sprite& s) {
    // `along` is the unit direction up the slope and `up` is that turned 90 degrees to the left.
    // From kTail to kHead is {4.5, 3.27}, so the length is about 5.56 and the slope about 36
    // degrees. The two ends must differ for there to be a direction.
    Vector2 along = (kHead - kTail).normalized(), up{-along.y, along.x};
    float length = (kHead - kTail).magnitude();
    // Each leg reaches from the ground at -1.2 up to the conveyor's centre line. At t 0.3 the line
    // is at y 0.261, giving a leg 1.461 tall centred at -0.47. The belt is drawn later and covers
    // the leg's top.
    for (float t : {0.3f, 0.62f})  // legs
        s.RoundedRect({kTail.x + along.x * length * t, (kTail.y + along.y * length * t - 1.2f) / 2},
                      {0.16f, kTail.y + along.y * length * t + 1.2f}, 0.06f, p::GreyDark)
            .Outline(kLine);
    s.RoundedPolygon({kTail - up * 0.2f, kHead - up * 0.2f, kHead + up * 0.16f, kTail + up * 0.16f},
                     0.08f, p::Tyre)
        .Outline(kLine);
    // The middle point of each chevron lies ahead of its two ends, so they point uphill towards
    // kHead. Stopping 0.2 before the end gives 14 of them, the last at 5.24.
    for (float d = 0.3f; d < length - 0.2f; d += 0.38f) {
        Vector2 c = kTail + along * d + up * 0.02f;
        s.Stroke({c - along * 0.08f + up * 0.1f, c + along * 0.06f, c - along * 0.08f - up * 0.1f},
                 0.05f, p::Yellow);
    }
    s.RoundedPolygon(
         {kTail - up * 0.34f, kHead - up * 0.34f, kHead - up * 0.18f, kTail - up * 0.18f}, 0.05f,
         p::GreyLight)
        .Outline(kLine * 0.8f);  // side frame
    // The rollers sit 0.26 below the centre line, the middle of the side frame's band from 0.18 to
    // 0.34.
    for (float d = 0.5f; d < length; d += 0.8f)
        s.Circle(kTail + along * d - up * 0.26f, 0.05f, p::GreyDark);
    // The pulleys come last so that they cover the square ends of the belt and the side frame.
    for (Vector2 end : {kTail, kHead}) Pin(s, end, 0.2f);
}

// Later shapes cover earlier ones, and the order relies on it: the legs and the chute are drawn
// before the crusher's box, whose bottom edge at -0.555 hides their upper ends. The chute's lower
// end lies over the conveyor's tail.
Sprite FrameSprite() {
    Sprite s("StoneMachineFrame");
    s.Ellipse({0.2f, -1.2f}, {3.6f, 0.15f}, p::Shadow);
    Conveyor(s);
    // Legs under the crusher's box.
    for (float x : {-2.45f, -0.75f}) {
        s.RoundedRect({x, -0.85f}, {0.22f, 0.75f}, 0.06f, p::GreyDark).Outline(kLine);
        s.RoundedRect({x, -1.14f}, {0.5f, 0.12f}, 0.04f, p::GreyDark).Outline(kLine);
    }
    // The chute from the crusher's mouth down onto the conveyor.
    s.RoundedPolygon({{-1.9f, -0.45f}, {-1.3f, -0.45f}, {-0.7f, -0.68f}, {-1.1f, -0.82f}}, 0.05f,
                     p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    // Motor on the ground and the belt up to the flywheel.
    const Vector2 hub = Flywheel.offset;
    // One strand of the drive belt on each side of the line from pulley to hub, 0.15 away from it
    // at the pulley and 0.3 at the hub. The pulley's disc of radius 0.16, drawn afterwards, hides
    // the lower ends. The line follows the flywheel's offset.
    for (float side : {-1.f, 1.f}) {
        Vector2 dir = (hub - kPulley).normalized(), n{-dir.y * side, dir.x * side};
        s.Stroke({kPulley + n * 0.15f, hub + n * 0.3f}, 0.07f, p::Tyre);
    }
    s.RoundedRect({0.15f, -0.82f}, {0.9f, 0.76f}, 0.14f, p::Green)
        .Gradient(Shade(p::Green, 0.25f), p::GreenDark)
        .Outline(kLine);
    for (float y : {-0.98f, -0.84f, -0.7f})
        s.RoundedRect({0.35f, y}, {0.24f, 0.06f}, 0.03f, p::GreenDark);
    s.Circle(kPulley, 0.16f, p::GreyLight).Outline(kLine);
    // The crusher's box with its round window, a big red button and a green light.
    s.RoundedRect({-1.6f, 0.12f}, {2.1f, 1.35f}, 0.2f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    // The window has the same centre as the box, but the box writes that point out itself, so
    // moving kWindow alone would put the window off centre.
    s.Circle(kWindow, 0.55f, Shade(p::GreyDark, -0.3f)).Outline(kLine);
    s.Arc(kWindow, 0.55f, 20, 160, 0.07f, p::GreyLight);
    s.Circle({-2.38f, 0.5f}, 0.12f, p::Red).Outline(kLine * 0.8f);
    s.Circle({-2.38f, 0.2f}, 0.07f, p::Green).Outline(kLine * 0.6f);
    for (float x : {-2.45f, -0.75f})
        for (float y : {-0.4f, 0.64f}) s.Circle({x, y}, 0.05f, p::BlueDark);  // bolts
    return s;
}

Sprite HopperSprite() {
    Sprite s("StoneMachineHopper");
    const float H = 0.75f;
    // The foot's middle is the pivot, so the crushing pose's tilt of 2 degrees moves the ends of
    // the mouth up and down by about 0.05.
    s.RoundedPolygon({{-0.75f, 0}, {0.75f, 0}, {1.45f, H}, {-1.45f, H}}, 0.1f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.RoundedRect({0, H}, {3.1f, 0.18f}, 0.08f, p::YellowDark).Outline(kLine);
    // Each stripe spreads from t * 0.75 at the bottom to t * 1.4 at the top, nearly in proportion
    // to the sides, so the outer ones lean with them.
    for (float t : {-0.5f, 0.f, 0.5f})  // stripes down its face
        s.Stroke({{t * 0.75f, 0.12f}, {t * 1.4f, H - 0.12f}}, 0.07f, Shade(p::Yellow, -0.12f));
    return s;
}

Sprite RollerSprite() {
    Sprite s("StoneMachineRoller");
    std::vector<Vector2> teeth;
    // Twenty points 18 degrees apart, alternating between radius 0.28 and 0.22, make ten teeth.
    // The ring looks the same after each 36 degrees, so it needs the off-centre dot below to tell
    // turns apart.
    for (int i = 0; i < 20; ++i) {
        float a = static_cast<float>(i) * 18.f * engine::Mathf::Deg2Rad;
        float r = i % 2 ? 0.22f : 0.28f;
        teeth.push_back(Vector2{std::cos(a), std::sin(a)} * r);
    }
    s.RoundedPolygon(teeth, 0.02f, p::GreyLight).Gradient(p::White, p::Grey).Outline(kLine * 0.8f);
    s.Circle({0, 0}, 0.1f, p::Orange).Outline(kLine * 0.6f);
    s.Circle({0.05f, 0.05f}, 0.03f, p::GreyDark);  // shows the turn
    return s;
}

Sprite FlywheelSprite() {
    Sprite s("StoneMachineFlywheel");
    s.Circle({0, 0}, 0.62f, p::Red).Gradient(Shade(p::Red, 0.2f), p::RedDark).Outline(kLine);
    s.Circle({0, 0}, 0.48f, Shade(p::RedDark, -0.3f));
    // The spokes reach 0.5, slightly past the dark disc's 0.48, so that they join the red rim
    // without a gap. They repeat every 72 degrees, and the crushing pose's -50 therefore looks
    // different from rest.
    for (int i = 0; i < 5; ++i) {
        float a = static_cast<float>(i) * 72.f * engine::Mathf::Deg2Rad;
        s.Stroke({{0, 0}, Vector2{std::cos(a), std::sin(a)} * 0.5f}, 0.1f, p::Red);
    }
    s.Circle({0, 0}, 0.14f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle({0, 0}, 0.05f, p::GreyDark);
    return s;
}

Sprite GravelSprite() {
    // Crushed stone pouring off the chute's end, landing in a little cloud of dust.
    Sprite s("StoneMachineGravel");
    s.RoundedPolygon({{-0.15f, 0.05f}, {0.2f, 0.05f}, {0.35f, -1.1f}, {-0.3f, -1.1f}}, 0.12f,
                     Shade(p::Grey, 0.2f));
    const Color chips[] = {p::GreyLight, p::GreyDark, p::White};
    for (int i = 0; i < 24; ++i) {
        float y = -0.05f - 1.0f * Hash(i, 110);
        // `y` is negative here, so the spread grows as a chip falls: up to about 0.16 to either
        // side at the top and 0.31 at the bottom, keeping to the widening stream behind.
        float x = (Hash(i, 111) - 0.5f) * (0.3f + 0.3f * -y);
        float r = 0.05f + 0.03f * Hash(i, 112);
        s.Polygon({{x - r, y}, {x + r, y - r * 0.5f}, {x, y + r}}, chips[i % 3]);
    }
    // Drawn last, so the dust hides the stream's flat lower edge at -1.1.
    Blob{{{{-0.3f, -1.1f}, 0.22f}, {{0.05f, -1.15f}, 0.26f}, {{0.35f, -1.08f}, 0.2f}}}.Draw(
        s, Shade(p::GreyLight, 0.3f), kLine * 0.7f);
    return s;
}

}  // namespace

void AddStoneMachineSprites(std::vector<Sprite>& out) {
    out.push_back(FrameSprite());
    out.push_back(HopperSprite());
    out.push_back(RollerSprite());
    out.push_back(FlywheelSprite());
    out.push_back(LoadSprite("StoneMachineStones", Load::Stones, 1.25f, 0.55f, 0.4f, 71));
    out.push_back(GravelSprite());
}

Rig StoneMachineRig() {
    const Vector2 none{0, 0};
    // Idle scales the stones and the gravel to nothing, which hides them without taking them out
    // of the rig. Crushing turns the two rollers in opposite directions. `DropPoint` is 0.45 above
    // the hopper's mouth at 0.75, and `ChuteEnd` comes to {3.75, 2.4}, just beyond the conveyor's
    // upper end.
    return {"StoneMachine",
            PartList(Parts),
            {{"idle", {{"StonesAnimation", 0, {}, none}, {"CrushedStone", 0, {}, none}}},
             {"crushing", {{"Roller0", -30}, {"Roller1", 30}, {"Flywheel", -50}, {"Hopper", 2}}}},
            {{"DropPoint", "Hopper", {0, 1.2f}},  // where a lifter's bucket tips
             {"ChuteEnd", "", kHead + Vector2{0.1f, -0.15f}}}};
}

}  // namespace detail

const engine::Sprite& StoneMachineFrame() {
    return Get("StoneMachineFrame");
}
const engine::Sprite& StoneMachineHopper() {
    return Get("StoneMachineHopper");
}
const engine::Sprite& StoneMachineRoller() {
    return Get("StoneMachineRoller");
}
const engine::Sprite& StoneMachineFlywheel() {
    return Get("StoneMachineFlywheel");
}
const engine::Sprite& StoneMachineStones() {
    return Get("StoneMachineStones");
}
const engine::Sprite& StoneMachineGravel() {
    return Get("StoneMachineGravel");
}

}  // namespace art
