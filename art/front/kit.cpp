/*
 * Draws shapes given in a local frame onto a sprite. A Pen holds an offset, scale, turn and mirror
 * flag; its methods map points through P and lengths through L before handing them to the sprite,
 * so one drawing can be placed at different spots and sizes. Outlined shapes are painted twice, a
 * larger one in the outline colour and then the coloured one over it, so the order of calls
 * decides what is visible. The free functions either build point lists for the pen or compose
 * badges and small scenery from its shapes.
 */
#include "art/front/kit.h"

#include <algorithm>
#include <cmath>

namespace art::front {
namespace {

// Positive degrees turn counter-clockwise: {1, 0} turned by 90 becomes {0, 1}.
Vector2 Turn(Vector2 v, float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// A quarter of the segments of a full circle, but at least two, so that a tiny corner still gets a
// point between its ends.
int QuarterSteps(float radius) {
    return std::max(2, engine::tessellation::CircleSegments(radius) / 4);
}

// Walks the box counter-clockwise from the bottom right corner. Corner 0 sweeps -90 to 0 degrees,
// corner 1 sweeps 0 to 90, and so on, with the straight sides arising between the end of one arc
// and the start of the next.
std::vector<Vector2> CornerPoints(Vector2 c, Vector2 size, float r, int steps) {
    Vector2 h = size / 2;
    // A radius above half the shorter side would make the arcs cross, so it is cut to that half
    // and the box becomes a pill.
    r = engine::Mathf::Clamp(r, 0, std::min(h.x, h.y));
    // A sharp box needs just its four corners, in the same order as the arcs; otherwise each arc
    // would pile its points on one spot.
    if (r <= 1e-5f) return {c + Vector2{h.x, -h.y}, c + h, c + Vector2{-h.x, h.y}, c - h};
    const Vector2 centers[4] = {c + Vector2{h.x - r, -h.y + r}, c + Vector2{h.x - r, h.y - r},
                                c + Vector2{-h.x + r, h.y - r}, c + Vector2{-h.x + r, -h.y + r}};
    std::vector<Vector2> pts;
    for (int corner = 0; corner < 4; ++corner)
        for (Vector2 q : ArcPoints(centers[corner], r, -90.f + 90.f * corner, 90.f * corner, steps))
            pts.push_back(q);
    return pts;
}

// The angle between points of a corner's arc of `radius`: chords within half a pixel of the
// curve at 72 pixels per unit, and at least four points for a full turn (small corners need
// few points; the engine's circles keep twelve at least).
float ArcStep(float radius) {
    float px = radius * 72.f;
    // A chord over angle s strays r * (1 - cos(s / 2)) from its arc, and this solves that for half
    // a pixel. Radius 1 is 72 pixels and gives about 0.236 radians, or 13.5 degrees. For tiny
    // radii the argument of acos would leave its range, hence the fixed quarter turn.
    float step = px > 0.5f ? 2 * std::acos(1 - 0.5f / px) : engine::Mathf::PI / 2;
    return std::clamp(step, 2 * engine::Mathf::PI / 128, engine::Mathf::PI / 2);
}

// Corners replaced by arcs of `r` tangent to both edges (less where an edge is too short),
// counter-clockwise.
std::vector<Vector2> RoundedContour(std::vector<Vector2> pts, float r) {
    if (pts.size() < 3) return pts;
    // The winding is put right before the sharp-corner return below, so even an unrounded contour
    // comes out counter-clockwise, as Grown needs.
    if (engine::tessellation::SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (r <= 1e-5f) return pts;
    std::vector<Vector2> out;
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 v = pts[i], a = pts[(i + n - 1) % n], b = pts[(i + 1) % n];
        float la = (a - v).magnitude(), lb = (b - v).magnitude();
        // An edge without length has no direction and would divide by zero below.
        if (la < 1e-6f || lb < 1e-6f) continue;
        Vector2 da = (a - v) / la, db = (b - v) / lb;
        float cosA = std::clamp(Vector2::Dot(da, db), -1.f, 1.f);
        float half = std::acos(cosA) / 2;
        // An almost straight corner needs no arc, and in an almost closed spike the tangent nears
        // zero, so both keep their plain point.
        if (half > 1.56f || half < 1e-3f) {
            out.push_back(v);
            continue;
        }
        // The distance from the corner to where the arc touches each edge. Taking at most half of
        // the shorter edge keeps neighbouring arcs from overlapping: a right angle with r 0.2 and
        // edges of 0.3 gets t 0.15, and so a radius of 0.15.
        float t = std::min(r / std::tan(half), 0.5f * std::min(la, lb));
        float radius = t * std::tan(half);
        Vector2 bis = (da + db).normalized();
        Vector2 center = v + bis * (radius / std::sin(half));
        Vector2 p1 = v + da * t, p2 = v + db * t;
        float a1 = std::atan2(p1.y - center.y, p1.x - center.x);
        float a2 = std::atan2(p2.y - center.y, p2.x - center.x);
        // Wrapping into -PI to PI picks the short way round: from 170 to -170 degrees the raw -340
        // becomes 20. An inward corner gets a negative sweep, so its arc runs clockwise.
        float sweep = a2 - a1;
        while (sweep > engine::Mathf::PI) sweep -= 2 * engine::Mathf::PI;
        while (sweep < -engine::Mathf::PI) sweep += 2 * engine::Mathf::PI;
        int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / ArcStep(radius))));
        for (int k = 0; k <= steps; ++k) {
            float a = a1 + sweep * static_cast<float>(k) / static_cast<float>(steps);
            out.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return out;
}

// A counter-clockwise contour pushed out by `w` along its corner normals (mitres kept short,
// so sharp tips stay close to a stroked outline).
std::vector<Vector2> Grown(const std::vector<Vector2>& pts, float w) {
    size_t n = pts.size();
    std::vector<Vector2> out;
    out.reserve(n);
    auto normal = [&](size_t i) {
        // The edge's direction turned a quarter clockwise, which points outwards only on a
        // counter-clockwise contour.
        Vector2 d = (pts[(i + 1) % n] - pts[i]).normalized();
        return Vector2{d.y, -d.x};
    };
    for (size_t i = 0; i < n; ++i) {
        Vector2 n0 = normal((i + n - 1) % n), n1 = normal(i);
        Vector2 m = (n0 + n1).normalized();
        // The cosine of half the turn between the two edges. Dividing by it keeps both edges `w`
        // away: a square corner moves 1.41 * w. The floor of 0.5 limits the move of a sharp tip to
        // 2 * w.
        float c = Vector2::Dot(m, n1);
        out.push_back(pts[i] + m * (w / std::max(c, 0.5f)));
    }
    return out;
}

}  // namespace

// ---- pen ------------------------------------------------------------------------------------

Pen Pen::At(Vector2 offset, float scale, float degrees, bool mirror) const {
    // The child is a copy that draws on the same sprite and leaves this pen unchanged. Its line
    // width is not scaled, so outlines stay equally thick at every size.
    Pen child = *this;
    child.o_ = P(offset);
    child.k_ = k_ * scale;
    // Mirroring reverses the sense of a turn, so a child of a mirrored pen turns the other way.
    // Two mirrors cancel each other out on the next line.
    child.deg_ = deg_ + (mirror_ ? -degrees : degrees);
    child.mirror_ = mirror_ != mirror;
    return child;
}

// The order is mirror, scale, turn, move. With offset (1, 0), scale 2, 90 degrees and mirror on,
// (1, 0) becomes (-1, 0), (-2, 0), (0, -2) and finally (1, -2).
Vector2 Pen::P(Vector2 v) const {
    if (mirror_) v.x = -v.x;
    return o_ + Turn(v * k_, deg_);
}

Pen& Pen::Rect(Vector2 c, Vector2 size, float r, Color col) {
    // Corners are cut for the radius as drawn, so a magnified pen shows no facets.
    std::vector<Vector2> pts = CornerPoints(c, size, r, QuarterSteps(L(r)));
    // The corners are rounded in local units and mapped afterwards, so the box turns with the pen.
    for (Vector2& q : pts) q = P(q);
    s_->Polygon(std::move(pts), col);
    return *this;
}

Pen& Pen::Poly(const std::vector<Vector2>& pts, float r, Color col) {
    std::vector<Vector2> mapped;
    mapped.reserve(pts.size());
    for (Vector2 q : pts) mapped.push_back(P(q));
    // The points are already in the sprite's units here, so the radius has to be scaled to match
    // them.
    if (r > 0)
        s_->RoundedPolygon(mapped, L(r), col);
    else
        s_->Polygon(std::move(mapped), col);
    return *this;
}

Pen& Pen::Circle(Vector2 c, float r, Color col) {
    s_->Circle(P(c), L(r), col);
    return *this;
}

Pen& Pen::Ellipse(Vector2 c, Vector2 radii, Color col) {
    s_->Ellipse(P(c), radii * k_, col);
    // The radii know nothing of the pen's turn, so the ellipse is turned about its own centre.
    // Mirroring needs no such step, as an ellipse is symmetric.
    if (std::fabs(deg_) > 1e-3f) s_->Rotate(deg_, P(c));
    return *this;
}

Pen& Pen::Line(const std::vector<Vector2>& pts, float w, Color col, bool closed) {
    std::vector<Vector2> mapped;
    mapped.reserve(pts.size());
    for (Vector2 q : pts) mapped.push_back(P(q));
    s_->Stroke(std::move(mapped), L(w), col, closed);
    return *this;
}

Pen& Pen::Disc(Vector2 c, float r, Color col, float weight) {
    // Circle scales its radius again, so the line width is divided by the scale first. A line of
    // 0.04 on a pen of scale 2 adds 0.02 here and is drawn as 0.04.
    Circle(c, r + line_ * weight / k_, p::Outline);
    return Circle(c, r, col);
}

Pen& Pen::Box(Vector2 c, Vector2 size, float r, Color col, float weight) {
    float grow = line_ * weight / k_;
    // The size grows on both sides and the radius by the same amount, which keeps the border
    // equally wide round the corners.
    Rect(c, size + Vector2{grow, grow} * 2, r + grow, p::Outline);
    return Rect(c, size, r, col);
}

Pen& Pen::Oval(Vector2 c, Vector2 radii, Color col, float weight) {
    float grow = line_ * weight / k_;
    Ellipse(c, radii + Vector2{grow, grow}, p::Outline);
    return Ellipse(c, radii, col);
}

Pen& Pen::Solid(const std::vector<Vector2>& pts, float r, Color col, float weight) {
    std::vector<Vector2> mapped;
    mapped.reserve(pts.size());
    for (Vector2 q : pts) mapped.push_back(P(q));
    // Mapping through a mirrored pen reverses the winding; RoundedContour restores it, so Grown
    // pushes outwards and not inwards.
    std::vector<Vector2> round = RoundedContour(mapped, L(r));
    // This must come before the next line, which moves the contour away. The width is not divided
    // by the scale because these points are already mapped.
    s_->Polygon(Grown(round, line_ * weight), p::Outline);
    s_->Polygon(std::move(round), col);
    return *this;
}

Pen& Pen::Arc(Vector2 c, float r, float fromDeg, float toDeg, float w, Color col) {
    // Mirroring turns an angle a into 180 - a, which also swaps the ends: 0 to 90 becomes 90 to
    // 180, still in rising order.
    if (mirror_) {
        float from = 180 - toDeg;
        toDeg = 180 - fromDeg;
        fromDeg = from;
    }
    s_->Arc(P(c), L(r), fromDeg + deg_, toDeg + deg_, L(w), col);
    return *this;
}

Pen& Pen::Fade(Color top, Color bottom) {
    s_->Gradient(top, bottom);
    return *this;
}

Pen& Pen::Edge(float weight) {
    s_->Outline(line_ * weight);
    return *this;
}

Pen& Pen::Edge(float weight, Color col) {
    s_->Outline(line_ * weight, col);
    return *this;
}

// ---- shapes ---------------------------------------------------------------------------------

std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner, int tips, float degrees) {
    // Outer and inner points alternate, 180 / tips degrees apart, so five tips give ten points at
    // steps of 36 degrees. The first tip points along `degrees`.
    std::vector<Vector2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        float a = (degrees + 180.f * static_cast<float>(i) / static_cast<float>(tips)) *
                  engine::Mathf::Deg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
    }
    return pts;
}

