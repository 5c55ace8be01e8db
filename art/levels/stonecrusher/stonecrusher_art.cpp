/*
 * Draws the stone crusher level's own art: a round button with a tipping dumper body, a gravel
 * heap and a roadside sign. Each builder returns a finished sprite, and AddStoneCrusherArt appends
 * them to the shared list. The button is put together from nested sprites, so groups of shapes can
 * be turned and moved as one.
 */
#include "art/levels/stonecrusher/stonecrusher_art.h"

#include <cmath>

#include "art/builders.h"

namespace art::detail {
namespace {

namespace p = palette;
constexpr float kLine = p::OutlineWidth;

const Color kGravel = Color::Hex(0xb9b2a6);
const Color kGravelDark = Color::Hex(0x8e877c);
const Color kGravelLight = Color::Hex(0xdcd6cb);

// The dumper's body tipped back, its stones falling to a heap.
Sprite DropButtonSprite() {
    Sprite s = RoundButton(stonecrusher::DropButton, p::Blue);
    // Drawn level about its own origin, so that Append can tip the box and its stripe together by
    // 28 degrees. This lowers the left end, where the stones lie.
    Sprite body;
    Icon(body, {{-0.5f, 0}, {0.5f, 0}, {0.62f, 0.45f}, {-0.58f, 0.45f}}, 0.08f, p::Yellow);
    body.Stroke({{-0.5f, 0.2f}, {0.5f, 0.2f}}, 0.06f, p::YellowDark);
    Sprite icon;
    icon.Append(body, {0.12f, 0.05f}, 28);
    for (Vector2 c : {Vector2{-0.52f, -0.22f}, Vector2{-0.66f, -0.5f}, Vector2{-0.38f, -0.55f},
                      Vector2{-0.52f, -0.72f}, Vector2{-0.24f, -0.72f}})
        icon.Circle(c, 0.12f, p::GreyLight).Outline(kButtonIconLine);
    icon.Stroke({{-0.85f, -0.86f}, {0.7f, -0.86f}}, 0.08f, p::White);
    // The icon's shapes sit left of and below its origin; this shift brings them back towards the
    // button's middle.
    s.Append(icon, {0.1f, 0.12f});
    return s;
}

// A long heap of crushed stone with a gravelly top.
Sprite StockpileSprite() {
    Sprite s(stonecrusher::Stockpile);
    std::vector<Vector2> top{{-3, 0}};
    for (Vector2 q :
         Smooth({{-3, 0}, {-1.6f, 1.7f}, {-0.4f, 2.9f}, {0.6f, 3.0f}, {1.8f, 1.8f}, {3, 0}}))
        top.push_back(q);
    // The outline begins and ends at y 0, so the closing edge is the flat ground line.
    s.Polygon(top, kGravel).Gradient(kGravelLight, kGravelDark).Outline(kLine);
    for (int i = 0; i < 26; ++i) {
        const float x = -2.4f + 4.8f * Hash(i, 51);
        // The greatest height falls from 2.8 in the middle to about 0.63 at x 2.4, following the
        // slopes.
        const float h = 2.8f * (1 - std::abs(x) / 3.1f) * Hash(i, 52);
        s.Ellipse({x, 0.15f + h}, {0.09f, 0.06f}, i % 3 ? kGravelDark : kGravelLight);
    }
    return s;
}

// A yellow board on a post: stones going into a crusher and gravel coming out.
Sprite SignSprite() {
    Sprite s(stonecrusher::Sign);
    s.RoundedRect({0, 0.7f}, {0.16f, 1.4f}, 0.06f, p::GreyDark).Outline(kLine);
    // The board's lower edge is at 1.25, so it covers the top of the post, which ends at 1.4.
    s.RoundedRect({0, 1.8f}, {1.5f, 1.1f}, 0.14f, p::Yellow).Outline(kLine);
    s.RoundedPolygon({{-0.45f, 2.05f}, {0.05f, 2.05f}, {-0.05f, 1.6f}, {-0.35f, 1.6f}}, 0.05f,
                     p::GreyDark);
    for (Vector2 c : {Vector2{-0.3f, 2.2f}, Vector2{-0.12f, 2.24f}})
        s.Circle(c, 0.09f, p::Grey).Outline(kLine * 0.6f);
    s.Stroke({{0.05f, 1.7f}, {0.5f, 1.95f}}, 0.08f, p::GreyDark);
    // Half the radius of the stones above the hopper, these bits show that the rock has been
    // crushed.
    for (Vector2 c : {Vector2{0.48f, 1.75f}, Vector2{0.56f, 1.55f}, Vector2{0.42f, 1.5f}})
        s.Circle(c, 0.045f, p::Outline);
    return s;
}

}  // namespace

void AddStoneCrusherArt(std::vector<Sprite>& out) {
    out.push_back(DropButtonSprite());
    out.push_back(StockpileSprite());
    out.push_back(SignSprite());
}

}  // namespace art::detail
