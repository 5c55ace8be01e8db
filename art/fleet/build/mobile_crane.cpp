// The mobile crane: a red carrier, a yellow turret and a telescopic boom with a hook.

#include "art/fleet/build/mobile_crane.h"

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace mobile_crane;

// Draws the six sprites of the mobile crane and assembles its posed rig. A sprite function works
// in the local units of its own part, with the pivot at the origin, and takes shared lengths such
// as kBoomLength and kHinge from the header, so artwork and joints move together. Turret,
// RotationParts0, BoomTip and Hook form a parent chain, in which turning the boom carries whatever
// hangs further along. Parts refers to sprites by name, so a renamed sprite must be changed there,
// in its constructor and in the list at the end.
Sprite ChassisSprite() {
    Sprite s("MobileCraneChassis");
    // The boom rest behind the cab.
    s.RoundedRect({0.78f, 1.32f}, {0.14f, 1.6f}, 0.05f, p::GreyDark).Outline(kLine);
    // The crosspiece tops out at 2.06. At rest the boom's hinge is at 0.95 + 1.3 = 2.25 and its
    // underside here is about 0.23 lower, near 2.02, so the boom appears to lie on the rest.
    s.RoundedRect({0.78f, 2.0f}, {0.4f, 0.12f}, 0.05f, p::GreyDark).Outline(kLine);
    // This is the drawing helper, not the Part called Chassis: the using directive makes the Part
    // visible as if declared in art, so the name in detail::build hides it. The wheel parts are
    // placed from the same kWheelX values.
    Chassis(s, -2.75f, 2.55f, 0.3f, {kWheelX[0], kWheelX[1], kWheelX[2]}, kRedPaint);
    s.RoundedRect({-0.9f, 0.36f}, {3.7f, 0.14f}, 0.05f, p::GreyDark).Outline(kLine);
    // Outrigger boxes with their striped feet tucked in.
    for (float x : {-2.55f, 0.55f}) {
        s.RoundedRect({x, 0.05f}, {0.34f, 0.36f}, 0.05f, p::GreyDark).Outline(kLine);
        // The foot spans -0.11 to 0.01 in height, inside the box's -0.13 to 0.23, which is what
        // makes it look retracted.
        s.RoundedRect({x, -0.05f}, {0.2f, 0.12f}, 0.03f, p::Yellow);
    }
    FuelTank(s, kFuelInlet, 0.62f);
    return s;
}