// `size` is the distance from the centre to a corner, not a side, and the first corner points
// along `degrees`.
std::vector<Vector2> TrianglePoints(Vector2 c, float size, float degrees) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 3; ++i) pts.push_back(c + Turn({size, 0}, degrees + 120.f * i));
    return pts;
}

// Closes a top line with the rounded lower half of a box. The top must run from left to right,
// because the contour goes on down the right side and back to the left. The radius is not limited
// here, so it has to fit within half of each side.
std::vector<Vector2> BandBelow(Vector2 c, Vector2 size, float r, const std::vector<Vector2>& top) {
    Vector2 h = size / 2;
    std::vector<Vector2> pts = top;
    int n = QuarterSteps(r);
    for (Vector2 q : ArcPoints(c + Vector2{h.x - r, -h.y + r}, r, 0, -90, n)) pts.push_back(q);
    for (Vector2 q : ArcPoints(c + Vector2{-h.x + r, -h.y + r}, r, -90, -180, n)) pts.push_back(q);
    return pts;
}

// The weaker second wave, 2.3 times as fast, keeps the hills from looking regular, and heights
// stay within 1.35 * amp of the base. There must be at least one step, since t divides by their
// number.
std::vector<Vector2> Rolling(float x0, float x1, float base, float amp, float periods, float phase,
                             int steps) {
    std::vector<Vector2> pts;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float a = 2 * engine::Mathf::PI * periods * t + phase;
        pts.push_back({x0 + (x1 - x0) * t,
                       base + amp * std::sin(a) + amp * 0.35f * std::sin(a * 2.3f + 1.1f)});
    }
    return pts;
}

