#include "game/levels/level7/drag_cement.h"

#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics2d.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/singleton.h"
#include "game/flow/flow_calls.h"
#include "game/levels/level7/cement_making_scene_manager.h"

using namespace engine;

namespace {
CementMakingSceneManager* Manager() {
    return CementMakingSceneManager::Instance.get();
}
}  // namespace

void DragCement::Start() {
    Input::SetMultiTouchEnabled(false);
    stratos = transform()->position();
}

void DragCement::OnEnable() {
    isDragged = false;
}

void DragCement::ShowDragHint(bool shown) {
    if (CementMakingSceneManager* m = Manager(); m && m->CementIndicator)
        m->CementIndicator->gameObject()->SetActive(shown);
}

void DragCement::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (Singleton::IsPointerOverUIObject()) return;
    isDragged = true;
    flow::Sound(&AudioManager::ItemPick);
    ShowDragHint(false);
}

void DragCement::Update() {
    if (isDragged) FollowFinger();
}

void DragCement::FollowFinger() {
    Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Vector3 at = PointOnPlaneOrOrigin(dragPlane, camera->ScreenPointToRay(Input::mousePosition()));
    transform()->SetPosition({at.x + offset.x, at.y + offset.y + kAboveFinger, 0});
}

// A finger lifted in the very frame the bag reached the mixer: the physics step that would
// have seen them touch comes after the lift, so the bag is let go on the mixer here.
void DragCement::LandIfOverMixer() {
    FollowFinger();
    auto box = GetComponent<BoxCollider2D>();
    if (!box || !box->enabled()) return;
    Bounds b = box->bounds();
    for (Collider2D* other :
         Physics2D::OverlapBoxAll({b.center.x, b.center.y}, {b.size().x, b.size().y}, 0)) {
        if (other->gameObject()->name() != "crane10" || !box->IsTouching(*other)) continue;
        OnTriggerEnter2D(*other);
        return;
    }
}

void DragCement::OnPointerUp(PointerEventData& data) {
    (void)data;
    if (!isDragged) return;  // the press was over a control: nothing was picked up
    isDragged = false;
    if (!isDetected) LandIfOverMixer();
    if (isDetected) return;
    flow::Sound(&AudioManager::ItemMiss);
    transform()->SetPosition(stratos);
    ShowDragHint(true);
}

void DragCement::OnTriggerEnter2D(Collider2D& other) {
    // A switched-off component still hears its trigger: once on the mixer the bag must not
    // tip and mix a second time when its turning box brushes the hopper again.
    if (isDetected || other.gameObject()->name() != "crane10") return;
    SetEnabled(false);
    transform()->SetPosition(Pos);
    flow::Sound(&AudioManager::ItemDrop);
    isDetected = true;
    DOLocalRotate(transform(), {0, 0, kTipAngle}, kTipSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            if (CementParticle) CementParticle->Play();
            StartCoroutine(Mix());
        });
}

Routine DragCement::Mix() {
    AudioManager* audio = AudioManager::instance.get();
    if (audio) audio->PlayOnShotLoop(Buff, 1, true);
    ShowDragHint(false);
    co_await Wait(kMixSeconds);
    // Nothing waits after the bag is hidden: its routines end with it.
    gameObject()->SetActive(false);
    if (CementParticle) CementParticle->Stop();
    ShowDragHint(false);
    if (CementMakingSceneManager* m = Manager()) {
        if (m->HandPump) m->HandPump->SetEnabled(true);
        flow::SetShown(m->HandpumpIndicator, true);
    }
    if (audio) audio->StopClip(Buff);
}
