/*
 * Rescales the backdrop on start and every late update, following changes in camera size or
 * aspect.
 */
#include "game/flow/backdrop_fit.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/transform.h"

void BackdropFit::Fit() {
    auto camera = engine::Camera::main();
    if (!camera) return;
    const float height = 2 * camera->orthographicSize;
    const float width = height * camera->aspect();
    // Orthographic size 360 at aspect 2 gives 1440 x 720, so max(1.125, 1) = 1.125.
    const float scale = std::max(width / kFrameWidth, height / kFrameHeight);
    transform()->SetLocalScale({scale, scale, 1});
}
