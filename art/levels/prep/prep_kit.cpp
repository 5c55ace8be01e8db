/*
 * Small shape builders for the preparation art, and the step that gathers that art. Bolt and
 * HazardBand draw straight into the caller's sprite, while DropPoints and Star only return outline
 * points for the caller to fill. AddPrepScenes runs the three scene lists on one shared vector.
 */
#include "art/levels/prep/prep_kit.h"

#include <cmath>

namespace art::prep::detail {

void Bolt(Sprite& s, Vector2 at, float r) {
    s.Circle(at, r, p::GreyLight).Outline(kLine * 0.6f);
    s.Circle(at + Vector2{-r * 0.3f, r * 0.3f}, r * 0.35f, p::Shine);
}

void HazardBand(Sprite& s, Vector2 c, Vector2 size) {
    s.RoundedRect(c, size, std::min(size.y * 0.3f, 0.06f), p::Yellow).Outline(kLine * 0.6f);
    const float h = size.y * 0.78f, lean = h * 0.9f, w = h * 0.8f;
    const float bottom = c.y - h / 2, top = c.y + h / 2;
    // The test counts the stripe's lean, so its top corner stays inside the band's right end. The
    // step of 2 * w comes from size.y, which must be above zero.
    for (float x = c.x - size.x / 2 + 0.08f; x + w + lean < c.x + size.x / 2 - 0.04f; x += 2 * w)
        s.Polygon({{x, bottom}, {x + w, bottom}, {x + w + lean, top}, {x + lean, top}}, p::Outline);
}

std::vector<Vector2> DropPoints(Vector2 bottom, float r) {
    std::vector<Vector2> pts;
    const Vector2 c = bottom + Vector2{0, r};
    for (int i = 0; i <= 20; ++i) {
        // Runs clockwise from 30 degrees through the bottom to -210. There the straight sides to a
        // tip 2r above the centre touch the circle smoothly.
        float a = (30.f - 12.f * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
        pts.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
    }
    pts.push_back(c + Vector2{0, r * 2});
    return pts;
}

std::vector<Vector2> Star(Vector2 c, float outer, float inner, int tips) {
    std::vector<Vector2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        // Starts at 90 degrees, so the first tip points straight up.
        float a = (90.f + 180.f * static_cast<float>(i) / static_cast<float>(tips)) *
                  engine::Mathf::Deg2Rad;
        float r = i % 2 ? inner : outer;
        pts.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
    }
    return pts;
}

}  // namespace art::prep::detail

namespace art::detail {

void AddPrepScenes(std::vector<Sprite>& out) {
    prep::detail::AddAssemblingArt(out);
    prep::detail::AddFuelingArt(out);
    prep::detail::AddWashingArt(out);
}

}  // namespace art::detail
