#include "game/levels/site/camera_follow.h"

#include <cmath>

#include "engine/math.h"
#include "engine/time.h"

float CameraFollow::Goal() const {
    return engine::Mathf::Clamp(target->position().x + lead, minX, maxX);
}

void CameraFollow::Start() {
    if (!target) return;
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({Goal(), p.y, p.z});
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    engine::Vector3 p = transform()->position();
    // Frame-rate independent easing: the same share of the gap closes each second.
    float t = 1 - std::exp(-sharpness * engine::Time::deltaTime());
    transform()->SetPosition({p.x + (Goal() - p.x) * t, p.y, p.z});
}

void Parallax::Start() {
    homeX_ = transform()->position().x;
}

// Runs after the camera has moved (it is created after the camera in the scene).
void Parallax::LateUpdate() {
    if (!cameraTransform) return;
    drifted_ += drift * engine::Time::deltaTime();
    float cameraX = cameraTransform->position().x;
    float x = homeX_ + cameraX * factor + drifted_;
    if (wrapWidth > 0) {
        float fromCamera = engine::Mathf::Repeat(x - cameraX + wrapWidth / 2, wrapWidth);
        x = cameraX + fromCamera - wrapWidth / 2;
    }
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({x, p.y, p.z});
}
