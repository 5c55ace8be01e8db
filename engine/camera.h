#pragma once
// The scene camera and the little ray geometry the drag code uses with it.
//
// The camera looks along +z from its transform's position; the view is orthographic,
// `orthographicSize` world units from the centre to the top edge, and as wide as the
// screen's aspect makes it. Screen points are pixels with the origin bottom-left.
// Rotation of the camera is not modelled (the game never turns it).

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal;
    float distance = 0;

    Plane() = default;
    // The normal is normalised; a zero normal gives a plane no ray can hit.
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);

    // True when the ray meets the plane ahead of its origin; `enter` is then the distance
    // along the ray. A ray parallel to the plane sets `enter` to 0 and returns false.
    bool Raycast(const Ray& ray, float& enter) const;
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
};

// Where a drag lands: the ray's point on the plane, or the ray's origin when the ray does
// not meet it (parallel, or an unset plane with a zero normal).
Vector3 PointOnPlaneOrOrigin(const Plane& plane, const Ray& ray);

class Camera : public Component {
  public:
    bool orthographic = true;    // only the orthographic projection is drawn
    float orthographicSize = 5;  // half the view height, world units
    Color backgroundColor = Color::Hex(0x8fd3f4);

    // The first enabled camera on an active object tagged "MainCamera", else the first
    // enabled camera; empty when the scenes have none.
    static Ref<Camera> main();

    float aspect() const;  // screen width / height
    int pixelWidth() const;
    int pixelHeight() const;
    // The world rectangle the camera shows.
    Rect worldRect() const;

    // z of the result is the camera's z plus `screen.z`.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // z of the result is the point's depth in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Starts on the camera's plane under the screen point, looking forward (+z).
    Ray ScreenPointToRay(Vector2 screen) const;
};

}  // namespace engine
