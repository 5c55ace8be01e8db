#pragma once
// A sprite is a small vector drawing in world units (the camera shows 10 units of height).
// Its local origin (0, 0) is the pivot: the point that sits on the transform's position and
// that rotation turns about. Shapes are drawn in the order they were added; each may carry
// a vertical gradient and a dark outline drawn behind it, which is the game's house style.
//
// The drawing is turned into coloured triangles once, on the first Tessellate(), and kept.
// Circles get enough segments to look round at 72 pixels per unit.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Vertex {
    Vector2 pos;
    Color color;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle

    bool empty() const { return indices.empty(); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    Rect bounds() const;  // of the vertices; zero rect when empty
    float Area() const;   // sum of triangle areas (overlaps counted twice)
};

// Keeps the part of `mesh` left of the vertical line x = `maxX` (local units). Triangles are
// cut exactly and colours interpolated at the cut, so a rotated fill bar still fills along
// its own length. Used for the UI's horizontal fill amount.
Mesh ClipLeftOf(const Mesh& mesh, float maxX);

// The outline colour used when a shape asks for one without naming a colour.
inline constexpr Color kDefaultOutline = Color::Hex(0x2a2238);

class Sprite {
  public:
    Sprite() = default;
    explicit Sprite(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Shapes. Points are in local units, y up; polygons may be concave but must be simple.
    Sprite& Polygon(std::vector<Vector2> points, Color color);
    Sprite& Circle(Vector2 center, float radius, Color color);
    Sprite& Ellipse(Vector2 center, Vector2 radii, Color color);
    Sprite& RoundedRect(Vector2 center, Vector2 size, float radius, Color color);
    // A polygon whose corners are rounded with `radius` (less where an edge is too short).
    Sprite& RoundedPolygon(const std::vector<Vector2>& points, float radius, Color color);
    // A band of `width` along the points; open strokes get round caps, joins are round.
    Sprite& Stroke(std::vector<Vector2> points, float width, Color color, bool closed = false);
    // Circular arc from `fromDegrees` to `toDegrees` (counter-clockwise) as a stroke.
    Sprite& Arc(Vector2 center, float radius, float fromDegrees, float toDegrees, float width,
                Color color);

    // Modifiers of the shape added last.
    Sprite& Gradient(Color top, Color bottom);  // vertical, over the shape's own height
    Sprite& Outline(float width, Color color = kDefaultOutline);
    Sprite& Rotate(float degrees);  // about the shape's bounding-box centre
    Sprite& Rotate(float degrees, Vector2 pivot);

    // Copies every shape of `other`, scaled and rotated about its own pivot then moved by
    // `offset`, so whole machines can be drawn from their parts (icons, the gallery).
    Sprite& Append(const Sprite& other, Vector2 offset = {}, float degrees = 0,
                   Vector2 scale = {1, 1});

    const Mesh& Tessellate() const;
    Rect bounds() const;  // of the tessellated drawing, outlines included
    int shapeCount() const { return static_cast<int>(shapes_.size()); }

  private:
    struct Shape {
        std::vector<Vector2> points;  // contour (filled) or centre line (stroke)
        bool stroke = false;
        bool closed = true;
        float width = 0;  // stroke width
        Color top, bottom;
        float outlineWidth = 0;
        Color outlineColor = kDefaultOutline;
    };

    Sprite& Add(Shape shape);
    Shape* last();
    void Invalidate() { mesh_.reset(); }

    std::string name_;
    std::vector<Shape> shapes_;
    mutable std::optional<Mesh> mesh_;
};

namespace tessellation {
// Segments for a full circle of `radius` units: enough that the chord error stays under a
// third of a pixel at 72 pixels per unit; a multiple of 4, never fewer than 12.
int CircleSegments(float radius);
// Ear clipping of a simple polygon (either winding), coloured by the vertical gradient
// top..bottom over its own height; appends to `out`.
void FillPolygon(const std::vector<Vector2>& points, Color top, Color bottom, Mesh& out);
void StrokePolyline(const std::vector<Vector2>& points, float width, bool closed, Color top,
                    Color bottom, Mesh& out);
float SignedArea(const std::vector<Vector2>& points);
}  // namespace tessellation

}  // namespace engine
