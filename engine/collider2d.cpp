/*
 * Places box and circle colliders in world space and answers point, overlap and ray queries on the
 * placed shapes. A collider stores no placed shape: each query takes the transform's current
 * local-to-world map, lets the subclass turn it into a WorldShape and does the geometry on that.
 * The axis-aligned bounds are worked out while a shape is built, and Overlaps rejects by them
 * first, so code that changes a shape's centre, axes or size must refresh them too. Enabling
 * registers a collider with the current physics world; disabling or destroying it takes it out.
 */
#include "engine/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics2d.h"
#include "engine/pointer_events.h"

namespace engine {

namespace {

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vector2 Perp(Vector2 v) {
    return {-v.y, v.x};
}

// Needs centre, axes and half-sizes set beforehand. Each axis adds the absolute value of its
// share, so the sign of an axis does not matter: half-sizes (2, 1) turned by 90 degrees give ex =
// 0*2 + 1*1 = 1 and ey = 1*2 + 0*1 = 2.
void SetBoxBounds(WorldShape& s) {
    float ex = std::fabs(s.axisX.x) * s.halfSize.x + std::fabs(s.axisY.x) * s.halfSize.y;
    float ey = std::fabs(s.axisX.y) * s.halfSize.x + std::fabs(s.axisY.y) * s.halfSize.y;
    s.aabbMin = {s.center.x - ex, s.center.y - ey};
    s.aabbMax = {s.center.x + ex, s.center.y + ey};
}

// Half-width of a box's shadow on a unit axis.
float ProjectedRadius(const WorldShape& box, Vector2 axis) {
    return box.halfSize.x * std::fabs(Vector2::Dot(box.axisX, axis)) +
           box.halfSize.y * std::fabs(Vector2::Dot(box.axisY, axis));
}

// Separating-axis test: two rectangles are apart exactly when their shadows are apart on one of
// their four face directions, so one gap is enough to answer. The strict comparison makes boxes
// that just touch count as overlapping.
bool BoxesOverlap(const WorldShape& p, const WorldShape& q) {
    Vector2 d = q.center - p.center;
    for (Vector2 axis : {p.axisX, p.axisY, q.axisX, q.axisY})
        if (std::fabs(Vector2::Dot(d, axis)) > ProjectedRadius(p, axis) + ProjectedRadius(q, axis))
            return false;
    return true;
}

// The point of a box nearest to p.
Vector2 ClosestOnBox(const WorldShape& box, Vector2 p) {
    Vector2 d = p - box.center;
    // Clamping leaves a point inside the box unchanged, so BoxCircleOverlap gets distance 0 for a
    // circle centred inside the box.
    float x = Mathf::Clamp(Vector2::Dot(d, box.axisX), -box.halfSize.x, box.halfSize.x);
    float y = Mathf::Clamp(Vector2::Dot(d, box.axisY), -box.halfSize.y, box.halfSize.y);
    return box.center + box.axisX * x + box.axisY * y;
}

bool BoxCircleOverlap(const WorldShape& box, const WorldShape& circle) {
    return (circle.center - ClosestOnBox(box, circle.center)).sqrMagnitude() <=
           circle.radius * circle.radius;
}

// Slab test in the box's own frame.
bool RaycastBox(const WorldShape& box, Vector2 origin, Vector2 dir, float maxDistance,
                float& distance, Vector2& normal) {
    Vector2 rel = origin - box.center;
    float o[2] = {Vector2::Dot(rel, box.axisX), Vector2::Dot(rel, box.axisY)};
    float v[2] = {Vector2::Dot(dir, box.axisX), Vector2::Dot(dir, box.axisY)};
    float h[2] = {box.halfSize.x, box.halfSize.y};
    Vector2 axes[2] = {box.axisX, box.axisY};
    // The ray is inside the box between enter and leave. Starting enter at 0 means a ray that
    // begins inside reports distance 0 and the normal -dir; starting leave at maxDistance rejects
    // boxes that are too far.
    float enter = 0, leave = maxDistance;
    Vector2 enterNormal = -dir;
    for (int i = 0; i < 2; ++i) {
        // The ray runs parallel to this pair of faces: it either misses outright or this axis sets
        // no limit. The test also avoids dividing by almost zero.
        if (std::fabs(v[i]) < 1e-12f) {
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        // With half-size 1, o = -3 and v = 1, t1 = 2 and t2 = 4: the ray enters after 2 through
        // the negative face.
        float t1 = (-h[i] - o[i]) / v[i];
        float t2 = (h[i] - o[i]) / v[i];
        float sign = -1;  // t1 is where the ray crosses the face on the negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > enter) {
            enter = t1;
            enterNormal = axes[i] * sign;
        }
        leave = std::min(leave, t2);
        // Also rejects a box behind the origin, whose t2 is negative while enter is at least 0.
        if (enter > leave) return false;
    }
    distance = enter;
    normal = enterNormal;
    return true;
}

bool RaycastCircle(const WorldShape& c, Vector2 origin, Vector2 dir, float maxDistance,
                   float& distance, Vector2& normal) {
    Vector2 rel = origin - c.center;
    float r2 = c.radius * c.radius;
    // Points on the ray at distance r from the centre solve t*t + 2*b*t + cc = 0, which holds only
    // for a unit dir. From 5 units away, aimed at the centre of a circle of radius 2: cc = 21, b =
    // -5, disc = 4, so t = 5 - 2 = 3.
    float cc = rel.sqrMagnitude() - r2;
    if (cc <= 0) {
        distance = 0;
        normal = -dir;
        return true;
    }
    float b = Vector2::Dot(rel, dir);
    float disc = b * b - cc;
    // From outside, b > 0 means the ray is heading away from the centre; a negative disc means its
    // line passes the circle by.
    if (b > 0 || disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = std::max(0.f, t);
    normal = (rel + dir * distance).normalized();
    return true;
}

}  // namespace

// ---------------------------------------------------------------- shapes

WorldShape WorldShape::Box(Vector2 center, Vector2 halfSize, float degrees) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    float r = degrees * Mathf::Deg2Rad;
    s.axisX = {std::cos(r), std::sin(r)};
    s.axisY = Perp(s.axisX);
    // A negative half-size would turn the clamp range in ClosestOnBox upside down and make
    // Contains fail for every point.
    s.halfSize = {std::fabs(halfSize.x), std::fabs(halfSize.y)};
    SetBoxBounds(s);
    return s;
}

WorldShape WorldShape::Circle(Vector2 center, float radius) {
    WorldShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    s.aabbMin = {center.x - s.radius, center.y - s.radius};
    s.aabbMax = {center.x + s.radius, center.y + s.radius};
    return s;
}

bool WorldShape::Contains(Vector2 p) const {
    Vector2 d = p - center;
    // Squared lengths give the same answer without a square root. Points on the edge count as
    // inside for both kinds.
    if (kind == Kind::Circle) return d.sqrMagnitude() <= radius * radius;
    return std::fabs(Vector2::Dot(d, axisX)) <= halfSize.x &&
           std::fabs(Vector2::Dot(d, axisY)) <= halfSize.y;
}

bool WorldShape::Overlaps(const WorldShape& o) const {
    // Cheap rejection before the exact tests; it is strict as well, so touching bounds go on to
    // them.
    if (aabbMin.x > o.aabbMax.x || o.aabbMin.x > aabbMax.x || aabbMin.y > o.aabbMax.y ||
        o.aabbMin.y > aabbMax.y)
        return false;
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        float r = radius + o.radius;
        return (center - o.center).sqrMagnitude() <= r * r;
    }
    if (kind == Kind::Box && o.kind == Kind::Box) return BoxesOverlap(*this, o);
    // BoxCircleOverlap takes the box first, so the operands are swapped when this shape is the
    // circle.
    return kind == Kind::Box ? BoxCircleOverlap(*this, o) : BoxCircleOverlap(o, *this);
}

