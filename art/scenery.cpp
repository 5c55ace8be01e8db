// Backdrops: sky, hills and ground strips that repeat every kStripWidth units (every wave in
// them has a whole number of periods across the strip, so the ends meet), and a few props.

#include <cmath>

#include "art/art.h"
#include "art/builders.h"

namespace art::detail {
namespace {

namespace p = palette;
constexpr float kLine = p::OutlineWidth;
constexpr float kHalf = kStripWidth / 2;
// Each strip reaches this far past its neighbours' edges: strips drawn as anti-aliased
// pictures would otherwise each cover the pixels at a join only in part, and the sky would
// show through them as a thin line. The waves repeat, so the overlap matches.
constexpr float kOverlap = 0.05f;
constexpr float kReach = kHalf + kOverlap;

// Sum of sines, each with a whole number of periods across the strip.
struct Wave {
    float base;
    struct Term {
        float amplitude;
        int periods;
        float phase;
    };
    std::vector<Term> terms;
    float At(float x) const {
        float y = base;
        for (const Term& t : terms)
            y += t.amplitude * std::sin(2 * engine::Mathf::PI * static_cast<float>(t.periods) *
                                            (x + kHalf) / kStripWidth +
                                        t.phase);
        return y;
    }
    // Points along the wave from the right end to the left end.
    std::vector<Vector2> TopEdge(float step) const {
        std::vector<Vector2> pts;
        int n = static_cast<int>(std::lround(kStripWidth / step));
        for (int i = 0; i <= n; ++i) {
            float x = kReach - 2 * kReach * static_cast<float>(i) / static_cast<float>(n);
            pts.push_back({x, At(x)});
        }
        return pts;
    }
};

// A filled band under `wave` down to `bottom`, with a dark line along its top only, so
// neighbouring strips show no seam.
void Band(Sprite& s, const Wave& wave, float bottom, Color top, Color low, Color line,
          float lineWidth) {
    std::vector<Vector2> pts{{-kReach, bottom}, {kReach, bottom}};
    std::vector<Vector2> edge = wave.TopEdge(0.4f);
    pts.insert(pts.end(), edge.begin(), edge.end());
    s.Polygon(pts, top).Gradient(top, low);
    if (lineWidth > 0) s.Stroke(edge, lineWidth, line);
}

Sprite TreeSprite() {
    Sprite s("Tree");
    s.RoundedRect({0, -0.55f}, {0.28f, 1.0f}, 0.1f, p::EarthDark).Outline(kLine);
    Blob{{{{0, 0.35f}, 0.55f},
          {{-0.4f, 0.05f}, 0.4f},
          {{0.42f, 0.08f}, 0.42f},
          {{0.05f, -0.05f}, 0.45f}}}
        .Draw(s, p::GreenDark, kLine);
    s.Circle({-0.12f, 0.45f}, 0.22f, Shade(p::Green, 0.1f));
    s.Circle({0.25f, 0.1f}, 0.14f, Shade(p::Green, 0.1f));
    return s;
}

Sprite SkySprite() {
    Sprite s("Sky");
    s.RoundedRect({0, 0}, {2 * kReach, 12}, 0, p::Sky).Gradient(p::SkyTop, p::SkyHorizon);
    return s;
}

Sprite HillsSprite(const Sprite& tree) {
    Sprite s("Hills");
    Wave far{0.6f, {{0.7f, 2, 0.5f}, {0.35f, 5, 1.3f}}};
    Wave nearer{-0.6f, {{0.55f, 3, 2.0f}, {0.2f, 7, 0.4f}}};
    Band(s, far, -2, p::HillFar, Shade(p::HillFar, 0.25f), Shade(p::HillFar, -0.3f), 0.05f);
    for (int i = 0; i < 5; ++i) {
        float x = -16.f + 7.4f * static_cast<float>(i) + Hash(i, 1) * 2.f;
        s.Append(tree, {x, nearer.At(x) + 0.65f + Hash(i, 2) * 0.3f});
    }
    Band(s, nearer, -2, p::HillNear, Shade(p::HillNear, 0.15f), Shade(p::HillNear, -0.35f), 0.05f);
    return s;
}

Sprite GroundSprite() {
    Sprite s("Ground");
    s.RoundedRect({0, -0.4f}, {2 * kReach, 3.2f}, 0, p::Earth)
        .Gradient(p::EarthLight, p::EarthDark);
    Wave layer{-0.9f, {{0.12f, 4, 0.3f}, {0.05f, 11, 1.0f}}};
    Band(s, layer, -2, Shade(p::Earth, -0.08f), Shade(p::EarthDark, -0.1f), p::EarthDark, 0);
    for (int i = 0; i < 22; ++i) {  // pebbles, each with a shadow under it
        float x = -19.f + 38.f * Hash(i, 3), y = -1.7f + 2.2f * Hash(i, 4);
        float r = 0.08f + 0.1f * Hash(i, 5);
        Color c = Hash(i, 6) < 0.5f ? p::EarthLight : Shade(p::Earth, -0.2f);
        s.Ellipse({x, y - 0.03f}, {r * 1.4f + 0.03f, r + 0.03f}, p::EarthDark);
        s.Ellipse({x, y}, {r * 1.4f, r}, c);
    }
    Wave grassTop{1.45f, {{0.05f, 20, 0.0f}, {0.04f, 9, 1.7f}}};
    Wave grassFoot{1.0f, {{0.07f, 16, 0.8f}}};
    std::vector<Vector2> grass = grassTop.TopEdge(0.25f);
    std::vector<Vector2> foot = grassFoot.TopEdge(0.5f);
    for (auto it = foot.rbegin(); it != foot.rend(); ++it) grass.push_back(*it);
    s.Polygon(grass, p::Grass).Gradient(p::GrassLight, p::Grass);
    s.Stroke(std::vector<Vector2>(foot.begin(), foot.end()), 0.05f, p::GrassDark);
    s.Stroke(grassTop.TopEdge(0.25f), kLine, p::Outline);
    return s;
}

Sprite CloudSprite() {
    Sprite s("Cloud");
    Blob{{{{-0.85f, -0.05f}, 0.5f},
          {{-0.2f, 0.25f}, 0.7f},
          {{0.55f, 0.15f}, 0.58f},
          {{1.05f, -0.1f}, 0.42f},
          {{0.1f, -0.2f}, 0.5f}}}
        .Draw(s, p::White, kLine * 0.8f);
    s.Ellipse({-0.35f, 0.5f}, {0.3f, 0.12f}, Color::Hex(0xe9f7ff));
    return s;
}

Sprite SunSprite() {
    Sprite s("Sun");
    for (int i = 0; i < 12; ++i)
        s.RoundedRect({0, 1.05f}, {0.2f, 0.36f}, 0.1f, p::YellowLight)
            .Outline(kLine * 0.8f)
            .Rotate(static_cast<float>(i) * 30.f, {0, 0});
    s.Circle({0, 0}, 0.8f, p::Yellow).Gradient(p::YellowLight, p::Yellow).Outline(kLine);
    s.Circle({-0.25f, 0.12f}, 0.07f, p::Outline);
    s.Circle({0.25f, 0.12f}, 0.07f, p::Outline);
    s.Arc({0, -0.05f}, 0.3f, 205, 335, 0.07f, p::Outline);
    s.Circle({-0.45f, -0.12f}, 0.1f, Color::Hex(0xff9a6a, 0.7f));
    s.Circle({0.45f, -0.12f}, 0.1f, Color::Hex(0xff9a6a, 0.7f));
    return s;
}

Sprite RockSprite() {
    Sprite s("Rock");
    s.RoundedPolygon({{-1.1f, -0.75f},
                      {1.15f, -0.75f},
                      {1.05f, 0.05f},
                      {0.6f, 0.7f},
                      {-0.1f, 0.8f},
                      {-0.75f, 0.45f},
                      {-1.15f, -0.1f}},
                     0.22f, p::Grey)
        .Gradient(p::GreyLight, p::Grey)
        .Outline(kLine);
    s.RoundedPolygon({{-0.6f, 0.3f}, {-0.1f, 0.62f}, {0.35f, 0.5f}, {-0.2f, 0.2f}}, 0.1f,
                     Shade(p::GreyLight, 0.3f));  // lit facet
    s.RoundedPolygon({{0.45f, -0.65f}, {1.0f, -0.65f}, {0.95f, -0.05f}, {0.55f, -0.2f}}, 0.1f,
                     Shade(p::Grey, -0.12f));                                      // shaded facet
    s.Stroke({{0.1f, 0.1f}, {0.3f, -0.15f}, {0.2f, -0.45f}}, 0.05f, p::GreyDark);  // crack
    return s;
}

}  // namespace

// Pole with a chequered pennant; pivot at the foot of the pole, 3.4 units tall.
Sprite FinishFlagSprite() {
    Sprite s("FinishFlag");
    s.RoundedRect({0, 0.08f}, {0.9f, 0.22f}, 0.1f, p::GreyDark).Outline(p::OutlineWidth);
    s.Stroke({{0, 0.1f}, {0, 3.3f}}, 0.16f, p::GreyLight).Outline(p::OutlineWidth);
    // The pennant: a waving band split into squares.
    const int columns = 4, rows = 3;
    const float w = 1.7f, h = 1.1f, top = 3.25f;
    auto wave = [](float x) { return 0.12f * std::sin(x * 3.4f); };
    s.Polygon({{0.08f, top},
               {0.08f + w, top + wave(w)},
               {0.08f + w, top - h + wave(w)},
               {0.08f, top - h}},
              p::White)
        .Outline(p::OutlineWidth);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            if ((c + r) % 2 == 0) continue;
            float x0 = 0.08f + w * c / columns, x1 = 0.08f + w * (c + 1) / columns;
            float y0 = top - h * r / rows, y1 = top - h * (r + 1) / rows;
            s.Polygon({{x0, y0 + wave(x0 - 0.08f)},
                       {x1, y0 + wave(x1 - 0.08f)},
                       {x1, y1 + wave(x1 - 0.08f)},
                       {x0, y1 + wave(x0 - 0.08f)}},
                      p::Outline);
        }
    }
    s.Circle({0, 3.38f}, 0.16f, p::Yellow).Outline(p::OutlineWidth);
    return s;
}

// A small white card, tinted by the particle colour.
Sprite ConfettiPieceSprite() {
    Sprite s("ConfettiPiece");
    s.RoundedRect({0, 0}, {2, 1.2f}, 0.3f, p::White);
    return s;
}

void AddScenery(std::vector<Sprite>& out) {
    Sprite tree = TreeSprite();
    out.push_back(SkySprite());
    out.push_back(HillsSprite(tree));
    out.push_back(GroundSprite());
    out.push_back(CloudSprite());
    out.push_back(SunSprite());
    out.push_back(RockSprite());
    out.push_back(std::move(tree));
    out.push_back(FinishFlagSprite());
    out.push_back(ConfettiPieceSprite());
}

}  // namespace art::detail
