#include <cmath>

#include "art/builders.h"

namespace art::detail {

std::vector<Vector2> Smooth(const std::vector<Vector2>& p, int perSegment) {
    if (p.size() < 3 || perSegment < 2) return p;
    std::vector<Vector2> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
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
    out.push_back(p.back());
    return out;
}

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

Color Shade(Color a, float amount) {
    Color target = amount < 0 ? Color{0, 0, 0, a.a} : Color{1, 1, 1, a.a};
    return Color::Lerp(a, target, std::fabs(amount));
}

void Blob::Draw(Sprite& s, Color fill, float outline) const {
    for (const Circle& c : circles) s.Circle(c.center, c.radius + outline, palette::Outline);
    for (const Circle& c : circles) s.Circle(c.center, c.radius, fill);
}

}  // namespace art::detail
