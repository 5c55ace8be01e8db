// The level 9 paint brush: wooden bristles dipped in blue paint on a red handle.

#include "art/fleet/build/paint_brush.h"

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace paint_brush;

// Drawn at scale 3 to 6, so its lines are a third to a sixth of the usual width.
constexpr float kThin = kLine / 4;
// Shared by the wet bristles, the drips and the bucket's rim, runs and label, so that brush and
// bucket show one colour.
constexpr Color kPaint = p::Blue;

// The origin lies within the bristles, not at the grip. The ferrule is drawn after handle and
// bristles because it hides both joints: it spans 0.04 to 0.12, while the bristles end at 0.05 and
// the handle begins at 0.1.
Sprite BrushSprite() {
    Sprite s("PaintBrush");
    s.RoundedPolygon({{0.1f, -0.045f}, {0.46f, -0.03f}, {0.48f, 0.03f}, {0.1f, 0.045f}}, 0.025f,
                     p::Red)
        .Gradient(Shade(p::Red, 0.25f), p::RedDark)
        .Outline(kThin);  // handle
    s.Circle({0.44f, 0}, 0.012f, p::RedDark);
    s.RoundedPolygon(
         {{0.05f, -0.075f}, {-0.13f, -0.105f}, {-0.17f, 0}, {-0.13f, 0.105f}, {0.05f, 0.075f}},
         0.035f, p::EarthLight)
        .Gradient(p::Cream, p::Earth)
        .Outline(kThin);  // bristles
    // The factors 0.9 and 1.2 make the hairs fan out toward the tip: the outer ones go from 0.045
    // to 0.06 off the axis.
    for (float y : {-0.05f, 0.0f, 0.05f})
        s.Stroke({{0.03f, y * 0.9f}, {-0.06f, y * 1.2f}}, 0.006f, p::Earth);
    s.RoundedPolygon({{0.04f, -0.08f}, {0.12f, -0.06f}, {0.12f, 0.06f}, {0.04f, 0.08f}}, 0.015f,
                     p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kThin);  // ferrule
    s.Stroke({{0.06f, -0.065f}, {0.06f, 0.065f}}, 0.006f, p::Grey);
    return s;
}

// Uses the brush's own coordinates, since its part sits at {0, 0} on Brush. The outline goes
// slightly beyond the bristles (-0.175 against -0.17) to cover their edge, and the two inner
// points give the paint a ragged end.
Sprite PaintSprite() {
    Sprite s("PaintBrushPaint");
    s.RoundedPolygon({{-0.05f, -0.1f},
                      {-0.135f, -0.108f},
                      {-0.175f, 0},
                      {-0.135f, 0.108f},
                      {-0.05f, 0.1f},
                      {-0.075f, 0.03f},
                      {-0.06f, -0.04f}},
                     0.02f, kPaint)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kThin);
    s.Circle({-0.12f, 0.03f}, 0.012f, p::Shine);
    for (Vector2 d : {Vector2{-0.09f, -0.125f}, Vector2{-0.135f, -0.12f}})  // drips
        s.Circle(d, 0.012f, kPaint).Outline(kThin);
    return s;
}

// Nearly one unit wide, the bucket takes the full kLine instead of kThin. Its origin is on the
// bottom, which kInBucket counts from: with the bucket at scale 1, a brush at RestScale reaches
// 0.17 * 3 = 0.51 below its pivot at 0.5, about to the floor.
Sprite BucketSprite() {
    Sprite s("PaintBrushBucket");
    s.Arc({0, 0.62f}, 0.42f, 15, 165, 0.05f, p::GreyDark);  // handle
    s.RoundedPolygon({{-0.45f, 0.65f}, {0.45f, 0.65f}, {0.36f, 0}, {-0.36f, 0}}, 0.06f,
                     p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    s.RoundedRect({0, 0.63f}, {0.94f, 0.1f}, 0.05f, kPaint).Outline(kLine * 0.6f);
    for (float x : {-0.2f, 0.15f})  // runs down the side
        s.RoundedPolygon(
            {{x - 0.05f, 0.6f}, {x + 0.05f, 0.6f}, {x + 0.03f, 0.35f}, {x - 0.03f, 0.35f}}, 0.03f,
            kPaint);
    s.RoundedRect({0, 0.22f}, {0.5f, 0.18f}, 0.05f, kPaint);  // the label
    s.Circle({0, 0.22f}, 0.06f, p::White);
    return s;
}

}  // namespace

void AddPaintBrush(std::vector<Sprite>& out) {
    out.push_back(BrushSprite());
    out.push_back(PaintSprite());
    out.push_back(BucketSprite());
}

// Paint is a child of Brush, so turning Brush alone is enough for the resting pose. The bucket is
// not a part of this rig. The Bristles anchor is the middle of the paint area, {-0.06, 0}, and so
// follows that rectangle if it is resized.
void AddPaintBrushRigs(std::vector<Rig>& out) {
    out.push_back(
        {"PaintBrush",
         PartsOf(paint_brush::Parts),
         {{"painting", {}}, {"resting in the bucket", {{.role = "Brush", .degrees = RestDegrees}}}},
         {{"Grip", "Brush", kGrip}, {"Bristles", "Brush", Bristles.center()}}});
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(PaintBrush)
BUILD_FLEET_SPRITE(PaintBrushPaint)
BUILD_FLEET_SPRITE(PaintBrushBucket)

}  // namespace art
