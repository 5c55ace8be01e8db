/*
 * Builds the quarry's scenery and the bucket button out of simple shapes and hands them over as
 * named sprites. Each function paints from back to front, so the order of its calls decides what
 * covers what. Scenery is drawn upwards from a ground line at y 0, while the button is centred on
 * its origin. AddLevel1Art collects the finished sprites into the caller's list, and nothing is
 * kept between calls.
 */
#include "art/levels/level1/level1_art.h"

#include "art/builders.h"

namespace art::detail {
namespace {

namespace p = palette;
constexpr float kLine = p::OutlineWidth;

// kStone fills the cliff, kStoneDark its ledges, loose stones and half the pebbles, and
// kStoneLight the lit tops.
const Color kStone = Color::Hex(0xc9b18f);
const Color kStoneDark = Color::Hex(0xa08766);
const Color kStoneLight = Color::Hex(0xe6d3b3);

// The bucket of the lifter, heaped with stones, tipping towards its lip.
Sprite BucketButtonSprite() {
    // The bucket is built upright in its own sprite so that Append can tilt stones, body and teeth
    // together as one.
    Sprite s = RoundButton(level1::BucketButton, p::Orange);
    Sprite icon;
    // Stones come first: the bucket's rim at y 0.1 then hides their lower parts and they look
    // heaped inside.
    for (Vector2 c : {Vector2{-0.28f, 0.2f}, Vector2{0.05f, 0.3f}, Vector2{0.32f, 0.16f},
                      Vector2{-0.1f, 0.05f}})
        icon.Circle(c, 0.2f, p::GreyLight).Outline(kButtonIconLine);
    Icon(icon, {{-0.62f, 0.1f}, {0.62f, 0.1f}, {0.42f, -0.5f}, {-0.46f, -0.5f}}, 0.1f, p::Yellow);
    icon.Stroke({{-0.5f, -0.2f}, {0.48f, -0.2f}}, 0.07f, p::YellowDark);  // the bucket's rib
    // The last tooth ends at 0.25 + 0.16 = 0.41, just within the bucket's bottom corner at 0.42.
    for (float x : {-0.35f, -0.05f, 0.25f})
        Icon(icon, {{x, -0.5f}, {x + 0.16f, -0.5f}, {x + 0.08f, -0.72f}}, 0.03f);  // teeth
    s.Append(icon, {0, 0.02f}, -12);
    return s;
}

// The quarry face behind the site: terraces of sandy rock with darker ledges and a few
// stones lying on the steps.
Sprite CliffSprite() {
    Sprite s(level1::Cliff);
    s.RoundedPolygon({{-6, 0},
                      {-5.6f, 3.2f},
                      {-4.2f, 3.5f},
                      {-3.6f, 4.6f},
                      {-1.2f, 5.0f},
                      {0.2f, 4.2f},
                      {1.6f, 4.5f},
                      {3.1f, 3.6f},
                      {4.6f, 3.8f},
                      {6, 2.6f},
                      {6, 0}},
                     0.4f, kStone)
        .Gradient(kStoneLight, kStone)
        .Outline(kLine);
    // Each row holds the middle x, the y and the width of a ledge; the first runs from -5.6 to
    // -3.0. Keep new rows inside the cliff's outline, as nothing clips them.
    const float ledges[][3] = {{-4.3f, 1.2f, 2.6f},
                               {-1.5f, 2.4f, 4.0f},
                               {2.4f, 1.6f, 3.2f},
                               {-3.4f, 3.6f, 2.4f},
                               {1.2f, 3.4f, 2.0f}};
    for (const auto& l : ledges) {
        s.RoundedRect({l[0], l[1]}, {l[2], 0.22f}, 0.1f, kStoneDark);
        // The light strip lies just above the dark bar and is 0.15 shorter at each end.
        s.RoundedRect({l[0], l[1] + 0.18f}, {l[2] - 0.3f, 0.12f}, 0.06f, kStoneLight);
    }
    for (int i = 0; i < 7; ++i) {
        // Before the Hash offset, the stones stand 1.6 apart from -5.2 to 4.4. Different second
        // arguments keep shift, height and size from following one another.
        const float x = -5.2f + 1.6f * static_cast<float>(i) + Hash(i, 11) * 0.6f;
        s.Circle({x, 0.35f + Hash(i, 12) * 0.3f}, 0.22f + Hash(i, 13) * 0.12f, kStoneDark)
            .Outline(kLine * 0.8f);
    }
    return s;
}

// The site hut: an orange container cabin with a window, a door and a roof lamp.
Sprite HutSprite() {
    Sprite s(level1::Hut);
    s.RoundedRect({0, 1.05f}, {3.4f, 2.1f}, 0.15f, p::Orange)
        .Gradient(Shade(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    // Ribs go on before the window and door, which then cover the stretches behind them.
    for (float x : {-1.2f, -0.4f, 0.4f, 1.2f})
        s.Stroke({{x, 0.2f}, {x, 1.9f}}, 0.05f, Shade(p::OrangeDark, -0.1f));  // ribs
    s.RoundedRect({-0.8f, 1.15f}, {1.2f, 0.8f}, 0.1f, p::Glass).Outline(kLine);
    s.Stroke({{-0.8f, 0.78f}, {-0.8f, 1.52f}}, 0.05f, p::Outline);
    s.RoundedRect({0.9f, 0.75f}, {0.8f, 1.5f}, 0.08f, p::BlueDark).Outline(kLine);
    s.Circle({1.1f, 0.75f}, 0.06f, p::Yellow);
    s.RoundedRect({0, 2.15f}, {3.6f, 0.2f}, 0.08f, p::GreyDark).Outline(kLine);
    s.RoundedRect({1.2f, 2.35f}, {0.3f, 0.25f}, 0.1f, p::Yellow).Outline(kLine);
    return s;
}

Sprite ConeSprite() {
    Sprite s(level1::Cone);
    s.RoundedRect({0, 0.06f}, {0.8f, 0.12f}, 0.05f, p::OrangeDark).Outline(kLine);
    s.RoundedPolygon({{-0.3f, 0.1f}, {0.3f, 0.1f}, {0.08f, 0.8f}, {-0.08f, 0.8f}}, 0.05f, p::Orange)
        .Outline(kLine);
    // The band follows the cone's taper from just inside: the cone's half width is about 0.21 at y
    // 0.38 and 0.17 at 0.52, against the band's 0.2 and 0.15.
    s.Polygon({{-0.2f, 0.38f}, {0.2f, 0.38f}, {0.15f, 0.52f}, {-0.15f, 0.52f}}, p::White);
    return s;
}

// A yellow warning board on a post: a drill bit coming down on a rock.
Sprite SignSprite() {
    Sprite s(level1::Sign);
    s.RoundedRect({0, 0.7f}, {0.16f, 1.4f}, 0.06f, p::GreyDark).Outline(kLine);
    s.RoundedPolygon({{0, 0.95f}, {0.78f, 1.78f}, {0, 2.6f}, {-0.78f, 1.78f}}, 0.12f, p::Yellow)
        .Outline(kLine);
    s.RoundedPolygon({{-0.38f, 1.35f}, {0.38f, 1.35f}, {0.28f, 1.62f}, {-0.22f, 1.66f}}, 0.06f,
                     p::GreyDark);
    s.RoundedRect({0, 2.1f}, {0.2f, 0.22f}, 0.04f, p::Outline);
    // The tip stops at 1.7, leaving a small gap above the rock's top at about 1.64.
    s.Polygon({{-0.08f, 2.0f}, {0.08f, 2.0f}, {0, 1.7f}}, p::Outline);
    return s;
}

Sprite PebblesSprite() {
    Sprite s(level1::Pebbles);
    const Vector2 at[] = {{-0.5f, 0.12f}, {-0.1f, 0.1f}, {0.3f, 0.14f}, {0.62f, 0.09f}};
    // The count must match the positions above. Odd pebbles are grey, even ones sandy.
    for (int i = 0; i < 4; ++i)
        s.Ellipse(at[i], {0.16f + Hash(i, 21) * 0.08f, 0.1f + Hash(i, 22) * 0.05f},
                  i % 2 ? p::Grey : kStoneDark)
            .Outline(kLine * 0.7f);
    return s;
}

}  // namespace

// Appends without clearing, so sprites already in the list stay.
void AddLevel1Art(std::vector<Sprite>& out) {
    out.push_back(BucketButtonSprite());
    out.push_back(CliffSprite());
    out.push_back(HutSprite());
    out.push_back(ConeSprite());
    out.push_back(SignSprite());
    out.push_back(PebblesSprite());
}

}  // namespace art::detail
