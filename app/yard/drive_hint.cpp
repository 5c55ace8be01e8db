/*
 * Each frame compares whether a pulse is wanted with whether one is running and acts only on a
 * difference, so the endless tween is not restarted every frame.
 */
#include "app/yard/drive_hint.h"

namespace app::yard {

void DriveHint::Update() {
    if (!ground) return;
    bool wanted = !ground->driving() && !ground->atEnd() && !ground->pickerOpen();
    if (wanted && !pulse_.IsActive()) {
        pulse_ = engine::DOScale(transform(), pulseScale, halfPeriod)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
    } else if (!wanted && pulse_.IsActive()) {
        StopPulse();
    }
}

void DriveHint::OnDisable() {
    StopPulse();
}

void DriveHint::StopPulse() {
    pulse_.Kill();
    // Killing the tween can leave the arrow partly grown.
    transform()->SetLocalScale({1, 1, 1});
}

}  // namespace app::yard
