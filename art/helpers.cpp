/*
 * Supplies point lists, colour shifts and small painted parts from which sprites are put together.
 * The geometry functions only return points, and ArcPoints underlies the arched body, the wheel
 * wells and the hard hat. The painters add shapes to the sprite they are given, later shapes lying
 * over earlier ones, so the order of statements is the layering. Nothing is remembered between
 * calls: equal arguments give equal results.
 */
#include <algorithm>
#include <cmath>

#include "art/builders.h"

namespace art::detail {

// A Catmull-Rom curve through every input point. It returns (n - 1) * perSegment + 1 points, so 3
// points at 4 per segment give 9; shorter input or fewer than 2 steps comes back unchanged.
std::vector<Vector2> Smooth(const std::vector<Vector2>& p, int perSegment) {
    if (p.size() < 3 || perSegment < 2) return p;
    std::vector<Vector2> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // The end segments lack an outer neighbour, so the end point itself stands in for it.
        Vector2 p0 = p[i > 0 ? i - 1 : 0], p1 = p[i], p2 = p[i + 1],
                p3 = p[i + 2 < p.size() ? i + 2 : i + 1];
        for (int k = 0; k < perSegment; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(perSegment), t2 = t * t,
                  t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5f);
        }
    }
    // Each segment stops one step before its end, which the next segment supplies; the last point
    // has to be added by hand.
    out.push_back(p.back());
    return out;
}

// Gives count + 1 points with both ends included. `count` must be at least 1, since 0 would divide
// zero by zero. A `toDeg` below `fromDeg` walks clockwise.
std::vector<Vector2> ArcPoints(Vector2 center, float radius, float fromDeg, float toDeg,
                               int count) {
    std::vector<Vector2> out;
    for (int i = 0; i <= count; ++i) {
        float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(count)) *
            engine::Mathf::Deg2Rad;
        out.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    return out;
}

// A repeatable scatter value from 0 to 0.9999. The arithmetic is unsigned so that overflow wraps
// in a defined way.
float Hash(int i, int salt) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 10000) / 10000.f;
}

// Negative amounts go towards black, positive ones towards white: -0.3 is 30 percent of the way to
// black. The target carries the colour's own alpha, so transparency is kept.
Color Shade(Color a, float amount) {
    Color target = amount < 0 ? Color{0, 0, 0, a.a} : Color{1, 1, 1, a.a};
    return Color::Lerp(a, target, std::fabs(amount));
}

void Blob::Draw(Sprite& s, Color fill, float outline) const {
    // All the outline circles come before any fill. In a single loop, a later circle's outline
    // would cut across earlier fills instead of running round the whole blob.
    for (const Circle& c : circles) s.Circle(c.center, c.radius + outline, palette::Outline);
    for (const Circle& c : circles) s.Circle(c.center, c.radius, fill);
}

namespace {
namespace p = palette;
constexpr float kLine = p::OutlineWidth;
}  // namespace

// Walks the bottom edge from left to right, detouring over each arch, so the arches must be sorted
// by x and must not overlap.
std::vector<Vector2> ArchedSide(float left, float right, float bottom, float top, float archY,
                                const std::vector<Arch>& arches) {
    std::vector<Vector2> pts{{left, bottom}};
    for (const Arch& a : arches) {
        float dy = bottom - archY;
        // Half the arch's width at the bottom edge; the clamp avoids the root of a negative number
        // when the radius does not reach that edge.
        float dx = std::sqrt(std::max(0.f, a.radius * a.radius - dy * dy));
        float start = std::atan2(dy, -dx) * engine::Mathf::Rad2Deg;  // left foot of the arch
        float end = std::atan2(dy, dx) * engine::Mathf::Rad2Deg;
        // The arc must pass over the top. With radius 0.5 and the bottom 0.3 below the centre, the
        // feet are at -143 and -37 degrees; taking 360 from the end makes the sweep run clockwise
        // through the top to -397.
        for (Vector2 q :
             ArcPoints({a.x, archY}, a.radius, start, end - (start < end ? 360 : 0), 14))
            pts.push_back(q);
    }
    pts.insert(pts.end(), {{right, bottom}, {right, top}, {left, top}});
    return pts;
}

