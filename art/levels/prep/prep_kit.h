#pragma once
// Drawing helpers the preparation scenes' art shares (not for game code).

#include <vector>

#include "art/builders.h"
#include "art/levels/prep/prep_art.h"
#include "art/palette.h"

namespace art::prep::detail {

using art::detail::Shade;
using engine::Color;
using engine::Sprite;
using engine::Vector2;
namespace p = palette;
inline constexpr float kLine = p::OutlineWidth;

// A round bolt head.
void Bolt(Sprite& s, Vector2 at, float r = 0.07f);
// Yellow and dark hazard stripes along a band `size` big centred at `c`.
void HazardBand(Sprite& s, Vector2 c, Vector2 size);
// A fuel drop, pointing up, `r` wide at its round bottom.
std::vector<Vector2> DropPoints(Vector2 bottom, float r);
// A simple five-pointed star.
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int tips = 5);

void AddAssemblingArt(std::vector<Sprite>& out);
void AddFuelingArt(std::vector<Sprite>& out);
void AddWashingArt(std::vector<Sprite>& out);

}  // namespace art::prep::detail
