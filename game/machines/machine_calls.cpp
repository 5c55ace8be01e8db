/*
 * Small null-tolerant wrappers around the persistent objects (sound, events, ads, driving) and the
 * scene manager. The singleton is looked up again at every call, so no pointer is kept from one
 * scene to the next. The hint and driving helpers build tweens and return them, leaving it to the
 * caller to keep the handle and kill an endless one.
 */
#include "game/machines/machine_calls.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/event_manager.h"
#include "game/machines/vehicle_controller.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;

namespace machine {

// `clip` is a pointer to a member of AudioManager, so `a->*clip` can be read only once the manager
// is known to exist.
void Loop(NamedClip clip, float volume) {
    if (AudioManager* a = AudioManager::instance.get()) a->PlayOnShotLoop(a->*clip, volume, true);
}

void Loop(const AudioClip* clip, float volume) {
    if (AudioManager* a = AudioManager::instance.get()) a->PlayOnShotLoop(clip, volume, true);
}

void StopSound(NamedClip clip) {
    if (AudioManager* a = AudioManager::instance.get()) a->StopClip(a->*clip);
}

void StopSound(const AudioClip* clip) {
    if (AudioManager* a = AudioManager::instance.get()) a->StopClip(clip);
}

void Music(const AudioClip* clip, float volume) {
    if (AudioManager* a = AudioManager::instance.get()) a->PlaySingleBG(clip, volume, true);
}

EventManager* Hub() {
    return EventManager::Instance.get();
}

EventManager* Hub(const char* who) {
    if (EventManager* hub = Hub()) return hub;
    Debug::LogError("no event hub: the level cannot start", who);
    return nullptr;
}

VehicleController* Driver() {
    return VehicleController::Instance.get();
}

void Interstitial() {
    if (AdsManager* ads = Ads()) ads->ShowInterstitial(ActiveScene());
}

void BannerTop() {
    if (AdsManager* ads = Ads()) ads->RepositionBanner(AdScreenPosition::Top, BannerWidth::Half);
}

void BannerBottom() {
    if (AdsManager* ads = Ads()) ads->RepositionBanner(AdScreenPosition::Bottom, BannerWidth::Half);
}

void BannerOverWork() {
    BannerTop();
    if (AdsManager* ads = Ads()) ads->HideMREC();
}

bool SceneIs(const char* name) {
    return SceneManager::GetActiveScene().name == name;
}

std::string ActiveScene() {
    return SceneManager::GetActiveScene().name;
}

void Show(const Ref<GameObject>& object, bool shown) {
    flow::SetShown(object, shown);
}

void Show(const Ref<Transform>& object, bool shown) {
    if (object) object->gameObject()->SetActive(shown);
}

void Idle(const Ref<GameObject>& vehicle) {
    if (!vehicle) return;
    if (auto animated = vehicle->GetComponent<VehicleInterface>()) animated->Idle();
}

void Idle(const Ref<Transform>& vehicle) {
    if (vehicle) Idle(vehicle->gameObject());
}

// The far end comes from the scale at the moment of the call: from 1 with `grow` 0.1 it swings
// between 1 and 1.1. A call in the middle of a pulse takes the enlarged scale as its base.
Tweener Pulse(const Ref<GameObject>& control, float grow, float seconds, Ease ease) {
    if (!control) return {};
    Ref<Transform> t = control->transform();
    Vector3 s = t->localScale();
    return DOScale(t, {s.x + grow, s.y + grow, 0}, seconds)
        .SetEase(ease)
        .SetLoops(-1, LoopType::Yoyo);
}

// From local y 2 with a drop of 0.8 the pointer glides to 1.2, then LoopType::Restart puts it back
// at 2 in one jump.
Tweener Bob(const Ref<GameObject>& pointer, float drop) {
    if (!pointer) return {};
    Ref<Transform> t = pointer->transform();
    return DOLocalMoveY(t, t->localPosition().y - drop, 1)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

// `fromX` only picks the animation; the move itself starts from where the vehicle stands. With no
// vehicle the tween is empty and `done` is never called.
Tweener DriveTo(const Ref<Transform>& vehicle, float x, float seconds, float fromX,
                std::function<void()> done) {
    if (!vehicle) return {};
    if (auto animated = vehicle->GetComponent<VehicleInterface>()) {
        if (fromX >= x)
            animated->Reverse();
        else
            animated->Forward();
    }
    return DOLocalMoveX(vehicle, x, seconds).SetEase(Ease::Linear).OnComplete(std::move(done));
}

}  // namespace machine
