/*
 * Converts points between world, viewport and screen space for an unrotated orthographic view, and
 * intersects rays with planes. Viewport space, 0 to 1 across the visible rectangle, is the middle
 * step: the screen conversions only scale by pixel size around the viewport ones. Camera position
 * and screen size are read on each call, so results follow a move or resize at once.
 */
#include "engine/camera.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/runtime.h"

namespace engine {

// distance is computed from the already normalised normal, which relies on normal being declared
// first in Plane. Normal (0,0,2) through (0,0,5) becomes (0,0,1) with distance -5.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    // With that plane, a ray from z = -10 along +z gives -(-10 - 5) / 1 = 15. A plane behind the
    // origin leaves a negative enter and returns false, so check the result before using it.
    enter = -(Vector3::Dot(ray.origin, normal) + distance) / along;
    return enter > 0;
}

Vector3 PointOnPlaneOrOrigin(const Plane& plane, const Ray& ray) {
    float enter = 0;
    return plane.Raycast(ray, enter) ? ray.GetPoint(enter) : ray.origin;
}

Ref<Camera> Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    Camera* first = nullptr;
    for (Scene* scene : Runtime::Current().LoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (!object->activeInHierarchy() || object->IsDestroying()) continue;
            for (const auto& cam : object->GetComponents<Camera>()) {
                if (!cam->enabled()) continue;
                if (object->CompareTag("MainCamera")) return cam;
                // Only remembered as a fallback, since a tagged camera may still turn up in a
                // later object or scene.
                if (!first) first = cam.get();
            }
        }
    }
    return Ref<Camera>(first);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    // A screen height of 0 counts as 1 to avoid dividing by zero.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Rect Camera::worldRect() const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    // At the origin with size 5 on a 1920x1080 screen, this is about x -8.89, y -5, width 17.78,
    // height 10.
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Rect r = worldRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height,
            transform()->position().z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Rect r = worldRect();
    return {(world.x - r.x) / r.width, (world.y - r.y) / r.height,
            world.z - transform()->position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Orthographic rays are all parallel, so only the origin varies with the screen point.
    return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}};
}

}  // namespace engine
