/*
 * Turns touch input into world-space answers: whether a tap began on a given collider, where the
 * finger is, and what overlaps an object's box. Both tap queries go through ClickedOn, which
 * checks touch count and phase, converts the point with TouchWorldPoint and then asks physics.
 * Tap, phase and position results stay in static members until a later query or ResetRunState
 * replaces them.
 */
#include "game/core/utility.h"

#include <string>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/transform.h"

namespace {
constexpr const char* kContext = "Utility";
}  // namespace

engine::TouchPhase Utility::getTouched_Phase2D(int touchedIndex) {
    int count = engine::Input::touchCount();
    // Checked before GetTouch so that only a live index reaches it: with 2 touches down, 0 and 1
    // pass.
    if (touchedIndex < 0 || touchedIndex >= count) {
        engine::Debug::LogWarning("touch " + std::to_string(touchedIndex) + " asked for with " +
                                      std::to_string(count) + " touches down",
                                  kContext);
        touchPhase = engine::TouchPhase::Canceled;
        return touchPhase;
    }
    touchPhase = engine::Input::GetTouch(touchedIndex).phase;
    return touchPhase;
}

bool Utility::TouchWorldPoint(engine::Vector2& world, const char* operation) {
    auto camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogWarning(std::string(operation) + ": the scene has no camera", kContext);
        return false;
    }
    engine::Vector2 screen = engine::Input::GetTouch(0).position;
    engine::Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world = {p.x, p.y};
    return true;
}

bool Utility::ClickedOn(const engine::Collider2D* collider2D, int layerMask,
                        const char* operation) {
    // Cleared first, so every early return below leaves false rather than the previous tap's
    // answer.
    status = false;
    // A null collider must stop here, or it would compare equal to a point query that found
    // nothing.
    if (!collider2D) {
        engine::Debug::LogWarning(std::string(operation) + " was given no collider", kContext);
        return status;
    }
    // isTouched runs first, which guarantees that touch 0 exists when its phase is read.
    if (!isTouched() || engine::Input::GetTouch(0).phase != engine::TouchPhase::Began)
        return status;
    engine::Vector2 world;
    if (!TouchWorldPoint(world, operation)) return status;
    status = engine::Physics2D::OverlapPoint(world, layerMask) == collider2D;
    return status;
}

bool Utility::isClicked_2D(const engine::Collider2D* collider2D) {
    return ClickedOn(collider2D, engine::Physics2D::AllLayers, "isClicked_2D");
}

bool Utility::isClicked_2Dlayer(const engine::Collider2D* collider2D, int layer) {
    return ClickedOn(collider2D, layer, "isClicked_2Dlayer");
}

bool Utility::isTouched() {
    return engine::Input::touchCount() == 1;
}

engine::Vector2 Utility::getPositionVector2() {
    engine::Vector2 world;
    // The kept value changes only when both calls succeed; with two touches down or no camera the
    // earlier position is returned.
    if (isTouched() && TouchWorldPoint(world, "getPositionVector2"))
        vector2D_getPositonVector2 = world;
    return vector2D_getPositonVector2;
}

engine::Collider2D* Utility::getCollider2DFromOverlapArea(const engine::Collider2D* pCollider2D,
                                                          int layerToDetect) {
    if (!pCollider2D) {
        engine::Debug::LogWarning("getCollider2DFromOverlapArea was given no collider", kContext);
        return nullptr;
    }
    engine::Vector3 centre = pCollider2D->transform()->position();
    engine::Vector3 extents = pCollider2D->bounds().extents;
    // The box takes its centre from the object's position and only its size from the bounds:
    // centre (2, 1) with extents (0.5, 0.25) gives corners (1.5, 0.75) and (2.5, 1.25).
    engine::Vector2 a{centre.x - extents.x, centre.y - extents.y};
    engine::Vector2 b{centre.x + extents.x, centre.y + extents.y};
    return engine::Physics2D::OverlapArea(a, b, layerToDetect);
}

void Utility::ResetRunState() {
    status = false;
    touchPhase = engine::TouchPhase::Began;
    vector2D_getPositonVector2 = {};
}
