// The level 7 water hand pump: a blue pump with a long handle that goes up and down.

#include "art/fleet/build/hand_pump.h"

#include <cmath>

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace hand_pump;

constexpr Color kWater = SeeThrough(p::BlueLight, 0.85f);

Sprite BodySprite() {
    Sprite s("HandPumpBody");
    // Stone plinth on the ground line.
    s.RoundedRect({0, -1.05f}, {1.5f, 0.34f}, 0.1f, p::Grey)
        .Gradient(p::GreyLight, p::Grey)
        .Outline(kLine);
    for (float x : {-0.4f, 0.3f}) s.Stroke({{x, -0.9f}, {x, -1.2f}}, 0.035f, p::GreyDark);
    // The spout: a curved pipe from the column forward and down to its mouth.
    std::vector<Vector2> spout = Smooth({{0.2f, 0.45f}, {0.6f, 0.5f}, {0.88f, 0.32f}, kSpout}, 5);
    s.Stroke(spout, 0.24f, p::Blue).Outline(kLine);
    s.RoundedRect(kSpout + Vector2{0.0f, 0.02f}, {0.3f, 0.12f}, 0.05f, p::BlueDark)
        .Outline(kLine * 0.8f);
    // The column, wider at the foot, with a band and a cap.
    s.RoundedPolygon({{-0.32f, -0.88f}, {0.32f, -0.88f}, {0.24f, 1.05f}, {-0.24f, 1.05f}}, 0.12f,
                     p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    s.RoundedRect({0, -0.62f}, {0.74f, 0.18f}, 0.08f, p::BlueDark).Outline(kLine);
    s.RoundedRect({0, 0.2f}, {0.56f, 0.12f}, 0.05f, p::BlueDark).Outline(kLine * 0.8f);
    s.Polygon(ArcPoints({0, 1.05f}, 0.3f, 0, 180, 14), p::Blue)
        .Gradient(p::BlueLight, p::Blue)
        .Outline(kLine);
    s.Circle({0, 1.4f}, 0.09f, p::Yellow).Outline(kLine * 0.8f);  // knob on the cap
    Glare(s, {-0.12f, -0.35f}, {-0.08f, 0.85f}, 0.07f);
    // A water drop painted on the column.
    s.Circle({0.02f, -0.2f}, 0.11f, p::BlueLight).Outline(kLine * 0.6f);
    s.Polygon({{-0.08f, -0.15f}, {0.12f, -0.15f}, {0.02f, 0.02f}}, p::BlueLight);
    // The hinge bracket the handle turns on.
    s.RoundedRect(kHinge + Vector2{0, -0.1f}, {0.22f, 0.3f}, 0.06f, p::GreyDark).Outline(kLine);
    return s;
}

Sprite HandleSprite() {
    Sprite s("HandPumpHandle");
    // Lever from the hinge back to the knob, with the short link that works the piston.
    s.Stroke({{0.38f, -0.08f}, {0, 0}}, 0.12f, p::GreyDark).Outline(kLine * 0.8f);
    s.Stroke(Smooth({{0, 0}, {-0.6f, 0.28f}, {-1.1f, 0.62f}, {-1.38f, 0.85f}}, 5), 0.14f,
             p::GreyDark)
        .Outline(kLine);
    s.Circle(kGrip, 0.17f, p::Red).Gradient(Shade(p::Red, 0.25f), p::RedDark).Outline(kLine);
    s.Circle(kGrip + Vector2{-0.05f, 0.06f}, 0.05f, p::Shine);
    s.Circle({0, 0}, 0.1f, p::GreyLight).Outline(kLine * 0.7f);
    s.Circle({0, 0}, 0.035f, p::GreyDark);
    return s;
}

Sprite WaterSprite() {
    Sprite s("HandPumpWater");
    std::vector<Vector2> left, right;
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10, y = -1.05f * t;
        float wave = 0.025f * std::sin(t * 9.f), half = 0.07f + 0.04f * t;
        left.push_back({wave - half, y});
        right.push_back({wave + half, y});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    s.RoundedPolygon(left, 0.04f, kWater).Outline(kLine * 0.6f, p::BlueDark);
    s.Stroke({{-0.02f, -0.1f}, {-0.03f, -0.8f}}, 0.03f, p::Shine);
    for (Vector2 d : {Vector2{-0.25f, -1.05f}, Vector2{0.22f, -1.1f}, Vector2{0.05f, -1.22f}})
        s.Circle(d, 0.06f, kWater).Outline(kLine * 0.5f, p::BlueDark);
    return s;
}

}  // namespace

void AddHandPump(std::vector<Sprite>& out) {
    out.push_back(BodySprite());
    out.push_back(HandleSprite());
    out.push_back(WaterSprite());
}

void AddHandPumpRigs(std::vector<Rig>& out) {
    out.push_back({"HandPump",
                   PartsOf(hand_pump::Parts),
                   {{"handle up", Hidden({"Water"})},
                    {"handle down", {{.role = "HandPump", .degrees = PressedAngle}}}},
                   {{"Spout", "Body", kSpout},
                    {"Grip", "HandPump", kGrip},
                    {"HandleBox", "HandPump", HandleBox.center()}}});
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(HandPumpBody)
BUILD_FLEET_SPRITE(HandPumpHandle)
BUILD_FLEET_SPRITE(HandPumpWater)

}  // namespace art