void WheelWells(Sprite& s, float archY, const std::vector<Arch>& arches) {
    for (const Arch& a : arches)
        s.Polygon(ArcPoints({a.x, archY}, a.radius, 0, 180, 16), p::GreyDark);
}

void Driver(Sprite& s, Vector2 head, float size) {
    s.RoundedPolygon({head + Vector2{-0.3f, -0.32f} * size, head + Vector2{0.3f, -0.32f} * size,
                      head + Vector2{0.24f, -0.12f} * size, head + Vector2{-0.24f, -0.12f} * size},
                     0.06f * size, p::Orange)
        .Outline(kLine * 0.6f);
    s.Circle(head, 0.2f * size, p::Skin).Outline(kLine * 0.6f);
    s.Circle(head + Vector2{0.08f, 0.02f} * size, 0.025f * size, p::Outline);
    s.Arc(head + Vector2{0.06f, -0.04f} * size, 0.08f * size, 200, 340, 0.025f * size, p::Outline);
    s.Circle(head + Vector2{0.13f, -0.05f} * size, 0.035f * size, Color::Hex(0xff9a8a));
    // Hard hat: a dome and a brim.
    s.Polygon(ArcPoints(head + Vector2{0, 0.05f} * size, 0.22f * size, 0, 180, 12), p::Yellow)
        .Outline(kLine * 0.6f);
    s.RoundedRect(head + Vector2{0.04f, 0.05f} * size, Vector2{0.56f, 0.07f} * size, 0.03f * size,
                  p::YellowDark)
        .Outline(kLine * 0.6f);
}

void Glare(Sprite& s, Vector2 a, Vector2 b, float width) {
    s.Stroke({a, b}, width, p::Shine);
}

void Headlight(Sprite& s, Vector2 c, float r) {
    s.Circle(c, r, p::YellowLight).Outline(kLine * 0.7f);
    s.Circle(c + Vector2{-0.3f, 0.3f} * r, r * 0.35f, p::White);
}

Sprite WheelSprite(const char* name, float r, bool chunky) {
    Sprite s(name);
    if (chunky) {  // tread blocks around the tyre, one toothed outline
        std::vector<Vector2> tread;
        for (int i = 0; i < 48; ++i) {
            float a = static_cast<float>(i) * 7.5f * engine::Mathf::Deg2Rad;
            // Points go in pairs, two out and two in, so 48 points make 12 teeth of 30 degrees
            // each.
            float reach = (i / 2) % 2 == 0 ? r * 1.07f : r * 0.97f;
            tread.push_back(Vector2{std::cos(a), std::sin(a)} * reach);
        }
        s.RoundedPolygon(tread, r * 0.03f, p::Tyre).Outline(kLine);
    }
    // This disc covers the bottoms of the tread gaps at 0.97 r. It has no outline when chunky, as
    // that would draw a ring across the teeth.
    if (chunky)
        s.Circle({0, 0}, r, p::Tyre);
    else
        s.Circle({0, 0}, r, p::Tyre).Outline(kLine);
    s.Arc({0, 0}, r * 0.8f, 110, 160, r * 0.07f, Color::Hex(0x5c5667));  // rubber sheen
    s.Circle({0, 0}, r * 0.56f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine * 0.8f);
    s.Circle({0, 0}, r * 0.22f, p::GreyLight).Outline(kLine * 0.7f);
    for (int i = 0; i < 5; ++i) {
        float a = static_cast<float>(i) * 72.f * engine::Mathf::Deg2Rad;
        s.Circle(Vector2{std::cos(a), std::sin(a)} * r * 0.38f, r * 0.065f, p::YellowDark);
    }
    s.Circle({0, 0}, r * 0.08f, p::GreyDark);
    return s;
}

}  // namespace art::detail
