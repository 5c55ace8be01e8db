/*
 * Slides the object's local y to either end, killing the previous slide first; the time is fixed,
 * so a shorter distance left is covered more slowly.
 */
#include "game/machines/pan_camera_up_down.h"

#include "game/core/audio_manager.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 3;
}

void PanCameraUpDown::MoveUp() {
    SlideTo(MaxY);
}

void PanCameraUpDown::MoveDown() {
    SlideTo(MinY);
}

void PanCameraUpDown::Stop() {
    Move.Kill();
}

void PanCameraUpDown::SlideTo(float y) {
    Move.Kill();
    Move = DOLocalMoveY(transform(), y, kSlideSeconds).SetEase(Ease::Linear);
    if (AudioManager::instance) AudioManager::instance->Play(AudioManager::instance->ButtonClick);
}
