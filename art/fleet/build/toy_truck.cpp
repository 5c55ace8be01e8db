// The loading bar's toy truck: a round little red tipper with a yellow body and a flag.

#include "art/fleet/build/toy_truck.h"

#include <cmath>

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace toy_truck;

// Draws the toy truck in three pieces and describes how they move. AddToyTruck hands over the
// finished sprites, and AddToyTruckRigs adds a rig that joins them through the table
// toy_truck::Parts. The link between the two is by text: the name each builder gives its sprite is
// the one the table carries, and the roles in the poses are the table's roles.
Sprite BodySprite() {
    Sprite s("ToyTruckBody");
    // Tipper body at the back.
    s.RoundedPolygon({{-1.2f, -0.35f}, {0.05f, -0.35f}, {0.12f, 0.42f}, {-1.25f, 0.42f}}, 0.16f,
                     p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.RoundedRect({-0.55f, 0.4f}, {1.45f, 0.14f}, 0.07f, p::YellowDark).Outline(kLine);
    // The chassis with round arches over the two wheels.
    std::vector<Arch> arches{{Wheel0.offset.x, kWheelRadius + 0.1f},
                             {Wheel1.offset.x, kWheelRadius + 0.1f}};
    // The arch radius is 0.36 + 0.1 = 0.46, a gap of 0.1 round the tyre. The wells and the chassis
    // side take the same list, so the dark hollows and the cut-outs stay in line when a wheel
    // moves.
    WheelWells(s, kAxleY, arches);
    s.RoundedPolygon(ArchedSide(-1.2f, 1.2f, -0.95f, -0.35f, kAxleY, arches), 0.12f, p::Red)
        .Gradient(Shade(p::Red, 0.2f), p::RedDark)
        .Outline(kLine);
    // A round cab with a big window and the driver.
    s.RoundedPolygon({{0.1f, -0.4f}, {1.15f, -0.4f}, {1.15f, 0.1f}, {0.8f, 0.62f}, {0.1f, 0.62f}},
                     0.25f, p::Red)
        .Gradient(Shade(p::Red, 0.25f), p::Red)
        .Outline(kLine);
    s.RoundedPolygon(
         {{0.28f, -0.05f}, {0.98f, -0.05f}, {0.98f, 0.1f}, {0.72f, 0.46f}, {0.28f, 0.46f}}, 0.1f,
         p::Glass)
        .Gradient(p::White, p::Glass)
        .Outline(kLine * 0.8f);
    Driver(s, {0.55f, 0.12f}, 0.65f);
    Glare(s, {0.82f, 0.0f}, {0.9f, 0.15f}, 0.05f);
    Headlight(s, {1.12f, -0.55f}, 0.09f);
    s.RoundedRect({-1.22f, -0.55f}, {0.12f, 0.16f}, 0.04f, p::Orange).Outline(kLine * 0.6f);
    return s;
}

Sprite FlagSprite() {
    Sprite s("ToyTruckFlag");
    s.Stroke({{0, 0}, {0, 0.7f}}, 0.05f, p::GreyDark).Outline(kLine * 0.5f);
    s.RoundedPolygon({{0.02f, 0.72f}, {0.45f, 0.6f}, {0.02f, 0.44f}}, 0.03f, p::Green)
        .Gradient(Shade(p::Green, 0.2f), p::GreenDark)
        .Outline(kLine * 0.7f);
    s.Circle({0, 0.74f}, 0.05f, p::Yellow).Outline(kLine * 0.5f);
    return s;
}

Sprite WheelSprite() {
    Sprite s("ToyTruckWheel");
    const float r = kWheelRadius;
    s.Circle({0, 0}, r, p::Tyre).Outline(kLine);
    s.Circle({0, 0}, r * 0.62f, p::GreyLight).Gradient(p::White, p::Grey).Outline(kLine * 0.7f);
    std::vector<Vector2> star;
    for (int k = 0; k < 10; ++k) {
        // Ten points 36 degrees apart, starting straight up, alternate between 0.18 and about 0.08
        // from the centre, which makes a five-pointed star. It stays inside the hub disc of radius
        // 0.22.
        float a = (90.f + 36.f * static_cast<float>(k)) * engine::Mathf::Deg2Rad;
        float reach = k % 2 == 0 ? r * 0.5f : r * 0.22f;
        star.push_back(Vector2{std::cos(a), std::sin(a)} * reach);
    }
    s.RoundedPolygon(star, 0.01f, p::Yellow).Outline(kLine * 0.5f);
    return s;
}

}  // namespace

void AddToyTruck(std::vector<Sprite>& out) {
    out.push_back(BodySprite());
    out.push_back(FlagSprite());
    out.push_back(WheelSprite());
}

void AddToyTruckRigs(std::vector<Rig>& out) {
    // The flag is a child of MovingParts0, so it rises 0.08 with the body and leans 4 degrees
    // about its pole's foot. The wheels have no parent and stay on the ground; with equal radii
    // they share one angle.
    out.push_back({"ToyTruck",
                   PartsOf(toy_truck::Parts),
                   {{"idle", {}},
                    {"driving",
                     {{.role = "Wheels0", .degrees = -100},
                      {.role = "Wheels1", .degrees = -100},
                      {.role = "MovingParts0", .shift = {0, 0.08f}},
                      {.role = "RotationParts0", .degrees = 4}}}},
                   {}});
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(ToyTruckBody)
BUILD_FLEET_SPRITE(ToyTruckFlag)
BUILD_FLEET_SPRITE(ToyTruckWheel)

}  // namespace art
