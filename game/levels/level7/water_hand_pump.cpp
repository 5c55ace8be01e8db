/*
 * Runs each stroke as a chain: a press turns the handle down, the end of that turn starts the
 * return, and the end of the return counts the stroke. After the last one the mixer is handed to
 * the vehicle controller and the drive arrows appear. The collider doubles as the lock between
 * strokes.
 */
#include "game/levels/level7/water_hand_pump.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/ads/ads_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/singleton.h"
#include "game/flow/flow_calls.h"
#include "game/levels/level7/cement_making_scene_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

namespace {
CementMakingSceneManager* Manager() {
    return CementMakingSceneManager::Instance.get();
}

void ShowPumpHint(bool shown) {
    if (CementMakingSceneManager* m = Manager()) flow::SetShown(m->HandpumpIndicator, shown);
}
}  // namespace

void WaterHandPump::Start() {
    collider = GetComponent<BoxCollider2D>();
    // Read before any stroke, because each return turns back to this angle and not to 0.
    rot = transform()->localEulerAngles().z;
    Input::SetMultiTouchEnabled(false);
}

void WaterHandPump::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (Singleton::IsPointerOverUIObject()) return;
    // The count is checked as well, so a collider enabled again from outside cannot start a fourth
    // stroke.
    if (!collider || !collider->enabled() || count >= kStrokes) return;
    ShowPumpHint(false);
    flow::Sound(PumpSound);
    flow::Sound(LiquidSound);
    if (WaterParticle) WaterParticle->Play();
    collider->SetEnabled(false);
    Ref<Transform> handle = transform();
    DOLocalRotate(handle, {0, 0, kPressedAngle}, kStrokeSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, handle] {
            DOLocalRotate(handle, {0, 0, rot}, kStrokeSeconds)
                .SetEase(Ease::Linear)
                .OnComplete([this] { StrokeDone(); });
        });
}

void WaterHandPump::StrokeDone() {
    if (collider) collider->SetEnabled(true);
    // Counted only once the handle is back: counts 1 and 2 bring the hint back, 3 goes on to
    // MixerReady.
    ++count;
    if (WaterParticle) WaterParticle->Stop();
    if (count != kStrokes) {
        ShowPumpHint(true);
        return;
    }
    MixerReady();
}

void WaterHandPump::MixerReady() {
    CementMakingSceneManager* m = Manager();
    // If the controller, manager or mixer is missing, only the handover is skipped; the pump is
    // still closed.
    if (VehicleController* c = machine::Driver(); c && m && m->CementLoader) {
        c->Vehicle = m->CementLoader;
        c->isLevelComplete = false;
        c->TakeVehicleOut = true;
        if (auto vehicle = m->CementLoader->GetComponent<Vehicle>())
            vehicle->offsetCamera = kMixerCameraOffset;
    }
    // StrokeDone has just switched it on again, so it has to go off here.
    if (collider) collider->SetEnabled(false);
    if (m) {
        site::Show({m->Left, m->Right}, true);
        m->ScaleRight();
    }
    if (AudioManager* audio = AudioManager::instance.get()) audio->StopClip(LiquidSound);
    if (m && m->particle) m->particle->Play();
    flow::Sound(&AudioManager::WashItemWorkingComplete);
    machine::BannerBottom();
}