Sprite TurretSprite() {
    Sprite s("MobileCraneTurret");
    s.RoundedRect({-0.95f, 0.65f}, {0.55f, 0.9f}, 0.08f, p::Grey)
        .Gradient(p::GreyLight, p::GreyDark)
        .Outline(kLine);  // counterweight
    s.RoundedPolygon({{-0.8f, -0.5f}, {0.75f, -0.5f}, {0.75f, 0.7f}, {0.45f, 1.3f}, {-0.8f, 1.3f}},
                     0.14f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.RoundedPolygon({{-0.05f, 0.3f}, {0.6f, 0.3f}, {0.6f, 0.65f}, {0.36f, 1.05f}, {-0.05f, 1.05f}},
                     0.06f, p::Glass)
        .Gradient(p::White, p::Glass)
        .Outline(kLine * 0.7f);
    for (float y : {-0.25f, 0.0f})
        s.RoundedRect({-0.4f, y}, {0.6f, 0.07f}, 0.03f, p::YellowDark);            // engine vents
    // With the turret at 0.95 the ring is centred at 0.4 on the carrier, overlapping the grey deck
    // strip at 0.36 so that no gap shows.
    s.RoundedRect({0, -0.55f}, {1.7f, 0.14f}, 0.06f, p::GreyDark).Outline(kLine);  // slewing ring
    s.Circle(kHinge, 0.16f, p::GreyLight).Outline(kLine);
    return s;
}

Sprite BoomSprite() {
    Sprite s("MobileCraneBoom");
    s.RoundedPolygon({{-0.25f, -0.26f}, {kBoomLength, -0.2f}, {kBoomLength, 0.2f}, {-0.25f, 0.26f}},
                     0.1f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.Stroke({{0.2f, 0.1f}, {kBoomLength - 0.2f, 0.07f}}, 0.05f, p::Shine);
    // Hazard stripes at the mouth of the outer section.
    std::vector<Vector2> band{{kBoomLength - 0.5f, -0.21f},
                              {kBoomLength, -0.2f},
                              {kBoomLength, 0.2f},
                              {kBoomLength - 0.5f, 0.21f}};
    // Stripes lean 0.2 to the right, so the loop starts 0.2 before the band's left edge at 3.6. It
    // runs x = 3.4, 3.62, 3.84 and 4.06: the first leaves a sliver at the upper left, the last is
    // cut off at the mouth, 4.1.
    for (float x = kBoomLength - 0.7f; x < kBoomLength; x += 0.22f) {
        std::vector<Vector2> stripe = ClipToConvex(
            {{x, -0.25f}, {x + 0.1f, -0.25f}, {x + 0.3f, 0.25f}, {x + 0.2f, 0.25f}}, band);
        if (!stripe.empty()) s.Polygon(stripe, p::Outline);
    }
    s.Circle({0, 0}, 0.13f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle({0, 0}, 0.05f, p::GreyDark);
    return s;
}

Sprite BoomTipSprite() {
    Sprite s("MobileCraneBoomTip");
    // The section runs from -0.15 to 3.9 and is slimmer than the boom's 0.4 mouth. It starts at
    // kTipAt inside the boom, so retracted its pulley shows 0.3 past the mouth (0.45 + 3.95 =
    // 4.4); shifted by TipOut, its inner end is at 2.3, still well inside.
    s.RoundedRect({kTipLength / 2 - 0.1f, 0}, {kTipLength + 0.1f, 0.28f}, 0.08f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.RoundedPolygon({{kTipLength - 0.35f, -0.16f},
                      {kTipLength + 0.18f, -0.24f},
                      {kTipLength + 0.18f, 0.16f},
                      {kTipLength - 0.35f, 0.16f}},
                     0.08f, p::YellowDark)
        .Outline(kLine);  // pulley head
    s.Circle({kTipLength, 0}, 0.14f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle({kTipLength, 0}, 0.05f, p::GreyDark);
    return s;
}

Sprite HookSprite() {
    Sprite s("MobileCraneHook");
    s.Stroke({{0, 0}, {0, -kCable}}, 0.05f, p::GreyDark);
    s.RoundedRect({0, -kCable - 0.12f}, {0.34f, 0.3f}, 0.07f, p::Red)
        .Gradient(Shade(p::Red, 0.2f), p::RedDark)
        .Outline(kLine);
    s.Circle({0, -kCable - 0.12f}, 0.05f, p::GreyLight);
    s.Stroke({{0, -kCable - 0.27f}, {0, -kCable - 0.36f}}, 0.06f, p::GreyDark);
    // Sweeping from 170 to 380 degrees passes through 270, so the bowl opens upward. Centre and
    // radius are both 0.1, which puts the lowest point exactly on kGrip, where the HookGrip anchor
    // goes.
    s.Arc(kGrip + Vector2{0, 0.1f}, 0.1f, 170, 380, 0.06f, p::GreyDark).Outline(kLine * 0.5f);
    return s;
}

}  // namespace

void AddMobileCrane(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(Cabin("MobileCraneCabin", kRedPaint, p::Orange));
    out.push_back(TurretSprite());
    out.push_back(BoomSprite());
    out.push_back(BoomTipSprite());
    out.push_back(HookSprite());
}

void AddMobileCraneRigs(std::vector<Rig>& out) {
    // The hook inherits the boom's 38 degrees through BoomTip, so its own turn of -38 brings it
    // back to plumb; the two must change together. TipOut shifts along the boom, not the ground:
    // the pulley is then 6.4 from the hinge. The parts hidden in the last pose are the same four
    // that end the argument list.
    Rig rig =
        PrepRig("MobileCrane", PartsOf(mobile_crane::Parts),
                {{"driving", {}},
                 {"boom up",
                  {{.role = "RotationParts0", .degrees = BoomRaised},
                   {.role = "Hook", .degrees = -BoomRaised}}},
                 {"boom out",
                  {{.role = "RotationParts0", .degrees = BoomRaised},
                   {.role = "BoomTip", .shift = {TipOut, 0}},
                   {.role = "Hook", .degrees = -BoomRaised}}},
                 {"parts off", Hidden({"RotationParts0", "MovingParts1", "Wheels0", "Wheels2"})}},
                "MovingParts0", kFuelInlet,
                Spots({{"MovingParts0", {-2.25f, -0.05f}},
                       {"MovingParts0", {-1.25f, 0.0f}},
                       {"MovingParts0", {0.95f, -0.1f}},
                       {"MovingParts1", {-0.4f, -0.45f}},
                       {"MovingParts1", {0.25f, -0.6f}},
                       {"MovingParts1", {0.5f, 0.45f}},
                       {"Turret", {-0.4f, 0.3f}},
                       {"Turret", {0.3f, -0.2f}},
                       {"RotationParts0", {1.2f, 0.0f}},
                       {"RotationParts0", {2.7f, 0.0f}}}),
                {"RotationParts0", "MovingParts1", "Wheels0", "Wheels2"});
    rig.anchors.push_back({"HookGrip", "Hook", kGrip});
    out.push_back(std::move(rig));
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(MobileCraneChassis)
BUILD_FLEET_SPRITE(MobileCraneCabin)
BUILD_FLEET_SPRITE(MobileCraneTurret)
BUILD_FLEET_SPRITE(MobileCraneBoom)
BUILD_FLEET_SPRITE(MobileCraneBoomTip)
BUILD_FLEET_SPRITE(MobileCraneHook)

}  // namespace art
