// The fuel station: the pump's big push button, the island the pump stands on, the canopy,
// the gauge board with its dial and bar slots, the arrow over a vehicle's fuel inlet and the
// rings of the pump's hose.

#include <cmath>

#include "art/levels/prep/prep_kit.h"

namespace art::prep::detail {

namespace {

using art::detail::Glare;

// DropPoints makes a drop three times its radius tall, so the white one spans y -0.26 to 0.25 and
// sits almost centred on the button. Later shapes cover earlier ones: the grey rim, the red cap,
// the drop, then the shine.
Sprite PumpButtonSprite() {
    Sprite s(PumpButton);
    s.Circle({0, 0}, 0.62f, p::GreyLight).Gradient(p::White, p::Grey).Outline(kLine);
    s.Circle({0, 0.02f}, 0.48f, p::Red).Gradient(Shade(p::Red, 0.25f), p::RedDark).Outline(kLine);
    s.Polygon(DropPoints({0, -0.26f}, 0.17f), p::White).Outline(kLine * 0.6f);
    s.Arc({0, 0.02f}, 0.36f, 110, 160, 0.07f, p::Shine);
    return s;
}

Sprite FuelIslandSprite() {
    Sprite s(FuelIsland);
    // Centred half its height below zero, the slab has its top exactly on the pivot.
    s.RoundedRect({0, -0.3f}, {3.2f, 0.6f}, 0.14f, p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    HazardBand(s, {0, -0.42f}, {2.9f, 0.2f});
    return s;
}

Sprite FuelCanopySprite() {
    Sprite s(FuelCanopy);
    // A post is top - 0.6 tall and centred at half of that, 5.6 and 2.8 here, so its foot stays on
    // the ground line when top changes.
    const float top = 6.2f, w = 7.4f;
    for (float x : {-2.7f, 2.7f}) {
        s.RoundedRect({x, top / 2 - 0.3f}, {0.34f, top - 0.6f}, 0.12f, p::GreyLight)
            .Gradient(p::White, p::Grey)
            .Outline(kLine);
        Glare(s, {x - 0.06f, 0.4f}, {x - 0.06f, top - 1.2f}, 0.05f);
    }
    s.RoundedRect({0, top}, {w, 0.9f}, 0.25f, p::Red)
        .Gradient(Shade(p::Red, 0.2f), p::RedDark)
        .Outline(kLine);
    s.RoundedRect({0, top - 0.26f}, {w - 0.3f, 0.2f}, 0.1f, p::White);
    // Starts at -2.8 and stops before 3.2, which gives five drops: -2.8, -1.5, -0.2, 1.1 and 2.4.
    // A wider roof gets more drops, not wider gaps.
    for (float x = -w / 2 + 0.9f; x < w / 2 - 0.5f; x += 1.3f)
        s.Polygon(DropPoints({x, top - 0.05f}, 0.12f), p::Yellow).Outline(kLine * 0.6f);
    return s;
}

Sprite GaugeBoardSprite() {
    Sprite s(GaugeBoard);
    s.RoundedRect({0, 0}, {3.4f, 3.0f}, 0.35f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine * 1.2f);
    s.RoundedRect({0, 0}, {3.1f, 2.7f}, 0.28f, Color::Hex(0x2f4f8f));
    // The dark column runs from x 0.5 to 1.4 and leaves the board's left side free. A BarSlot,
    // 0.64 wide, fits in it with 0.13 to spare on either side.
    s.RoundedRect({0.95f, 0}, {0.9f, 2.5f}, 0.18f, Color::Hex(0x1f2a44)).Outline(kLine * 0.8f);
    for (float x : {-1.5f, 1.5f})
        for (float y : {-1.3f, 1.3f}) Bolt(s, {x, y}, 0.06f);
    return s;
}

Sprite GaugePostSprite() {
    Sprite s(GaugePost);
    // Reaches from the pivot at y 0 down to -2.8, where the foot plate covers its end.
    s.RoundedRect({0, -1.4f}, {0.3f, 2.8f}, 0.1f, p::Grey)
        .Gradient(p::GreyLight, p::GreyDark)
        .Outline(kLine);
    s.RoundedRect({0, -2.75f}, {0.8f, 0.14f}, 0.06f, p::GreyDark).Outline(kLine);
    return s;
}

// The dial the needle sweeps: empty on the left (the needle at 100 degrees), full on the
// right (at -100); the needle points up at 0.
Sprite FuelDialSprite() {
    Sprite s(FuelDial);
    s.Circle({0, 0}, 1.0f, p::White).Gradient(p::White, p::GreyLight).Outline(kLine * 1.3f);
    // Angles from +x: the needle at rotation r points at 90 + r degrees.
    s.Arc({0, 0}, 0.74f, 150, 190, 0.17f, p::Red);
    // In needle turns red is 100 to 60, yellow 60 to 0 and green 0 to -100. Neighbouring zones
    // share an end angle, so moving one border means changing two arcs.
    s.Arc({0, 0}, 0.74f, 90, 150, 0.17f, p::Yellow);
    s.Arc({0, 0}, 0.74f, -10, 90, 0.17f, p::Green);
    for (float r : {100.f, 30.f, -25.f, -75.f, -100.f}) {
        // Adding 90 turns a needle rotation into an angle from +x: 30 becomes 120 degrees, inside
        // the yellow zone. The marks stop at 0.62, just short of the coloured band, which begins
        // at 0.74 - 0.085 = 0.655.
        float a = (90.f + r) * engine::Mathf::Deg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        s.Stroke({d * 0.5f, d * 0.62f}, 0.06f, p::Outline);
    }
    s.Polygon(DropPoints({0, -0.62f}, 0.12f), p::Green).Outline(kLine * 0.7f);
    return s;
}

Sprite BarSlotSprite() {
    Sprite s(BarSlot);
    s.RoundedRect({0, 0}, {0.64f, 0.27f}, 0.11f, Color::Hex(0x3a4666)).Outline(kLine * 0.6f);
    return s;
}

Sprite InletArrowSprite() {
    Sprite s(InletArrow);
    s.RoundedPolygon({{-0.16f, 0.45f},
                      {0.16f, 0.45f},
                      {0.16f, 0.05f},
                      {0.36f, 0.05f},
                      {0, -0.45f},
                      {-0.36f, 0.05f},
                      {-0.16f, 0.05f}},
                     0.06f, p::Yellow)
        .Gradient(p::YellowLight, p::Orange)
        .Outline(kLine);
    return s;
}

Sprite HoseBeadSprite() {
    Sprite s(HoseBead);
    s.Circle({0, 0}, 0.09f, p::Tyre).Outline(kLine * 0.6f);
    s.Circle({-0.025f, 0.03f}, 0.03f, Color::Hex(0x6b6478));
    return s;
}

Sprite DropSprite() {
    Sprite s(Drop);
    // Spans y -0.15 to 0.21, so the pivot lies inside the drop and not at its tip.
    s.Polygon(DropPoints({0, -0.15f}, 0.12f), p::Green).Outline(kLine * 0.6f);
    s.Circle({-0.04f, -0.05f}, 0.03f, p::Shine);
    return s;
}

}  // namespace

// Adds to what `out` already holds. A new drawing in this file also needs its line here to reach
// the list.
void AddFuelingArt(std::vector<Sprite>& out) {
    out.push_back(PumpButtonSprite());
    out.push_back(FuelIslandSprite());
    out.push_back(FuelCanopySprite());
    out.push_back(GaugeBoardSprite());
    out.push_back(GaugePostSprite());
    out.push_back(FuelDialSprite());
    out.push_back(BarSlotSprite());
    out.push_back(InletArrowSprite());
    out.push_back(HoseBeadSprite());
    out.push_back(DropSprite());
}

}  // namespace art::prep::detail
