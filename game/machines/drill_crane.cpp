/*
 * Takes the crane from driving to drilling. Contact with the rock idles the vehicle, hides the
 * drive controls and swings both arm parts; ArmReady then hands over the arm pad. From there the
 * pad moves only the boom, while the drill button switches IsDrilling, the bit's animation, the
 * dust and the sound. The progress itself is counted in Drill, which reads that flag.
 */
#include "game/machines/drill_crane.h"

#include "engine/game_object.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/levels/level1/level1_manager.h"

using namespace engine;

namespace {

AudioManager* Audio() {
    return AudioManager::instance.get();
}

Level1Manager* Level() {
    return Level1Manager::Instance.get();
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void StopLift() {
    if (AudioManager* a = Audio()) a->StopClip(a->LiftUpSound);
}

}  // namespace

void DrillCrane::Start() {
    // The flag is static and outlives the component, so a value left by an earlier crane has to be
    // cleared.
    IsDrilling = false;
    fourWheeler = GetComponent<FourWheeler>();
    if (EventManager::Instance)
        EventManager::Instance->OnDrillCompleted.AddListener(this, [this] {
            if (animator) animator->SetEnabled(false);  // the bit stops for good
        });
}

void DrillCrane::OnTriggerEnter2D(Collider2D& other) {
    Ref<GameObject> what = other.gameObject();
    if (!what || !what->CompareTag("Stone") || isTrigger) return;
    isTrigger = true;
    if (auto own = GetComponent<BoxCollider2D>()) own->SetEnabled(false);
    SetVehicleDrillPositon();
}

void DrillCrane::SetVehicleDrillPositon() {
    if (AudioManager* a = Audio()) {
        a->PlaySingleSFX(a->LiftUpSound, 1);
        a->StopClip(a->TruckMove);
        a->PlayOnShotLoop(a->TruckIdle, 0.3f, true);
    }
    if (Level1Manager* level = Level()) {
        Show(level->Left, false);
        Show(level->Right, false);
        Show(level->JoyPad, false);
    }
    if (fourWheeler) fourWheeler->Idle();
    // Off until ArmReady, so the swinging bit cannot touch the rock and bring up the drill button
    // and progress bar early.
    if (DrillCollider) DrillCollider->SetEnabled(false);
    if (!Item1 || !Item2) return;
    DOLocalRotate(Item1, {0, 0, kRaised}, kArmSeconds).SetEase(Ease::Linear);
    // Both tweens last two seconds, so the mast's completion alone marks the end of the whole
    // swing.
    DOLocalRotate(Item2, {0, 0, kMastWorking}, kArmSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { ArmReady(); });
}

void DrillCrane::ArmReady() {
    if (DrillCollider) DrillCollider->SetEnabled(true);
    Level1Manager* level = Level();
    if (level) Show(level->JoyPad, true);
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->ItemPick, 1);
    StopLift();
    if (level) Show(level->TapIndicatior, true);
}

// ---- the arm pad

void DrillCrane::MoveUp() {
    MoveItem1(kRaised);
}

void DrillCrane::MoveDown() {
    // The indicator put up by ArmReady goes away with the first move down; MoveUp leaves it
    // showing.
    if (Level1Manager* level = Level()) Show(level->TapIndicatior, false);
    MoveItem1(kLowered);
}

void DrillCrane::MoveItem1(float rot) {
    if (!Item1) return;
    // Pressing towards the angle the boom already has starts no lift sound.
    if (Item1->localEulerAngles().z != rot)
        if (AudioManager* a = Audio()) a->PlayOnShotLoop(a->LiftUpSound, 1, true);
    // Only one move at a time: a second tween on the boom would fight the first, and Stop
    // could only catch the newer one.
    rotate.Kill();
    // The time is fixed whatever the distance. Stopped halfway from 7 to 36, the boom is at 21.5,
    // and the next press up spends the full two seconds on the remaining 14.5 degrees, at half the
    // speed.
    rotate = DOLocalRotate(Item1, {0, 0, rot}, kArmSeconds).SetEase(Ease::Linear).OnComplete([] {
        StopLift();
    });
}

void DrillCrane::Stop() {
    // The completion callback in MoveItem1 serves a move that runs to its end, so an interrupted
    // one has its sound stopped here.
    rotate.Kill();
    StopLift();
}

// ---- the drill button

void DrillCrane::Drill() {
    IsDrilling = true;
    if (animator) animator->SetBool("drill", true);
    if (AudioManager* a = Audio()) a->PlayOnShotLoop(DrillSound, 1, true);
    if (Level1Manager* level = Level())
        if (level->StonesParticle) level->StonesParticle->Play();
}

void DrillCrane::StopDrill() {
    IsDrilling = false;
    if (animator) animator->SetBool("drill", false);
    if (Level1Manager* level = Level())
        if (level->StonesParticle) level->StonesParticle->Stop();
    if (AudioManager* a = Audio()) a->StopClip(DrillSound);
}
