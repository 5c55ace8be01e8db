/*
 * Draws the forest scenery, the claw and swing buttons and the drop arrow from basic shapes. Each
 * function returns one named sprite, with later shapes covering earlier ones, and AddLevel2Art
 * appends them all to the caller's list. One function makes both swing buttons, mirrored by the
 * sign of its direction. Scenery rises from a ground line near y 0; the buttons are laid out
 * around their centre.
 */
#include "art/levels/level2/level2_art.h"

#include <cmath>

#include "art/builders.h"

namespace art::detail {
namespace {

namespace p = palette;
constexpr float kLine = p::OutlineWidth;

const Color kBark = Color::Hex(0x9a6a3e);
const Color kBarkDark = Color::Hex(0x7a4f2b);
const Color kWood = Color::Hex(0xf0c58a);

// The claw: two curved fingers closing round a little trunk.
Sprite ClawButtonSprite() {
    Sprite s = RoundButton(level2::ClawButton, p::Green);
    // The trunk's top is at 0.35, exactly where the rod ends. It is painted before the fingers so
    // that they close in front of it.
    s.RoundedRect({0, -0.05f}, {0.22f, 0.8f}, 0.08f, kBark).Outline(kButtonIconLine);
    Icon(s, {{-0.1f, 0.6f}, {0.1f, 0.6f}, {0.1f, 0.35f}, {-0.1f, 0.35f}}, 0.03f);  // rod
    for (float side : {-1.f, 1.f})
        s.Stroke({{0.1f * side, 0.38f},
                  {0.42f * side, 0.22f},
                  {0.46f * side, -0.12f},
                  {0.2f * side, -0.4f}},
                 0.13f, p::White)
            .Outline(kButtonIconLine);
    return s;
}

// A curved arrow: the jib swinging out to one side.
Sprite SwingSprite(const char* name, float dir) {
    Sprite s = RoundButton(name, p::Blue);
    // The two ranges mirror each other about 90 degrees: 40 to 85 for right, 95 to 140 for left.
    // The outer end is therefore the first point on the right and the last on the left.
    std::vector<Vector2> arc =
        ArcPoints({0, -0.45f}, 0.72f, dir > 0 ? 40 : 95, dir > 0 ? 85 : 140, 10);
    s.Stroke(arc, 0.2f, p::White).Outline(kButtonIconLine);
    const Vector2 tip = dir > 0 ? arc.front() : arc.back();
    // The neighbouring point gives the arrow's direction, so the arc needs at least two distinct
    // points; otherwise the division below would be by zero.
    const Vector2 back = dir > 0 ? arc[1] : arc[arc.size() - 2];
    Vector2 d = tip - back;
    d = d / std::sqrt(d.x * d.x + d.y * d.y);
    const Vector2 n{-d.y, d.x};
    // The head reaches 0.28 beyond the arc's end and 0.26 to either side, along the perpendicular
    // n.
    Icon(s, {tip + d * 0.28f, tip + n * 0.26f, tip - n * 0.26f}, 0.05f);
    s.RoundedRect({0, -0.52f}, {0.5f, 0.18f}, 0.08f, p::YellowLight).Outline(kButtonIconLine);
    return s;
}

// The arrow's point is the origin, so placing the sprite puts its tip on the target.
Sprite DropArrowSprite() {
    Sprite s(level2::DropArrow);
    s.RoundedPolygon({{0, 0},
                      {0.75f, 0.75f},
                      {0.3f, 0.75f},
                      {0.3f, 1.6f},
                      {-0.3f, 1.6f},
                      {-0.3f, 0.75f},
                      {-0.75f, 0.75f}},
                     0.12f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine * 1.2f);
    s.RoundedRect({-0.12f, 1.25f}, {0.1f, 0.45f}, 0.05f, p::Shine);
    return s;
}

Sprite PineSprite() {
    Sprite s(level2::Pine);
    s.RoundedRect({0, 0.35f}, {0.32f, 0.7f}, 0.08f, kBarkDark).Outline(kLine);
    // Each row holds base y, half width and height, with 0.45 added to the height when drawn. The
    // lowest tier peaks at 0.6 + 1.3 + 0.45 = 2.35, well above the next base at 1.5, so the tiers
    // overlap.
    const float tiers[][3] = {{0.6f, 1.4f, 1.3f}, {1.5f, 1.1f, 1.1f}, {2.3f, 0.8f, 0.95f}};
    for (const auto& t : tiers)
        s.RoundedPolygon({{-t[1], t[0]}, {t[1], t[0]}, {0, t[0] + t[2] + 0.45f}}, 0.15f,
                         p::GreenDark)
            .Gradient(p::Green, p::GreenDark)
            .Outline(kLine);
    s.Circle({-0.25f, 1.45f}, 0.1f, Shade(p::Green, 0.3f));
    s.Circle({0.3f, 2.25f}, 0.08f, Shade(p::Green, 0.3f));
    return s;
}

Sprite BushSprite() {
    Sprite s(level2::Bush);
    Blob{{{{-0.45f, 0.35f}, 0.4f}, {{0.1f, 0.5f}, 0.5f}, {{0.6f, 0.32f}, 0.36f}}}.Draw(s, p::Green,
                                                                                       kLine);
    for (Vector2 c : {Vector2{-0.4f, 0.45f}, Vector2{0.25f, 0.65f}, Vector2{0.6f, 0.35f}})
        s.Circle(c, 0.08f, p::Red).Outline(kLine * 0.6f);  // berries
    return s;
}

// Logs stacked three, two, one, their cut ends facing out.
Sprite LogsSprite() {
    Sprite s(level2::Logs);
    const float r = 0.3f;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            // Each row is centred: the bottom logs lie at x -0.6, 0 and 0.6, the next at -0.3 and
            // 0.3. Rows rise by 1.7 radii, slightly under the 1.73 of touching circles, so no gaps
            // open.
            const Vector2 c{(static_cast<float>(i) - (2 - row) * 0.5f) * 2 * r,
                            r + static_cast<float>(row) * 1.7f * r};
            s.Circle(c, r, kBark).Outline(kLine);
            s.Circle(c, r * 0.72f, kWood);
            s.Circle(c, r * 0.35f, Shade(kWood, -0.15f));
        }
    return s;
}

Sprite MushroomsSprite() {
    Sprite s(level2::Mushrooms);
    for (float side : {-1.f, 1.f}) {
        // The left mushroom is the taller one, 0.5 against 0.35; each cap is centred on its stem's
        // top.
        const float x = 0.22f * side, h = side > 0 ? 0.35f : 0.5f;
        s.RoundedRect({x, h / 2}, {0.14f, h}, 0.06f, p::Cream).Outline(kLine * 0.7f);
        s.Ellipse({x, h}, {0.26f, 0.17f}, p::Red).Outline(kLine * 0.7f);
        s.Circle({x - 0.08f, h + 0.05f}, 0.04f, p::White);
        s.Circle({x + 0.1f, h + 0.02f}, 0.035f, p::White);
    }
    return s;
}

}  // namespace

// Both swing buttons need opposite signs here, as the name alone does not set the direction.
void AddLevel2Art(std::vector<Sprite>& out) {
    out.push_back(ClawButtonSprite());
    out.push_back(SwingSprite(level2::SwingLeft, -1));
    out.push_back(SwingSprite(level2::SwingRight, 1));
    out.push_back(DropArrowSprite());
    out.push_back(PineSprite());
    out.push_back(BushSprite());
    out.push_back(LogsSprite());
    out.push_back(MushroomsSprite());
}

}  // namespace art::detail