void Mark(Pen& pen, const std::vector<std::vector<Vector2>>& strokes, float width, Color col,
          float weight) {
    float outline = width + 2 * pen.line() * weight / pen.L(1);
    // All outlines go down before any colour, so where strokes meet no outline cuts across the
    // mark.
    for (const auto& s : strokes) pen.Line(s, outline, p::Outline);
    for (const auto& s : strokes) pen.Line(s, width, col);
}

std::vector<Vector2> Raised(std::vector<Vector2> pts, float dy) {
    for (Vector2& q : pts) q.y += dy;
    return pts;
}

void Band(Pen& pen, const std::vector<Vector2>& top, float bottom, float line, Color edge,
          Color col, Color low) {
    if (top.empty()) return;
    // The copy raised by `line` is painted first and shows only as a strip above the fill, so the
    // band gets an edge along its top and none at the sides or bottom.
    std::vector<Vector2> raised = Raised(top, line), fill = top;
    for (auto* pts : {&raised, &fill})
        pts->insert(pts->end(), {{top.back().x, bottom}, {top.front().x, bottom}});
    if (line > 0) pen.Poly(raised, 0, edge);
    pen.Poly(fill, 0, col).Fade(col, low);
}

// Flattens rather than clips: a point at 1.4 with maxY 1 drops to 1 and keeps its x, so the number
// of points stays the same.
std::vector<Vector2> CutAbove(std::vector<Vector2> pts, float maxY) {
    for (Vector2& q : pts) q.y = std::min(q.y, maxY);
    return pts;
}

