/*
 * Adds small scenery pieces to a sprite the caller owns, in that sprite's own coordinates. Nothing
 * is kept between calls, so the pieces can be combined freely, but shapes added later lie over
 * earlier ones: callers choose what covers what by the order of their calls, and the steps inside
 * each function depend on order too. Some details have fixed sizes and others scale with the
 * piece, which limits how small a piece can be drawn.
 */
#include "art/levels/building/kit.h"

#include <algorithm>
#include <cmath>

namespace art::detail::site {

// Works from back to front: frame, glass, bars, glare, curtains, sill. The frame border is a fixed
// 0.1, so `size` must be more than 0.2 both ways for any glass to remain.
void Window(Sprite& s, Vector2 c, Vector2 size, Color frame, bool arch, bool curtains) {
    const float w = size.x, h = size.y, r = arch ? w / 2 : 0.08f;
    // Gives frame and glass the same outline at two sizes. `radius` counts only for the square
    // form; the arch takes its radius from the width.
    auto box = [&](Vector2 at, Vector2 sz, float radius, Color color) -> Sprite& {
        if (!arch) return s.RoundedRect(at, sz, radius, color);
        // Straight sides, a half-round top.
        std::vector<Vector2> pts{{at.x + sz.x / 2, at.y - sz.y / 2},
                                 {at.x - sz.x / 2, at.y - sz.y / 2}};
        // The arc's centre lies half a width below the top, so the height must be at least half
        // the width. The arc goes from left to right because the points before it end at the
        // bottom left. For 0.95 by 1.09 the radius is 0.475 and the centre 0.07 above the middle.
        std::vector<Vector2> top =
            ArcPoints({at.x, at.y + sz.y / 2 - sz.x / 2}, sz.x / 2, 180, 0, 14);
        pts.insert(pts.end(), top.begin(), top.end());
        return s.Polygon(pts, color);
    };
    box(c, {w, h}, r, frame).Gradient(Lighter(frame, 0.2f), frame).Outline(kLine);
    const float inset = 0.1f;
    box(c + Vector2{0, 0.02f}, {w - 2 * inset, h - 2 * inset}, r * 0.8f, p::Glass)
        .Gradient(Lighter(p::Glass, 0.5f), Darker(p::Glass, 0.08f))
        .Outline(kLine * 0.6f);
    // Glazing bars and a glare.
    s.Stroke({{c.x, c.y - h / 2 + inset}, {c.x, c.y + h / 2 - inset * 1.2f}}, 0.06f, frame);
    s.Stroke({{c.x - w / 2 + inset, c.y + 0.02f}, {c.x + w / 2 - inset, c.y + 0.02f}}, 0.06f,
             frame);
    s.Stroke({{c.x - w * 0.32f, c.y + h * 0.05f}, {c.x - w * 0.12f, c.y + h * 0.3f}}, 0.05f,
             p::Shine);
    if (curtains) {
        for (float side : {-1.f, 1.f}) {
            float x = c.x + side * (w / 2 - inset);
            // Under an arch the curtains hang lower, by 0.3 of the width, or their outer corners
            // would stick out past the round top.
            float top = c.y + h / 2 - inset - (arch ? w * 0.3f : 0.02f);
            s.Polygon({{x, top},
                       {x - side * w * 0.22f, top},
                       {x - side * w * 0.08f, c.y - h * 0.1f},
                       {x, c.y - h * 0.22f}},
                      SeeThrough(p::Red, 0.9f))
                .Outline(kLine * 0.5f);
        }
    }
    // Last, to cover the frame's lower edge. It reaches 0.08 past each side and 0.09 below `size`,
    // so callers must leave room for it.
    s.RoundedRect({c.x, c.y - h / 2 - 0.03f}, {w + 0.16f, 0.12f}, 0.04f, p::White)
        .Outline(kLine * 0.8f);  // sill
}

void Door(Sprite& s, Vector2 foot, Vector2 size, Color paint) {
    const float w = size.x, h = size.y;
    Vector2 c{foot.x, foot.y + h / 2};
    // Raised by half of its extra height, so the surround still ends at `foot` and adds 0.06 only
    // at the top.
    s.RoundedRect(c + Vector2{0, 0.03f}, {w + 0.14f, h + 0.06f}, 0.12f, p::White).Outline(kLine);
    s.RoundedRect(c, {w, h}, 0.1f, paint)
        .Gradient(Lighter(paint, 0.18f), Darker(paint, 0.1f))
        .Outline(kLine);
    const float pw = w * 0.3f;
    for (float side : {-1.f, 1.f})
        s.RoundedRect({c.x + side * w * 0.2f, foot.y + h * 0.25f}, {pw, h * 0.3f}, 0.05f,
                      Darker(paint, 0.12f));
    s.Circle({c.x, foot.y + h * 0.72f}, w * 0.2f, p::Glass).Outline(kLine * 0.7f);
    s.Circle({c.x + w * 0.32f, foot.y + h * 0.45f}, 0.05f, p::Yellow).Outline(kLine * 0.5f);
}

void BrickJoints(Sprite& s, Vector2 min, Vector2 max, float brickW, float brickH, Color joint) {
    int row = 0;
    // The 0.01 margin drops a joint that would land on the top edge when the courses fit exactly.
    // Both brick sizes must be above 0, or the loops do not advance.
    for (float y = min.y + brickH; y < max.y - 0.01f; y += brickH, ++row) {
        s.Stroke({{min.x + 0.04f, y}, {max.x - 0.04f, y}}, 0.03f, joint);
        // Odd rows shift by half a brick. With min.x -0.6, max.x 0.6 and bricks 0.4 wide, row 0
        // has uprights at -0.4, 0 and 0.4, row 1 at -0.2 and 0.2.
        float shift = row % 2 == 0 ? 0 : brickW / 2;
        for (float x = min.x + brickW / 2 + shift; x < max.x - 0.05f; x += brickW)
            s.Stroke({{x, y}, {x, std::min(y + brickH, max.y - 0.04f)}}, 0.03f, joint);
    }
}

void DashedBox(Sprite& s, Vector2 min, Vector2 max, float dash, float width, Color color) {
    auto side = [&](Vector2 a, Vector2 b) {
        Vector2 d = b - a;
        float len = d.magnitude();
        Vector2 u = d / len;
        // Each side starts with a full dash at its corner and cuts the last one to fit: on 3.7
        // with dashes of 0.18 the eleventh starts at 3.6 and is only 0.1 long. `dash` must be
        // above 0.
        for (float t = 0; t < len; t += dash * 2)
            s.Stroke({a + u * t, a + u * std::min(t + dash, len)}, width, color);
    };
    side(min, {max.x, min.y});
    side({max.x, min.y}, max);
    side(max, {min.x, max.y});
    side({min.x, max.y}, min);
}

void Flower(Sprite& s, Vector2 foot, Vector2 head, float r, Color petals) {
    s.Stroke({foot, head}, r * 0.35f, p::GreenDark);
    s.Ellipse({(foot.x + head.x) / 2 + r * 0.6f, (foot.y + head.y) / 2}, {r * 0.6f, r * 0.28f},
              p::Green)
        .Outline(kLine * 0.5f);
    // Petal middles sit 0.62 r out with a radius of 0.5 r, so neighbours overlap and the bloom
    // reaches 1.12 r from `head`.
    for (int i = 0; i < 5; ++i) {
        float a = static_cast<float>(i) * 72.f * engine::Mathf::Deg2Rad;
        s.Circle(head + Vector2{std::cos(a), std::sin(a)} * (r * 0.62f), r * 0.5f, petals)
            .Outline(kLine * 0.5f);
    }
    s.Circle(head, r * 0.42f, p::Yellow).Outline(kLine * 0.5f);
}

// `r` is the middle ball only: the whole bush is 2.9 r wide and goes from 0.2 r below `foot` to
// 1.8 r above it.
void Bush(Sprite& s, Vector2 foot, float r, Color leaves) {
    Blob{{{{foot.x, foot.y + r * 0.8f}, r},
          {{foot.x - r * 0.75f, foot.y + r * 0.5f}, r * 0.7f},
          {{foot.x + r * 0.75f, foot.y + r * 0.5f}, r * 0.7f}}}
        .Draw(s, leaves, kLine);
    s.Circle({foot.x - r * 0.3f, foot.y + r * 1.1f}, r * 0.22f, Lighter(leaves, 0.3f));
}

void Pickets(Sprite& s, float x0, float x1, float foot, float h, Color paint) {
    s.RoundedRect({(x0 + x1) / 2, foot + h * 0.35f}, {x1 - x0, 0.1f}, 0.04f, paint).Outline(kLine);
    s.RoundedRect({(x0 + x1) / 2, foot + h * 0.7f}, {x1 - x0, 0.1f}, 0.04f, paint).Outline(kLine);
    const float w = 0.18f;
    // The 0.01 lets a last picket that fits exactly survive rounding. The pickets are 0.306 apart;
    // the rails run to x1 wherever the last one lands.
    for (float x = x0 + w / 2; x <= x1 - w / 2 + 0.01f; x += w * 1.7f)
        s.Polygon({{x - w / 2, foot},
                   {x + w / 2, foot},
                   {x + w / 2, foot + h - w / 2},
                   {x, foot + h},
                   {x - w / 2, foot + h - w / 2}},
                  paint)
            .Outline(kLine);
}

}  // namespace art::detail::site
