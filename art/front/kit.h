#pragma once
// Drawing kit of the front's art (menus, cards, panels, splash); not for game code.

#include <string_view>
#include <vector>

#include "art/builders.h"
#include "art/palette.h"
#include "engine/sprite.h"

namespace art::front {

using detail::ArcPoints;
using detail::Shade;
using engine::Color;
using engine::Sprite;
using engine::Vector2;
namespace p = palette;

// Draws into a sprite through a placement (move, scale, turn, mirror): positions, sizes,
// radii and stroke widths follow the placement, while outlines keep the pen's own weight,
// so a little machine drawn small keeps the house's line.
class Pen {
  public:
    Pen(Sprite& s, float line) : s_(&s), line_(line) {}

    // A pen for a part drawn at `offset` (in this pen's units), `scale` times smaller or
    // bigger, turned by `degrees`, facing left when `mirror`.
    Pen At(Vector2 offset, float scale = 1, float degrees = 0, bool mirror = false) const;

    Vector2 P(Vector2 v) const;  // a point in the sprite's units
    float L(float v) const { return v * k_; }
    float line() const { return line_; }

    Pen& Rect(Vector2 c, Vector2 size, float r, Color col);
    Pen& Poly(const std::vector<Vector2>& pts, float r, Color col);  // r 0: sharp corners
    Pen& Circle(Vector2 c, float r, Color col);
    Pen& Ellipse(Vector2 c, Vector2 radii, Color col);
    Pen& Line(const std::vector<Vector2>& pts, float w, Color col, bool closed = false);
    // A circle or rounded rectangle with its outline (`weight` times the pen's line) drawn as
    // a slightly bigger shape behind it: as crisp as an outline, at a fifth of the triangles.
    Pen& Disc(Vector2 c, float r, Color col, float weight = 1);
    Pen& Box(Vector2 c, Vector2 size, float r, Color col, float weight = 1);
    Pen& Oval(Vector2 c, Vector2 radii, Color col, float weight = 1);
    // A polygon with corners rounded by `r` and its outline drawn behind it the same way.
    Pen& Solid(const std::vector<Vector2>& pts, float r, Color col, float weight = 1);
    Pen& Arc(Vector2 c, float r, float fromDeg, float toDeg, float w, Color col);

    // Modifiers of the shape drawn last.
    Pen& Fade(Color top, Color bottom);
    Pen& Edge(float weight = 1);  // outline of `weight` times the pen's line
    Pen& Edge(float weight, Color col);

  private:
    Sprite* s_;
    float line_;
    Vector2 o_{};
    float k_ = 1, deg_ = 0;
    bool mirror_ = false;
};

// Shapes every front file uses.
std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner, int tips = 5,
                                float degrees = 90);
std::vector<Vector2> TrianglePoints(Vector2 c, float size, float degrees);
// The part of a rounded rectangle below the curve `top` (points from left to right, x within
// the rectangle, every point above the bottom corners' arcs): a ground band that fits a
// rounded window exactly.
std::vector<Vector2> BandBelow(Vector2 c, Vector2 size, float r, const std::vector<Vector2>& top);
// Gentle rolling curve across [x0, x1]: base height plus two sines.
std::vector<Vector2> Rolling(float x0, float x1, float base, float amp, float periods, float phase,
                             int steps = 40);

// Strokes whose outlines all sit behind all fills, so crossing strokes read as one mark (a
// cross, a tick, a cage of rods).
void Mark(Pen& pen, const std::vector<std::vector<Vector2>>& strokes, float width,
          Color col = p::White, float weight = 1);

// The points moved up by `dy`: a band drawn first from a raised copy of its top edge gives
// the band an outline along its top alone, for the price of one more fill.
std::vector<Vector2> Raised(std::vector<Vector2> pts, float dy);
// A band from the curve `top` (left to right) down to y `bottom`, with a `line` wide edge of
// colour `edge` along its top only.
void Band(Pen& pen, const std::vector<Vector2>& top, float bottom, float line, Color edge,
          Color col, Color low);
// A round shape cut by the horizontal line y = `maxY` (exact for circles and ellipses, whose
// part above a chord lies over the chord).
std::vector<Vector2> CutAbove(std::vector<Vector2> pts, float maxY);

// A clear rectangle that fixes a sprite's bounds (layers that share one frame).
void Frame(Sprite& s, Vector2 size);

// The front's round button, radius 1 with the rim, lit face and shine of the in-level
// buttons.
Sprite RoundButton(std::string_view name, Color color);
inline constexpr float kUiLine = p::UiOutlineWidth;
inline constexpr float kIconLine = 0.07f;

// Small scenery shared by the backdrops and the cards, ground line at y 0, facing right.
void Bricks(Pen& pen, Vector2 bottomLeft, int columns, int rows, float w, float h,
            Color brick = p::Red);
void Cone(Pen& pen, Vector2 foot, float h);
void Flower(Pen& pen, Vector2 foot, float h, Color petals);
void TreeShape(Pen& pen, Vector2 foot, float h);
void CloudShape(Pen& pen, Vector2 c, float w);
void SunShape(Pen& pen, Vector2 c, float r);
// Lattice girder from `a` to `b`, `depth` thick: two chords and a zigzag between them.
void Girder(Pen& pen, Vector2 a, Vector2 b, float depth, Color col);

// A shield (privacy), its top at c.y + 0.95 s and its point at c.y - 0.98 s.
std::vector<Vector2> ShieldPoints(Vector2 c, float s);
void Keyhole(Pen& pen, Vector2 c, float s, Color col);

}  // namespace art::front
