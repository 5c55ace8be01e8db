/*
 * Fills a hole once: the first contact parks the truck, and StartFillDigWithStone() then starts a
 * chain of tweens through Pour(), HeapGrown() and BodyDown(). Start() must run before the fill,
 * because it picks the heap, its final scale and the hole sprites for the House stage, and Pour()
 * reads them. The flags isTrigger and isFilling are never reset here, so one component serves one
 * hole and one fill.
 */
#include "game/machines/stones_truck.h"

#include "engine/log.h"
#include "engine/tween_shortcuts.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/level4/level4_manager.h"
#include "game/levels/level5/sand_scene_manager.h"
#include "game/levels/level7/cement_making_scene_manager.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::SceneIs;
using machine::Show;

namespace {

// The House stage's heap in level 4: a wide, low heap that starts flat.
constexpr Vector3 kLevel4HouseHeap{3.058125f, 1.704f, 0};
constexpr float kLevel4HouseHeapY = -2.18f;

// White with zero alpha: a sprite tweened to it turns transparent.
const Color kFaded(1, 1, 1, 0);

bool House() {
    return MainMenu::SelectedLevel == 1;
}

}  // namespace

void StonesTruck::Start() {
    if (!House()) return;
    if (SceneIs("Level4") && StonesOnGround) {
        scale = kLevel4HouseHeap;
        Vector3 at = StonesOnGround->localPosition();
        StonesOnGround->SetLocalPosition({at.x, kLevel4HouseHeapY, 0});
        // Only y starts at zero and x already has its final value, so the heap rises without
        // widening: halfway through the linear pour y is 0.852 of 1.704.
        StonesOnGround->SetLocalScale({kLevel4HouseHeap.x, 0, 1});
    }
    if ((SceneIs("Level5") || SceneIs("Level7")) && StonesOnGroundHouse) {
        StonesOnGround = StonesOnGroundHouse;
        scale = {1, 1, 1};
    }
    if (SceneIs("Level7")) {
        // Entry 1 is the House sprite; with a shorter list the sprite set in the scene stays in
        // use.
        if (Digsback.size() > 1) Digback = Digsback[1];
        if (DigsFront.size() > 1) DigFront = DigsFront[1];
    }
}

void StonesTruck::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Stone") || isTrigger) return;
    isTrigger = true;
    HideLevelControls();
    if (!isStoneFillCompleted) Show(StoneThrowButton, true);
    other.SetEnabled(false);
    machine::Sound(&AudioManager::ItemPick);
}

namespace {
// Works for any manager type that has Instance, Left and Right. HideLevelControls() tries three
// scene names, and a call whose scene is not the active one does nothing.
template <class Manager>
void HideControlsOf(const char* scene) {
    if (!SceneIs(scene) || !Manager::Instance) return;
    Show(Manager::Instance->Left, false);
    Show(Manager::Instance->Right, false);
    if (VehicleController* driver = machine::Driver()) driver->Stop();
}
}  // namespace

// The level manager of the active scene takes the controls away and stops the truck at the
// hole: the stones level ("Level4"), the sand level ("Level5") and the cement level
// ("Level7").
void StonesTruck::HideLevelControls() {
    HideControlsOf<Level4Manager>("Level4");
    HideControlsOf<SandSceneManager>("Level5");
    HideControlsOf<CementMakingSceneManager>("Level7");
}

void StonesTruck::StartFillDigWithStone() {
    if (isFilling) return;
    // Set before the Container check, so a second tap can never start a second tween on the body.
    isFilling = true;
    Show(Right, false);
    Show(Left, false);
    machine::Sound(&AudioManager::LiftUpSound);
    if (!Container) {
        Debug::LogError("no tipping body (Container): the fill cannot run", "StonesTruck");
        return;
    }
    rot = DOLocalRotate(Container, {0, 0, kTipAngle}, kTipSeconds)
              .SetEase(Ease::Linear)
              .OnComplete([this] { Pour(); });
}

void StonesTruck::Pour() {
    machine::StopSound(&AudioManager::LiftUpSound);
    machine::Loop(&AudioManager::stoneSound);
    if (SandParticle) SandParticle->Play();
    if (Digback) {
        digbackcolor.Kill();
        digbackcolor = DOColor(Digback, kFaded, kPourSeconds).SetEase(Ease::Linear);
    }
    if (DigFront) {
        digFrontcolor.Kill();
        digFrontcolor = DOColor(DigFront, kFaded, kPourSeconds).SetEase(Ease::Linear);
    }
    if (TruckStone) {
        // x keeps its current value, so the load sinks flat without narrowing.
        float x = TruckStone->localScale().x;
        scaletruckstones = DOScale(TruckStone, {x, 0, 1}, kPourSeconds).SetEase(Ease::Linear);
    }
    if (ScaleStone) {
        if (!StonesOnGround) {
            Debug::LogError("no heap (StonesOnGround): the fill cannot complete", "StonesTruck");
            return;
        }
        scaleGroundstones =
            DOScale(StonesOnGround, scale, kPourSeconds).SetEase(Ease::Linear).OnComplete([this] {
                HeapGrown();
            });
    } else if (SceneIs("Level7")) {
        // The heap fades instead of growing; when it has, the fill ends as a grown heap
        // ends it (without this the level could never be finished).
        Ref<Transform> heap = House() ? StonesOnGroundHouse : StonesOnGround;
        auto sprite = heap ? heap->GetComponent<SpriteRenderer>() : nullptr;
        if (sprite)
            DOColor(sprite, kFaded, kPourSeconds).SetEase(Ease::Linear).OnComplete([this] {
                HeapGrown();
            });
        else
            Invoke([this] { HeapGrown(); }, kPourSeconds);
    }
}

void StonesTruck::HeapGrown() {
    if (SandParticle) SandParticle->Stop();
    isStoneFillCompleted = true;
    Show(StoneThrowButton, false);
    machine::Sound(&AudioManager::LiftUpSound);
    machine::StopSound(&AudioManager::stoneSound);
    // Container needs no check here: StartFillDigWithStone() returns before the pour when it is
    // missing.
    rot = DOLocalRotate(Container, {0, 0, 0}, kTipSeconds).SetEase(Ease::Linear).OnComplete([this] {
        BodyDown();
    });
}

void StonesTruck::BodyDown() {
    // The controls come back only now, so the truck cannot be driven off with its body still
    // raised.
    Show(Right, true);
    Show(Left, true);
    machine::StopSound(&AudioManager::LiftUpSound);
    if (EventManager* hub = machine::Hub()) hub->OnDigFillingComplete.Invoke();
    // isLevelSubCompleted is static, so it can be read even when no crusher manager exists in this
    // scene.
    if (SceneIs("Level4") && StoneCrusherLevelManager::isLevelSubCompleted) machine::Interstitial();
}
