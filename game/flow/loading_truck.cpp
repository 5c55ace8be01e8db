/*
 * Animates the truck with endless tweens on its wheels and body. Every pose change goes through
 * StopAll first, so tweens of two poses never overlap, and the body bobs from the rest position
 * noted in Awake.
 */
#include "game/flow/loading_truck.h"

using namespace engine;

void LoadingTruck::Awake() {
    if (Frame) frameRest_ = Frame->localPosition();
}

void LoadingTruck::OnDisable() {
    StopAll();
}

void LoadingTruck::StopAll() {
    for (const auto& wheel : Wheels)
        if (wheel) DOKill(wheel);
    if (Frame) {
        DOKill(Frame);
        Frame->SetLocalPosition(frameRest_);
    }
}

void LoadingTruck::Bob(float height, float seconds) {
    if (!Frame) return;
    // The target counts from the rest height, so with a rest y of 10 Idle swings between 10 and
    // 11.5.
    DOLocalMoveY(Frame, frameRest_.y + height, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void LoadingTruck::Drive(float direction) {
    StopAll();
    for (const auto& wheel : Wheels) {
        if (!wheel) continue;
        // Clockwise for forward: the truck faces right.
        DOLocalRotate(wheel, Vector3(0, 0, -360 * direction), wheelTurnSeconds,
                      RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
    }
    Bob(3, 0.18f);
}

void LoadingTruck::Forward() {
    Drive(1);
}

void LoadingTruck::Reverse() {
    Drive(-1);
}

void LoadingTruck::Idle() {
    StopAll();
    Bob(1.5f, 0.1f);
}

void LoadingTruck::StartVehicle() {
    StopAll();
    Bob(2.5f, 0.06f);
}