// The clear rectangle paints nothing visible but counts as a shape, which gives the sprite an
// extent of this size about its origin.
void Frame(Sprite& s, Vector2 size) {
    Vector2 h = size / 2;
    s.Polygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, Color::clear());
}

Sprite RoundButton(std::string_view name, Color color) {
    Sprite s{std::string(name)};
    s.Circle({0, 0}, 1.0f, Shade(color, -0.3f)).Outline(kUiLine);
    // The face sits 0.07 above the rim's centre, so 0.17 of the rim shows below it but only 0.03
    // above, which makes the button look thick.
    s.Circle({0, 0.07f}, 0.9f, color).Gradient(Shade(color, 0.25f), color);
    s.Ellipse({-0.05f, 0.55f}, {0.55f, 0.2f}, p::Shine);
    return s;
}

// ---- small scenery --------------------------------------------------------------------------

namespace {
// A hash in place of a random number, from 0 up to 0.999: the same brick gets the same tone on
// every run.
float Jitter(int i, int salt) {
    unsigned h = static_cast<unsigned>(i * 7919 + salt * 104729) * 2654435761u;
    h ^= h >> 15;
    return static_cast<float>(h % 1000) / 1000.f;
}
}  // namespace

void Bricks(Pen& pen, Vector2 bl, int columns, int rows, float w, float h, Color brick) {
    float gap = w * 0.08f;
    Vector2 size{w * static_cast<float>(columns), h * static_cast<float>(rows)};
    pen.Box(bl + size / 2, size + Vector2{gap, gap}, gap, Color::Hex(0xe9dcc6));
    for (int r = 0; r < rows; ++r) {
        float y = bl.y + h * (static_cast<float>(r) + 0.5f);
        float shift = r % 2 == 0 ? 0 : w / 2;
        // Odd rows are shifted by half a brick, so they need column -1 to fill their left end.
        // With three bricks of width 1, such a row has halves at 0 to 0.5 and 2.5 to 3. In even
        // rows column -1 is clipped to no width and skipped below.
        for (int c = -1; c < columns; ++c) {
            float x0 = std::max(bl.x, bl.x + shift + w * static_cast<float>(c));
            float x1 = std::min(bl.x + size.x, bl.x + shift + w * static_cast<float>(c + 1));
            if (x1 - x0 < w * 0.2f) continue;
            Color tone = Shade(brick, (Jitter(r * 31 + c, 3) - 0.5f) * 0.2f);
            pen.Rect({(x0 + x1) / 2, y}, {x1 - x0 - gap, h - gap}, gap * 0.8f, tone);
        }
    }
}

