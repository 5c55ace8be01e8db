// The raw plaster tiles of the painting level and the painters' props.

#include "art/levels/painting/painting_art.h"

#include "art/levels/building/kit.h"

namespace art::detail {
namespace {

using namespace site;
using namespace art::painting;

// Rough grey plaster with trowel marks and speckles; no outline, so neighbouring tiles read
// as one raw wall.
Sprite Plaster(const char* name, Vector2 size, int seed) {
    Sprite s(name);
    const Vector2 h = size / 2;
    const Color plaster = Color::Hex(0xc9c3b8), dark = Color::Hex(0xa9a296);
    // A hair past the tile's size, so neighbours drawn as anti-aliased pictures overlap
    // where they meet instead of letting the wall behind show through as a thin line.
    const Vector2 r = h + Vector2{0.012f, 0.012f};
    s.Polygon({{-r.x, -r.y}, {r.x, -r.y}, {r.x, r.y}, {-r.x, r.y}}, plaster)
        .Gradient(Lighter(plaster, 0.1f), Darker(plaster, 0.05f));
    for (int i = 0; i < 3; ++i) {
        float y = -h.y + size.y * (0.25f + 0.25f * static_cast<float>(i));
        float x0 = -h.x + size.x * (0.1f + 0.2f * Hash(i, seed));
        s.Arc({x0 + size.x * 0.3f, y - 0.25f}, 0.35f, 60, 120, 0.04f, dark);
    }
    for (int i = 0; i < 10; ++i)
        s.Circle({-h.x + size.x * Hash(i, seed + 1), -h.y + size.y * Hash(i, seed + 2)}, 0.025f,
                 dark);
    return s;
}

Sprite PaintCans() {
    Sprite s("Level9PaintCans");
    const Color colours[] = {p::Red, p::Blue, p::Yellow};
    const float xs[] = {-0.5f, 0.05f, 0.55f};
    for (int i = 0; i < 3; ++i) {
        float x = xs[i], h = i == 1 ? 0.7f : 0.55f;
        s.RoundedRect({x, h / 2}, {0.48f, h}, 0.06f, p::GreyLight)
            .Gradient(p::White, p::GreyLight)
            .Outline(kLine);
        s.RoundedRect({x, h * 0.45f}, {0.48f, h * 0.4f}, 0.04f, colours[i]).Outline(kLine * 0.6f);
        s.Ellipse({x, h}, {0.24f, 0.07f}, colours[i]).Outline(kLine * 0.8f);
        s.Polygon({{x + 0.1f, h}, {x + 0.2f, h}, {x + 0.22f, h - 0.25f}, {x + 0.14f, h - 0.3f}},
                  colours[i]);
    }
    return s;
}

Sprite Ladder() {
    Sprite s("Level9Ladder");
    for (float x : {-0.35f, 0.35f})
        s.RoundedRect({x, 1.6f}, {0.1f, 3.2f}, 0.04f, p::Orange).Outline(kLine);
    for (float y = 0.3f; y < 3.1f; y += 0.45f)
        s.RoundedRect({0, y}, {0.7f, 0.08f}, 0.03f, p::OrangeDark).Outline(kLine * 0.6f);
    return s;
}

}  // namespace

void AddPaintingLevelArt(std::vector<Sprite>& out) {
    out.push_back(Plaster("Level9Plaster", kBuildingTile, 11));
    out.push_back(Plaster("Level9PlasterHouse", kHouseTile, 23));
    out.push_back(PaintCans());
    out.push_back(Ladder());
}

}  // namespace art::detail
