/*
 * Builds vector drawings as a list of shapes and turns that list into coloured triangles. Builder
 * calls add a shape or alter the last one and drop the cached mesh; Tessellate() rebuilds it on
 * demand, writing an outline before the shape it belongs to, so triangle order follows drawing
 * order. A shape is either a contour filled by ear clipping or a line stroked as bands with fans
 * at joins and caps. Curves are flattened to points as soon as they are added, so modifiers and
 * Append() move existing points and add no new ones.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 72.f;
constexpr float kMaxChordErrorPx = 0.3f;

// Positive when b points counter-clockwise of a, negative when clockwise, zero when parallel. The
// winding, ear and join tests all depend on this sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 RotateAbout(Vector2 p, Vector2 pivot, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Vector2 d = p - pivot;
    return pivot + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
}

// Vertical gradient: colour by height within [minY, maxY].
struct Shade {
    Color top, bottom;
    float minY = 0, maxY = 0;
    Shade(const std::vector<Vector2>& points, Color t, Color b) : top(t), bottom(b) {
        minY = std::numeric_limits<float>::max();
        maxY = std::numeric_limits<float>::lowest();
        for (Vector2 p : points) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    Color At(Vector2 p) const {
        // A horizontal line has no height to divide by, so it takes the top colour throughout.
        if (top == bottom || maxY - minY < 1e-6f) return top;
        // The clamp matters for strokes: their range is measured on the centre line, while the
        // band reaches up to half a width beyond it.
        return Color::Lerp(bottom, top, Mathf::Clamp01((p.y - minY) / (maxY - minY)));
    }
};

// Drops points within 1e-6 units of the one kept before them (the limit is squared), since an edge
// of no length has no direction to normalise. For a closed outline a last point that repeats the
// first goes too. Repeats that are not neighbours stay.
std::vector<Vector2> WithoutRepeats(const std::vector<Vector2>& points, bool closed) {
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (Vector2 p : points)
        if (out.empty() || (p - out.back()).sqrMagnitude() > 1e-12f) out.push_back(p);
    if (closed && out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= 1e-12f)
        out.pop_back();
    return out;
}

class MeshWriter {
  public:
    MeshWriter(Mesh& mesh, const Shade& shade) : mesh_(mesh), shade_(shade) {}
    // The index returned counts from the start of the whole mesh, so new shapes can be appended
    // behind those already there.
    int Add(Vector2 p) {
        mesh_.vertices.push_back({p, shade_.At(p)});
        return static_cast<int>(mesh_.vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }
    void Triangle(Vector2 a, Vector2 b, Vector2 c) { Triangle(Add(a), Add(b), Add(c)); }
    // Fan of `steps` slices around `center`, turning counter-clockwise by `sweep` radians
    // from `center + from` to `center + to`. The two end points are used exactly as given
    // so the fan shares its edges with the stroke's bands: no cracks between them.
    void Fan(Vector2 center, Vector2 from, Vector2 to, float sweep, int steps) {
        int c = Add(center);
        int prev = Add(center + from);
        float radius = from.magnitude(), a0 = std::atan2(from.y, from.x);
        for (int i = 1; i <= steps; ++i) {
            float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(steps);
            Vector2 p =
                i == steps ? center + to : center + Vector2{std::cos(a), std::sin(a)} * radius;
            int next = Add(p);
            Triangle(c, prev, next);
            prev = next;
        }
    }

  private:
    Mesh& mesh_;
    const Shade& shade_;
};

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so that an ear never
    // swallows a vertex that touches it.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// `ring` holds the indices of the corners not cut off yet. Corner i is an ear when it is convex
// and no other remaining corner lies in the triangle it makes with its neighbours. The sign tests
// need counter-clockwise order, which FillPolygon sets up first.
bool IsEar(const std::vector<Vector2>& pts, const std::vector<int>& ring, size_t i) {
    size_t m = ring.size();
    Vector2 a = pts[ring[(i + m - 1) % m]], b = pts[ring[i]], c = pts[ring[(i + 1) % m]];
    if (Cross(b - a, c - b) <= 0) return false;  // reflex corner
    for (size_t k = 0; k < m; ++k) {
        Vector2 p = pts[ring[k]];
        // Compared by position, not index, so a second corner at the same spot as one of the three
        // does not block the ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}

float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x);
}

// Counter-clockwise sweep from angle a0 to a1, in (0, 2pi].
float SweepCcw(float a0, float a1) {
    // From 170 to -170 degrees the difference is -340, which one added turn makes 20. Equal angles
    // give a full turn, not zero.
    float d = a1 - a0;
    while (d <= 0) d += 2 * Mathf::PI;
    while (d > 2 * Mathf::PI) d -= 2 * Mathf::PI;
    return d;
}

// Gives a partial arc slices no wider than those of a full circle. At 12 segments a slice is 30
// degrees, so a half turn takes 6; the small subtraction keeps rounding noise from making that 7.
// The result is at least 1, so callers can divide by it.
int StepsFor(float sweep, float radius) {
    float step = 2 * Mathf::PI / static_cast<float>(tessellation::CircleSegments(radius));
    return std::max(1, static_cast<int>(std::ceil(sweep / step - 1e-3f)));
}

std::vector<Vector2> EllipsePoints(Vector2 c, Vector2 radii) {
    // The larger radius sets the count, so the long side of a flat ellipse stays smooth.
    int n = tessellation::CircleSegments(std::max(radii.x, radii.y));
    std::vector<Vector2> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back(c + Vector2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
    return pts;
}

std::vector<Vector2> RoundedRectPoints(Vector2 c, Vector2 size, float radius) {
    Vector2 h = size / 2;
    // A 4 by 2 box asked for radius 3 gets 1, half its short side, and becomes a pill. There the
    // arcs of neighbouring corners meet in the same point, and FillPolygon removes the repeat.
    float r = Mathf::Clamp(radius, 0, std::min(h.x, h.y));
    if (r <= 1e-5f)
        return {c + Vector2{-h.x, -h.y}, c + Vector2{h.x, -h.y}, c + h, c + Vector2{-h.x, h.y}};
    int quarter = std::max(2, tessellation::CircleSegments(r) / 4);
    const Vector2 centers[4] = {c + Vector2{h.x - r, -h.y + r}, c + Vector2{h.x - r, h.y - r},
                                c + Vector2{-h.x + r, h.y - r}, c + Vector2{-h.x + r, -h.y + r}};
    std::vector<Vector2> pts;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 is the bottom right, sweeping from -90 to 0 degrees; each later corner starts a
        // quarter turn further on. The order of `centers` has to match.
        float start = -Mathf::PI / 2 + static_cast<float>(corner) * Mathf::PI / 2;
        for (int i = 0; i <= quarter; ++i) {
            float a = start + (Mathf::PI / 2) * static_cast<float>(i) / static_cast<float>(quarter);
            pts.push_back(centers[corner] + Vector2{std::cos(a), std::sin(a)} * r);
        }
    }
    return pts;
}

// Replaces each corner by a circular arc tangent to both edges.
std::vector<Vector2> RoundCorners(const std::vector<Vector2>& input, float radius) {
    std::vector<Vector2> pts = WithoutRepeats(input, true);
    if (pts.size() < 3 || radius <= 0) return pts;
    std::vector<Vector2> out;
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = pts[i], prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        // Both directions point away from the corner, so `half` below is half the angle between
        // the edges and d1 + d2 runs along the bisector, where the arc's centre lies.
        Vector2 d1 = (prev - p).normalized(), d2 = (next - p).normalized();
        float cosAngle = Mathf::Clamp(Vector2::Dot(d1, d2), -1, 1);
        float half = std::acos(cosAngle) / 2;
        if (half < 1e-3f || half > Mathf::PI / 2 - 1e-3f) {  // spike or straight: keep the point
            out.push_back(p);
            continue;
        }
        // `reach` is the distance from the corner to each tangent point. Stopping at half of
        // either edge keeps the arcs of neighbouring corners from overlapping, and the radius is
        // then worked out again to fit. For a right angle with radius 1 and edges 1.2 long, reach
        // is 0.6 and so is r.
        float reach = std::min(
            {radius / std::tan(half), (prev - p).magnitude() / 2, (next - p).magnitude() / 2});
        float r = reach * std::tan(half);
        Vector2 center = p + (d1 + d2).normalized() * (r / std::sin(half));
        Vector2 t1 = p + d1 * reach, t2 = p + d2 * reach;
        float a1 = AngleOf(t1 - center), a2 = AngleOf(t2 - center);
        // The arc goes the short way round. At the bottom left corner of a box the tangent angles
        // are 180 and -90 degrees; the raw difference of -270 becomes 90.
        float delta = a2 - a1;
        while (delta > Mathf::PI) delta -= 2 * Mathf::PI;
        while (delta < -Mathf::PI) delta += 2 * Mathf::PI;
        int steps = StepsFor(std::fabs(delta), r);
        for (int k = 0; k <= steps; ++k) {
            float a = a1 + delta * static_cast<float>(k) / static_cast<float>(steps);
            out.push_back(center + Vector2{std::cos(a), std::sin(a)} * r);
        }
    }
    return out;
}

}  // namespace

// ---- Mesh ---------------------------------------------------------------------------------

Rect Mesh::bounds() const {
    if (vertices.empty()) return {};
    Vector2 lo = vertices[0].pos, hi = lo;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
        hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float Mesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 a = vertices[indices[i]].pos, b = vertices[indices[i + 1]].pos,
                c = vertices[indices[i + 2]].pos;
        area += std::fabs(Cross(b - a, c - a)) / 2;
    }
    return area;
}

// Triangles are handled in their old order, so overlapping shapes keep their stacking. Each
// surviving piece gets its own vertices, shared with no other triangle.
Mesh ClipLeftOf(const Mesh& mesh, float maxX) {
    Mesh out;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Vertex tri[3] = {mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
                         mesh.vertices[mesh.indices[t + 2]]};
        // One Sutherland-Hodgman pass against the half plane x <= maxX.
        Vertex kept[4];
        // One line cuts a triangle into a piece of at most four corners, so `kept` cannot
        // overflow.
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const Vertex& a = tri[i];
            const Vertex& b = tri[(i + 1) % 3];
            bool aIn = a.pos.x <= maxX, bIn = b.pos.x <= maxX;
            if (aIn) kept[count++] = a;
            if (aIn != bIn) {
                // The ends lie on different sides of the line, so the divisor is never zero. An
                // edge from x = 0 to x = 4 cut at 1 gives s = 0.25.
                float s = (maxX - a.pos.x) / (b.pos.x - a.pos.x);
                kept[count++] = {Vector2::Lerp(a.pos, b.pos, s), Color::Lerp(a.color, b.color, s)};
            }
        }
        if (count < 3) continue;
        int base = static_cast<int>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), kept, kept + count);
        for (int i = 1; i + 1 < count; ++i)
            out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
    }
    return out;
}

// ---- tessellation -------------------------------------------------------------------------

namespace tessellation {

int CircleSegments(float radius) {
    float px = std::fabs(radius) * kPixelsPerUnit;
    // Covers radius zero, which would otherwise be a division by zero below.
    if (px <= kMaxChordErrorPx * 2) return 12;
    // A slice with half-angle h leaves a gap of px * (1 - cos h) between chord and circle; this
    // solves for h. At radius 1, px is 72 and h about 0.0913, giving 35 segments, rounded up to
    // 36.
    float half = std::acos(1 - kMaxChordErrorPx / px);
    int n = static_cast<int>(std::ceil(Mathf::PI / half));
    n = (n + 3) / 4 * 4;  // symmetric: the extremes lie on the axes, so bounds are exact
    // The upper limit takes over at a radius of about 13.8 units.
    return std::clamp(n, 12, 128);
}

// Positive for counter-clockwise points, negative for clockwise, zero for none. The unit square
// sums to 2 and returns 1.
float SignedArea(const std::vector<Vector2>& points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i)
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2;
}

void FillPolygon(const std::vector<Vector2>& input, Color top, Color bottom, Mesh& out) {
    std::vector<Vector2> pts = WithoutRepeats(input, true);
    if (pts.size() < 3) return;
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    Shade shade(pts, top, bottom);
    MeshWriter writer(out, shade);
    // `out` may already hold earlier shapes, so ring indices are shifted by this much when
    // triangles are written.
    int base = static_cast<int>(out.vertices.size());
    for (Vector2 p : pts) writer.Add(p);

    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    size_t cursor = 0;
    while (ring.size() > 3) {
        size_t m = ring.size();
        size_t ear = m;
        for (size_t k = 0; k < m; ++k) {
            size_t i = (cursor + k) % m;
            Vector2 a = pts[ring[(i + m - 1) % m]], b = pts[ring[i]], c = pts[ring[(i + 1) % m]];
            // A spike that doubles back also has a zero cross product; the dot product tells it
            // from a straight run.
            if (std::fabs(Cross(b - a, c - b)) < 1e-9f && Vector2::Dot(b - a, c - b) > 0) {
                ear = i;  // straight-through point: drop it, no triangle needed
                break;
            }
            if (IsEar(pts, ring, i)) {
                ear = i;
                break;
            }
        }
        // A self-touching outline can leave no clean ear; cut one anyway so we always end.
        if (ear == m) ear = cursor % m;
        int a = ring[(ear + m - 1) % m], b = ring[ear], c = ring[(ear + 1) % m];
        // A cut without area adds no triangle, but the corner still leaves the ring, so every pass
        // brings the loop closer to its end.
        if (std::fabs(Cross(pts[b] - pts[a], pts[c] - pts[b])) >= 1e-9f)
            writer.Triangle(base + a, base + b, base + c);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
        // The search goes on at the corner after the cut; if that was the last one, the modulo
        // above wraps it to the start. A convex pentagon 0..4 yields 4-0-1, then 4-1-2, and 2-3-4
        // is left for the final triangle.
        cursor = ear;
    }
    writer.Triangle(base + ring[0], base + ring[1], base + ring[2]);
}

void StrokePolyline(const std::vector<Vector2>& input, float width, bool closed, Color top,
                    Color bottom, Mesh& out) {
    std::vector<Vector2> pts = WithoutRepeats(input, closed);
    if (pts.empty() || width <= 0) return;
    float hw = width / 2;
    Shade shade(pts, top, bottom);
    MeshWriter w(out, shade);
    // A single point, or several in one place, becomes a round dot as wide as the stroke.
    if (pts.size() == 1) {
        Vector2 r{hw, 0};
        w.Fan(pts[0], r, r, 2 * Mathf::PI, StepsFor(2 * Mathf::PI, hw));
        return;
    }
    // Closing two points would run back over the same segment, so they are drawn as an open line
    // with caps.
    if (pts.size() == 2) closed = false;
    size_t n = pts.size();
    size_t segments = closed ? n : n - 1;
    auto dir = [&](size_t i) { return (pts[(i + 1) % n] - pts[i]).normalized(); };
    auto left = [&](size_t i) {
        Vector2 d = dir(i);
        return Vector2{-d.y, d.x} * hw;
    };
    // Each band is split along its centre line, so the joins' fans meet it edge to edge.
    for (size_t i = 0; i < segments; ++i) {
        Vector2 p0 = pts[i], p1 = pts[(i + 1) % n], l = left(i);
        // Corner order: a, b, c are left, centre and right at the start; d, e, f are right, centre
        // and left at the end. Bands share no vertices and overlap on the inner side of a turn.
        int a = w.Add(p0 + l), b = w.Add(p0), c = w.Add(p0 - l);
        int d = w.Add(p1 - l), e = w.Add(p1), f = w.Add(p1 + l);
        w.Triangle(a, b, e);
        w.Triangle(a, e, f);
        w.Triangle(b, c, d);
        w.Triangle(b, d, e);
    }
    // Round joins: fill the wedge on the outer side of every corner.
    for (size_t v = closed ? 0 : 1; v < (closed ? n : n - 1); ++v) {
        // The segment arriving at corner v. In a closed line corner 0 is reached by the last
        // segment: with three segments, (0 + 3 - 1) % 3 = 2.
        size_t in = (v + segments - 1) % segments;
        Vector2 lin = left(in), lout = left(v);
        float turn = Cross(dir(in), dir(v));
        // Going straight on leaves no gap to fill. A full reversal also has a zero cross product
        // but a negative dot product, so it still gets its half disc.
        if (std::fabs(turn) < 1e-6f && Vector2::Dot(dir(in), dir(v)) > 0) continue;
        // A left turn opens a gap on the right side and a right turn on the left. The ends are
        // swapped between the two cases so that the fan runs counter-clockwise in both.
        Vector2 from = turn > 0 ? -lin : lout, to = turn > 0 ? -lout : lin;
        float sweep = SweepCcw(AngleOf(from), AngleOf(to));
        w.Fan(pts[v], from, to, sweep, StepsFor(sweep, hw));
    }
    if (!closed) {  // round caps
        Vector2 l0 = left(0), l1 = left(n - 2);
        // Counter-clockwise from the left edge passes behind the start; at the far end the fan
        // goes from right to left, passing in front.
        w.Fan(pts[0], l0, -l0, Mathf::PI, StepsFor(Mathf::PI, hw));
        w.Fan(pts[n - 1], -l1, l1, Mathf::PI, StepsFor(Mathf::PI, hw));
    }
}

}  // namespace tessellation

// ---- Sprite -------------------------------------------------------------------------------

Sprite& Sprite::Add(Shape shape) {
    shapes_.push_back(std::move(shape));
    Invalidate();
    return *this;
}

// Null for an empty sprite, which makes the modifiers do nothing. The pointer is good only until
// another shape is added, as the vector may move its storage.
Sprite::Shape* Sprite::last() {
    return shapes_.empty() ? nullptr : &shapes_.back();
}

// `closed` keeps its default of true, so an outline runs all the way round a filled shape.
Sprite& Sprite::Polygon(std::vector<Vector2> points, Color color) {
    Shape s;
    s.points = std::move(points);
    s.top = s.bottom = color;
    return Add(std::move(s));
}

Sprite& Sprite::Circle(Vector2 center, float radius, Color color) {
    return Polygon(EllipsePoints(center, {radius, radius}), color);
}

Sprite& Sprite::Ellipse(Vector2 center, Vector2 radii, Color color) {
    return Polygon(EllipsePoints(center, radii), color);
}

Sprite& Sprite::RoundedRect(Vector2 center, Vector2 size, float radius, Color color) {
    return Polygon(RoundedRectPoints(center, size, radius), color);
}

Sprite& Sprite::RoundedPolygon(const std::vector<Vector2>& points, float radius, Color color) {
    return Polygon(RoundCorners(points, radius), color);
}

Sprite& Sprite::Stroke(std::vector<Vector2> points, float width, Color color, bool closed) {
    Shape s;
    s.points = std::move(points);
    s.stroke = true;
    s.closed = closed;
    s.width = width;
    s.top = s.bottom = color;
    return Add(std::move(s));
}

Sprite& Sprite::Arc(Vector2 center, float radius, float fromDegrees, float toDegrees, float width,
                    Color color) {
    float sweep = (toDegrees - fromDegrees) * Mathf::Deg2Rad;
    // Both ends are included, so there is one more point than steps: a quarter turn at radius 1
    // takes 9 steps and 10 points. A negative sweep runs clockwise.
    int steps = StepsFor(std::fabs(sweep), radius);
    std::vector<Vector2> pts;
    for (int i = 0; i <= steps; ++i) {
        float a = fromDegrees * Mathf::Deg2Rad +
                  sweep * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    return Stroke(std::move(pts), width, color, false);
}

Sprite& Sprite::Gradient(Color top, Color bottom) {
    if (Shape* s = last()) {
        s->top = top;
        s->bottom = bottom;
        Invalidate();
    }
    return *this;
}

Sprite& Sprite::Outline(float width, Color color) {
    if (Shape* s = last()) {
        s->outlineWidth = width;
        s->outlineColor = color;
        Invalidate();
    }
    return *this;
}

Sprite& Sprite::Rotate(float degrees) {
    Shape* s = last();
    if (!s || s->points.empty()) return *this;
    // The box is measured on the points as they stand now, without stroke or outline width, so
    // repeated turns may each use a slightly different centre.
    Vector2 lo = s->points[0], hi = lo;
    for (Vector2 p : s->points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rotate(degrees, (lo + hi) / 2);
}

Sprite& Sprite::Rotate(float degrees, Vector2 pivot) {
    if (Shape* s = last()) {
        for (Vector2& p : s->points) p = RotateAbout(p, pivot, degrees);
        Invalidate();
    }
    return *this;
}

// A point (1, 0) with scale 2, 90 degrees and offset (3, 0) goes to (2, 0), then (0, 2), then (3,
// 2). Only points are transformed; stroke and outline widths carry over unchanged. A mirroring
// scale reverses the winding, which FillPolygon corrects.
Sprite& Sprite::Append(const Sprite& other, Vector2 offset, float degrees, Vector2 scale) {
    for (Shape s : other.shapes_) {
        for (Vector2& p : s.points)
            p = RotateAbout({p.x * scale.x, p.y * scale.y}, {}, degrees) + offset;
        shapes_.push_back(std::move(s));
    }
    Invalidate();
    return *this;
}

// The reference points into the cache, which the next change to the sprite empties, so do not hold
// on to it across builder calls.
const Mesh& Sprite::Tessellate() const {
    if (mesh_) return *mesh_;
    Mesh mesh;
    for (const Shape& s : shapes_) {
        if (s.outlineWidth > 0) {
            // Drawn behind the shape and twice as wide, so exactly `outlineWidth` shows
            // outside the edge.
            float width = s.stroke ? s.width + 2 * s.outlineWidth : 2 * s.outlineWidth;
            tessellation::StrokePolyline(s.points, width, s.closed, s.outlineColor, s.outlineColor,
                                         mesh);
        }
        if (s.stroke)
            tessellation::StrokePolyline(s.points, s.width, s.closed, s.top, s.bottom, mesh);
        else
            tessellation::FillPolygon(s.points, s.top, s.bottom, mesh);
    }
    mesh_ = std::move(mesh);
    return *mesh_;
}

Rect Sprite::bounds() const {
    return Tessellate().bounds();
}

}  // namespace engine
