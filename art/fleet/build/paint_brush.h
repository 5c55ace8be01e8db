#pragma once
// The big paint brush of level 9 (`DragBrush`): a red-handled brush with wet paint on its
// bristles. Its pivot is the middle of the bristles (where it paints) and the handle runs
// along +x, so with the brush drawn at scale 6 while dragged, the finger 1.5 units to the
// right of the pivot holds the handle. At rest (scale 3) it can stand bristles down in its
// paint bucket: turned by RestDegrees, its pivot at kInBucket on the bucket.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& PaintBrush();        // handle, ferrule and bristles, pivot at the bristles
const engine::Sprite& PaintBrushPaint();   // the paint on the bristles, with drips
const engine::Sprite& PaintBrushBucket();  // the bucket it rests in, pivot on its bottom

namespace paint_brush {

inline constexpr engine::Vector2 kGrip{0.25f, 0};  // where the finger holds it, brush units
// The bristles' paint area (the brush's trigger collider), brush units.
inline constexpr engine::Rect Bristles{-0.17f, -0.105f, 0.22f, 0.21f};
inline constexpr float RestDegrees = 90.f;  // bristles down
inline constexpr float RestScale = 3.f, DragScale = 6.f;
inline constexpr engine::Vector2 kInBucket{0, 0.5f};  // the brush's pivot at rest, bucket units

inline constexpr Part Brush{"Brush", "PaintBrush", "", {0, 0}, 0};
inline constexpr Part Paint{"Paint", "PaintBrushPaint", "Brush", {0, 0}, 1};
inline constexpr std::array<Part, 2> Parts{Brush, Paint};

}  // namespace paint_brush
}  // namespace art
