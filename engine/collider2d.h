#pragma once
// Box and circle colliders and the world shapes they place from their object's transform.
// How colliders meet in the trigger pass and answer queries: see physics2d.h.

#include <cmath>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/transform.h"

namespace engine {

class GameObject;
class Physics2DWorld;

// An axis-aligned box in world space: centre and half-sizes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};
    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y;
    }
    bool Intersects(const Bounds& o) const {
        return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
};

// A collider's shape placed in the world: an oriented box or a circle, with its world
// axis-aligned bounds.
struct WorldShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 center{};
    Vector2 axisX{1, 0};  // unit axes of a box
    Vector2 axisY{0, 1};
    Vector2 halfSize{};  // box half-sizes along axisX / axisY
    float radius = 0;    // circle
    Vector2 aabbMin{}, aabbMax{};

    static WorldShape Box(Vector2 center, Vector2 halfSize, float degrees);
    static WorldShape Circle(Vector2 center, float radius);
    bool Contains(Vector2 p) const;
    bool Overlaps(const WorldShape& other) const;
    // Distance along a unit direction to the first point of the shape (0 when the origin
    // is inside), with the surface normal there; false when the ray misses within maxDistance.
    bool Raycast(Vector2 origin, Vector2 unitDirection, float maxDistance, float& distance,
                 Vector2& normal) const;
};

class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset{};  // local: turns and scales with the object
    bool isTrigger = false;
    // The collider's own switch is Component::enabled() / SetEnabled().

    // World axis-aligned bounds of the shape; the centre's z is the object's world z.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // True when the two shapes overlap as they stand now (not just their bounds).
    bool IsTouching(const Collider2D& other) const;
    // The shape placed by the transform as it stands now.
    WorldShape worldShape() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // The shape for the object's local-to-world map, offset included.
    virtual WorldShape PlaceShape(const Affine2D& localToWorld) const = 0;

  private:
    friend class Physics2DWorld;
    friend class Physics2D;
    unsigned serial_ = 0;  // creation order in its world: later ones win ties in queries
    int slot_ = -1;        // index in the world's list while registered
    Physics2DWorld* world_ = nullptr;
    GameObject* owner_ = nullptr;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};  // local, full width and height

  protected:
    WorldShape PlaceShape(const Affine2D& localToWorld) const override;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;  // local; scaled by the larger of |sx|, |sy|

  protected:
    WorldShape PlaceShape(const Affine2D& localToWorld) const override;
};

}  // namespace engine
