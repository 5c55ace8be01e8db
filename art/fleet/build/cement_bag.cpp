// The level 7 cement bag: a cream paper sack with a grey cement splat printed on it.

#include "art/fleet/build/cement_bag.h"

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace cement_bag;

Sprite BagSprite() {
    Sprite s("CementBag");
    const float w = kSize.x / 2, h = kSize.y / 2;
    // A soft sack, a little fuller at the bottom, its top folded open.
    s.RoundedPolygon({{-w + 0.06f, h - 0.08f},
                      {-w, -h + 0.3f},
                      {-w + 0.08f, -h},
                      {w - 0.08f, -h},
                      {w, -h + 0.3f},
                      {w - 0.06f, h - 0.08f},
                      {0.12f, h},
                      {-0.12f, h}},
                     0.1f, p::Cream)
        .Gradient(p::Cream, p::EarthLight)
        .Outline(kLine);
    s.Polygon({{-0.22f, h - 0.02f}, {0.22f, h - 0.02f}, {0.14f, h - 0.12f}, {-0.14f, h - 0.12f}},
              p::GreyDark);                                                // the open mouth
    s.RoundedRect({0, 0.22f}, {kSize.x - 0.16f, 0.1f}, 0.04f, p::Orange);  // printed band
    Blob splat{{{{-0.12f, -0.15f}, 0.17f}, {{0.1f, -0.1f}, 0.15f}, {{0.0f, -0.3f}, 0.13f}}};
    splat.Draw(s, p::Grey, kLine * 0.6f);
    s.Circle({-0.05f, -0.12f}, 0.05f, p::GreyLight);
    s.Stroke({{-w + 0.12f, -h + 0.1f}, {-w + 0.1f, h - 0.2f}}, 0.05f, p::Shine);
    return s;
}

Sprite PuffSprite() {
    Sprite s("CementBagPuff");
    Blob puff{{{{-0.3f, 0}, 0.25f}, {{0.05f, 0.12f}, 0.32f}, {{0.35f, -0.02f}, 0.22f}}};
    puff.Draw(s, SeeThrough(p::GreyLight, 0.9f), kLine * 0.7f);
    s.Circle({-0.05f, 0.2f}, 0.1f, p::Shine);
    return s;
}

}  // namespace

void AddCementBag(std::vector<Sprite>& out) {
    out.push_back(BagSprite());
    out.push_back(PuffSprite());
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(CementBag)
BUILD_FLEET_SPRITE(CementBagPuff)

}  // namespace art