void Cone(Pen& pen, Vector2 f, float h) {
    pen.Box(f + Vector2{0, h * 0.05f}, {h * 0.8f, h * 0.1f}, h * 0.03f, p::OrangeDark, 0.8f);
    pen.Solid({f + Vector2{-h * 0.3f, h * 0.1f}, f + Vector2{h * 0.3f, h * 0.1f},
               f + Vector2{h * 0.06f, h}, f + Vector2{-h * 0.06f, h}},
              h * 0.05f, p::Orange, 0.8f);
    // The cone's sides are about 0.22 * h from the middle at the band's foot and 0.17 * h at its
    // top, so the band stays just inside them. Change it together with the body.
    pen.Poly({f + Vector2{-h * 0.21f, h * 0.4f}, f + Vector2{h * 0.21f, h * 0.4f},
              f + Vector2{h * 0.16f, h * 0.58f}, f + Vector2{-h * 0.16f, h * 0.58f}},
             0, p::White);
}

// `h` reaches the middle of the flower, so the petals rise above it. The head is painted last and
// hides the stem's end.
void Flower(Pen& pen, Vector2 f, float h, Color petals) {
    Vector2 c = f + Vector2{0, h};
    pen.Line({f, c}, h * 0.12f, p::GreenDark);
    float r = h * 0.2f;
    pen.Solid(StarPoints(c, r * 1.75f, r * 0.9f, 5), r * 0.7f, petals, 0.6f);
    pen.Disc(c, r * 0.65f, p::Yellow, 0.6f);
}

namespace {

// Round puffs melted into one blob with one outline round the whole (clouds, tree tops).
void Puffs(Pen& pen, const std::vector<std::pair<Vector2, float>>& puffs, Color col,
           float weight = 1) {
    float line = pen.line() * weight / pen.L(1);
    for (auto [c, r] : puffs) pen.Circle(c, r + line, p::Outline);
    for (auto [c, r] : puffs) pen.Circle(c, r, col);
}

}  // namespace

void TreeShape(Pen& pen, Vector2 f, float h) {
    // The trunk reaches up to 0.45 * h, well into the crown that starts at 0.28 * h and is painted
    // over it. The top puff ends at exactly h, before its outline.
    pen.Box(f + Vector2{0, h * 0.22f}, {h * 0.14f, h * 0.46f}, h * 0.05f, p::EarthDark);
    Puffs(pen,
          {{f + Vector2{0, h * 0.72f}, h * 0.28f},
           {f + Vector2{-h * 0.2f, h * 0.55f}, h * 0.2f},
           {f + Vector2{h * 0.21f, h * 0.56f}, h * 0.21f},
           {f + Vector2{0, h * 0.5f}, h * 0.22f}},
          p::GreenDark);
    pen.Circle(f + Vector2{-h * 0.07f, h * 0.78f}, h * 0.1f, Shade(p::Green, 0.1f));
    pen.Circle(f + Vector2{h * 0.14f, h * 0.58f}, h * 0.07f, Shade(p::Green, 0.1f));
}

void CloudShape(Pen& pen, Vector2 c, float w) {
    // Centres and radii share this factor, so the cloud keeps its shape. The puffs span -1.25 to
    // 1.33 before scaling, which makes it slightly wider than `w`.
    float k = w / 2.4f;
    std::vector<std::pair<Vector2, float>> puffs{{{-0.8f, -0.05f}, 0.45f},
                                                 {{-0.2f, 0.22f}, 0.62f},
                                                 {{0.5f, 0.12f}, 0.52f},
                                                 {{0.95f, -0.1f}, 0.38f},
                                                 {{0.1f, -0.18f}, 0.45f}};
    for (auto& [q, r] : puffs) {
        q = c + q * k;
        r *= k;
    }
    Puffs(pen, puffs, p::White, 0.8f);
    pen.Ellipse(c + Vector2{-0.35f, 0.45f} * k, Vector2{0.28f, 0.1f} * k, Color::Hex(0xe9f7ff));
}

