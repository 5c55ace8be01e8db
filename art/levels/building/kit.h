#pragma once
// Drawing pieces shared by the scenery of the building, house, painting and decoration
// levels: windows, doors, brick courses, dashed outlines, flowers, fences. Not for game code.

#include <vector>

#include "art/builders.h"
#include "art/fleet/build/common.h"
#include "art/palette.h"

namespace art::detail::site {

namespace p = palette;
inline constexpr float kLine = p::OutlineWidth;

// The fleet's colour mixes: towards white, towards black, see-through.
using build::Darker;
using build::Lighter;
using build::SeeThrough;

// A window of `size` centred on `c`: frame, panes with a glare, a sill; `arch` rounds its
// top; `curtains` adds two little curtains.
void Window(Sprite& s, Vector2 c, Vector2 size, Color frame, bool arch, bool curtains);
// A front door of `size` whose bottom middle is `foot`: panels, a round window, a knob.
void Door(Sprite& s, Vector2 foot, Vector2 size, Color paint);
// Courses of bricks over the box min..max (drawn as light joints on the colour already
// there).
void BrickJoints(Sprite& s, Vector2 min, Vector2 max, float brickW, float brickH, Color joint);
// A dashed rounded outline round the box min..max.
void DashedBox(Sprite& s, Vector2 min, Vector2 max, float dash, float width, Color color);
// A flower on a stem: `head` is the bloom's centre, the stem goes down to `foot`.
void Flower(Sprite& s, Vector2 foot, Vector2 head, float r, Color petals);
// A round bush of radius `r` standing on `foot`.
void Bush(Sprite& s, Vector2 foot, float r, Color leaves);
// White picket fence from x0 to x1 standing on y `foot`, `h` tall.
void Pickets(Sprite& s, float x0, float x1, float foot, float h, Color paint);

}  // namespace art::detail::site