bool WorldShape::Raycast(Vector2 origin, Vector2 dir, float maxDistance, float& distance,
                         Vector2& normal) const {
    if (kind == Kind::Circle)
        return RaycastCircle(*this, origin, dir, maxDistance, distance, normal);
    return RaycastBox(*this, origin, dir, maxDistance, distance, normal);
}

// ---------------------------------------------------------------- colliders

// Numbered by the runtime's world, so that every run numbers its colliders alike.
Collider2D::Collider2D()
    : serial_(Runtime::HasCurrent() ? Physics2DWorld::Current().NextSerial() : 0) {}

Collider2D::~Collider2D() {
    if (world_) world_->Forget(*this);
}

WorldShape Collider2D::worldShape() const {
    // A collider with no transform is placed by a default Affine2D.
    Transform* t = owner_ ? &owner_->transformRef() : transform().get();
    return PlaceShape(t ? t->localToWorld() : Affine2D{});
}

Bounds Collider2D::bounds() const {
    WorldShape s = worldShape();
    // Midpoint and half-span of the bounds: x from 1 to 5 gives centre 3 and extent 2.
    Vector2 c = (s.aabbMin + s.aabbMax) * 0.5f;
    Vector2 e = (s.aabbMax - s.aabbMin) * 0.5f;
    auto t = transform();
    return {{c.x, c.y, t ? t->position().z : 0.f}, {e.x, e.y, 0}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return worldShape().Contains(point);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return worldShape().Overlaps(other.worldShape());
}

// Presses on scene objects land on their colliders: the first collider switches them on.
void Collider2D::OnEnable() {
    Physics2DWorld::Current().Register(*this);
    Runtime::Current().Subsystem<PointerEvents>();
}

void Collider2D::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider2D::OnDestroy() {
    if (world_) world_->Unregister(*this);
}

// The map's columns are the images of the local axes, so their lengths are the scales: size (2, 1)
// under scale 3 gives half-sizes 3 and 1.5. The second axis is made perpendicular to the first
// instead of being read from the map; a mirrored map needs no special care, as a box is symmetric
// about its centre.
WorldShape BoxCollider2D::PlaceShape(const Affine2D& m) const {
    Vector2 columnX{m.a, m.b};
    float sx = columnX.magnitude();
    float sy = Vector2{m.c, m.d}.magnitude();
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = m.Apply(offset);
    // At zero width scale the column has no direction, so a default axis replaces a division by
    // zero.
    s.axisX = sx > 1e-12f ? columnX / sx : Vector2{1, 0};
    s.axisY = Perp(s.axisX);
    s.halfSize = {std::fabs(size.x) * 0.5f * sx, std::fabs(size.y) * 0.5f * sy};
    SetBoxBounds(s);
    return s;
}

WorldShape CircleCollider2D::PlaceShape(const Affine2D& m) const {
    // A circle stays a circle under uneven scale: radius 0.5 under scales 2 and 3 becomes 1.5.
    float scale = std::max(Vector2{m.a, m.b}.magnitude(), Vector2{m.c, m.d}.magnitude());
    return WorldShape::Circle(m.Apply(offset), radius * scale);
}

}  // namespace engine