void SunShape(Pen& pen, Vector2 c, float r) {
    pen.Solid(StarPoints(c, r * 1.6f, r * 1.12f, 12), r * 0.1f, p::YellowLight, 0.8f);
    pen.Disc(c, r, p::Yellow).Fade(p::YellowLight, p::Yellow);
    pen.Circle(c + Vector2{-0.3f, 0.15f} * r, r * 0.09f, p::Outline);
    pen.Circle(c + Vector2{0.3f, 0.15f} * r, r * 0.09f, p::Outline);
    // The angles lie evenly about 270, straight down, so the arc curves up at both ends as a
    // smile.
    pen.Arc(c + Vector2{0, -0.06f} * r, r * 0.38f, 205, 335, r * 0.09f, p::Outline);
    if (r > 0.4f)  // cheeks, where they show
        for (float side : {-1.f, 1.f})
            pen.Circle(c + Vector2{0.55f * side, -0.15f} * r, r * 0.12f,
                       Color::Hex(0xff9a6a, 0.7f));
}

void Girder(Pen& pen, Vector2 a, Vector2 b, float depth, Color col) {
    Vector2 d = b - a;
    float len = d.magnitude();
    // Without length there is no direction to divide out, so nothing is drawn.
    if (len <= 0) return;
    Vector2 u = d / len, n{-u.y, u.x};
    Vector2 half = n * (depth / 2);
    std::vector<Vector2> zig;
    // Bays about as long as the girder is deep keep the web near 45 degrees. A length of 2 with
    // depth 0.3 gives 7 bays and 8 zigzag points; the depth must be above zero.
    int bays = std::max(1, static_cast<int>(std::lround(len / depth)));
    for (int i = 0; i <= bays; ++i)
        zig.push_back(a + d * (static_cast<float>(i) / bays) + (i % 2 == 0 ? half : -half));
    float chord = depth * 0.2f, web = depth * 0.12f;
    std::vector<Vector2> upper{a + half, b + half}, lower{a - half, b - half};
    float line = 2 * pen.line() / pen.L(1);
    pen.Line(upper, chord + line, p::Outline);
    pen.Line(lower, chord + line, p::Outline);
    // The web comes after the chords' outlines and before their colour, so the chords cover its
    // ends.
    pen.Line(zig, web, Shade(col, -0.25f));
    pen.Line(upper, chord, col);
    pen.Line(lower, chord, col);
}

// ---- badges ---------------------------------------------------------------------------------

std::vector<Vector2> ShieldPoints(Vector2 c, float s) {
    std::vector<Vector2> pts{c + Vector2{0, 0.95f} * s, c + Vector2{-0.8f, 0.68f} * s};
    std::vector<Vector2> left{c + Vector2{-0.8f, 0.68f} * s, c + Vector2{-0.75f, -0.1f} * s,
                              c + Vector2{-0.4f, -0.65f} * s, c + Vector2{0, -0.98f} * s};
    std::vector<Vector2> side = detail::Smooth(left, 4);
    // The first point of the smoothed side is skipped because the upper left corner is already in
    // the list.
    pts.insert(pts.end(), side.begin() + 1, side.end());
    // Walks the left side back up, reflected about c.x, to make the right one. It skips the bottom
    // tip, which lies on the axis and would otherwise appear twice.
    for (auto it = side.rbegin() + 1; it != side.rend(); ++it)
        pts.push_back({2 * c.x - it->x, it->y});
    return pts;
}

void Keyhole(Pen& pen, Vector2 c, float s, Color col) {
    pen.Circle(c + Vector2{0, 0.12f} * s, 0.2f * s, col);
    // The slot starts at 0.05 * s while the circle reaches down to -0.08 * s, so the two overlap
    // and read as one hole.
    pen.Poly({c + Vector2{-0.09f, 0.05f} * s, c + Vector2{0.09f, 0.05f} * s,
              c + Vector2{0.14f, -0.35f} * s, c + Vector2{-0.14f, -0.35f} * s},
             0.04f * s, col);
}

}  // namespace art::front
