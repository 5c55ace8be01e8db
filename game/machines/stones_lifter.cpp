/*
 * Runs the lifter's load cycle from trigger contacts, button presses and tween callbacks. Touching
 * the pile sets isTrigger and enables the bucket button; the press scoops, and ScoopCompleted sets
 * isfullrot. Touching a drop target with a full bucket raises the arm and shows the button after a
 * delay; that press tips the load, and the tip's callback clears the flags and turns the pile's
 * collider on again. isPressed blocks further presses while the bucket moves, and `tries` counts
 * scoops to tell when the job is finished.
 */
#include "game/machines/stones_lifter.h"

#include <exception>
#include <string>

#include "engine/collider2d.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "engine/ui_event_trigger.h"
#include "game/ads/ads_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

namespace {

using Clip = const AudioClip* AudioManager::*;

void Sfx(Clip clip) {
    if (AudioManager* a = AudioManager::instance.get()) a->PlaySingleSFX(a->*clip, 1);
}
void Lift(bool loop) {
    if (AudioManager* a = AudioManager::instance.get()) a->PlayOneShot(a->LiftUpSound, 1, loop);
}
void StopLift() {
    if (AudioManager* a = AudioManager::instance.get()) a->StopClip(a->LiftUpSound);
}

EventManager* Hub() {
    return EventManager::Instance.get();
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void BannerOverWork() {
    if (AdsManager::Instance)
        AdsManager::Instance->RepositionBanner(AdScreenPosition::Top, BannerWidth::Half);
}

bool SceneIs(const char* name) {
    return SceneManager::GetActiveScene().name == name;
}

// The crusher of "Level4.1", when this is its scene.
StoneCrusherLevelManager* Crusher() {
    return StoneCrusherLevelManager::Instance.get();
}

}  // namespace

StonesLifter::StonesLifter() {
    // ArriveAtDropTarget invokes the method by this string, so the two spellings must match.
    RegisterMethod("MoveAnDrop", [this] { MoveAnDrop(); });
}

void StonesLifter::Start() {
    // With no Digs the pile set in `Stones` stays. Otherwise SelectedLevel 1 takes index 1 and any
    // other value index 0; if Digs holds one pile and index 1 is wanted, the error is logged and
    // `Stones` is unchanged.
    if (Digs.empty()) return;
    const size_t pick = MainMenu::SelectedLevel == 1 ? 1 : 0;
    if (pick < Digs.size())
        Stones = Digs[pick];
    else
        Debug::LogError("no pile for this stage in Digs", "StonesLifter");
}

// ---- arriving somewhere

void StonesLifter::OnTriggerEnter2D(Collider2D& other) {
    Ref<GameObject> what = other.gameObject();
    if (!what) return;
    if (what->CompareTag("Stone")) ArriveAtPile(other);
    // Any contact with this target hides the pointer, but only a full bucket starts the drop.
    if (what->name() == "crane10") {
        if (Hub()) Hub()->OnHideIndicator.Invoke();
        if (isfullrot) ArriveAtDropTarget(isCrane10Trigger);
    }
    if (what->name() == "stonemachine" && isfullrot) ArriveAtDropTarget(isStoneMachineTrigger);
}

// A scoop or tip still under way keeps its press: the bucket coming back into the pile in
// the middle of it (the arm moved meanwhile) must not let the same load be scooped twice.
void StonesLifter::ArriveAtPile(Collider2D& pile) {
    isTrigger = true;
    if (!rotateContainer.IsActive()) isPressed = false;
    SetButtonLive(true);
    if (Hub()) Hub()->OnHideIndicator.Invoke();
    Sfx(&AudioManager::ItemPick);
    // The flag limits this to the first arrival, so coming back for another load does not reset
    // the wheeler again.
    if (crane == Crane::Stone && !isSetupforLifting) {
        isSetupforLifting = true;
        if (fourWheeler) fourWheeler->ResetIdleForWorking();
    }
    // Level 4 shows the arm pad itself, when its own alignment move is over.
    if (StoneLiftJoyPad && !SceneIs("Level4")) StoneLiftJoyPad->SetActive(true);
    if (VehicleController::Instance) VehicleController::Instance->AnimateVehicle = true;
    if (Hub()) {
        Hub()->OnHideVehicleControls.Invoke();
        Hub()->OnCraneHitTarget.Invoke(pile.transform()->position().x);
    }
}

// A bucket that fills up while it is over a drop target already (the arm raised during the
// scoop) gets there now: no new contact comes while it stays.
void StonesLifter::OnTriggerStay2D(Collider2D& other) {
    // Contact is reported again for as long as it lasts. isPressed holds the arrival back until
    // the scoop has finished, and the target's own flag then lets it happen only once.
    if (!isfullrot || isPressed) return;
    Ref<GameObject> what = other.gameObject();
    if (!what) return;
    if (what->name() == "crane10" && !isCrane10Trigger) ArriveAtDropTarget(isCrane10Trigger);
    if (what->name() == "stonemachine" && !isStoneMachineTrigger)
        ArriveAtDropTarget(isStoneMachineTrigger);
}

// `flag` refers to the caller's own member, so one method serves both targets; AnimateContainer
// later reads the flag to choose the tip.
void StonesLifter::ArriveAtDropTarget(bool& flag) {
    MoveGaurd(Guard1Rot, Guard2Rot);
    Invoke("MoveAnDrop", kDropDelay);
    flag = true;
    if (Hub()) Hub()->OnCraneHitDropTarget.Invoke();
}

void StonesLifter::MoveAnDrop() {
    // The call comes kDropDelay after the contact, and the button must not come back for a bucket
    // that is empty by then.
    if (!isfullrot) return;
    Sfx(&AudioManager::ItemPick);
    Show(ContainerButton, true);
    if (ContainerButton)
        if (auto button = ContainerButton->GetComponent<Button>()) button->interactable = true;
}

// ---- the arm

void StonesLifter::MoveUp() {
    MoveGaurd(Guard1Rot, Guard2Rot);
}

void StonesLifter::MoveDown() {
    MoveGaurd(0, 0);
}

// The lift sound loops and MoveGaurd silences it only when the first joint arrives, so a move cut
// short has to silence it here.
void StonesLifter::Stop() {
    rotate.Kill();
    rotate2.Kill();
    StopLift();
}

void StonesLifter::MoveGaurd(float rot, float rot1) {
    // Both joints must be off their targets: one standing there already (after a Stop
    // late in a move) keeps the arm where it is.
    if (Gaurd && Gaurd2 && Gaurd->localEulerAngles().z != rot &&
        Gaurd2->localEulerAngles().z != rot1) {
        Lift(true);
        rotate.Kill();
        rotate2.Kill();
        // Only the first joint's tween carries the callback, so the sound ends with that joint,
        // whatever the second one's duration.
        rotate =
            DOLocalRotate(Gaurd, {0, 0, rot}, kArm1Seconds).SetEase(Ease::Linear).OnComplete([] {
                StopLift();
            });
        rotate2 = DOLocalRotate(Gaurd2, {0, 0, rot1}, kArm2Seconds).SetEase(Ease::Linear);
    }
    if (Hub()) Hub()->OnHideVehicleControls.Invoke();
}

// ---- the bucket

void StonesLifter::AnimateContainer() {
    if (isPressed) return;
    isPressed = true;
    // Listeners get false as the bucket starts to move and true from the completion callbacks, so
    // the pair brackets the whole move.
    if (Hub()) Hub()->OnCranePickItem.Invoke(false);
    // isTrigger stays set from the pile until the load is tipped, so the isfullrot test is what
    // sends a full bucket on to the drop targets instead of scooping again.
    if (!isfullrot && isTrigger)
        Scoop();
    else if (isCrane10Trigger)
        TipIntoTruck();
    else if (isStoneMachineTrigger)
        TipIntoCrusher();
    // Anywhere else the press is spent: the next arrival at the pile frees the button.
}

void StonesLifter::Scoop() {
    Lift(false);
    if (crane == Crane::Mud) {
        GrowMudHole();
        if (Stack1) {
            Stack1->SetActive(true);
            Stack1->transform()->SetLocalScale({kMudLoadScale, 0, 0});
            DOScaleY(Stack1->transform(), kMudLoadScale, kScoopSeconds);
        }
    }
    // The load keeps its x scale and grows in y from 0, to 1 in "Level5" and to 0.5 in "Level7". A
    // Stone lifter in another scene shows its load only in ScoopCompleted.
    if (Stack1) {
        const float x = Stack1->transform()->localScale().x;
        if (SceneIs("Level5")) RaiseLoad(1.f, x, 0);
        if (SceneIs("Level7")) RaiseLoad(0.5f, x, 0);
    }
    if (!Container) {
        Debug::LogError("no bucket (Container): the scoop cannot run", "StonesLifter");
        return;
    }
    // Scooping means turning the bucket back to angle 0, from its digging tilt or from the last
    // tip. ArriveAtPile checks this same tween to see whether a move is still under way.
    rotateContainer =
        DOLocalRotate(Container, {0, 0, 0}, kScoopSeconds).SetEase(Ease::Linear).OnComplete([this] {
            ScoopCompleted();
        });
}

// The growth is added to the present scale, so each scoop widens the hole further.
void StonesLifter::GrowMudHole() {
    if (!Stones || Stones->childCount() == 0) return;
    Ref<Transform> hole = Stones->GetChild(0);
    Vector3 s = hole->localScale();
    DOScale(hole, {s.x + kMudGrowth, s.y + kMudGrowth, 0}, kScoopSeconds);
}

// The sand and cement loads rise out of the bucket as it scoops.
void StonesLifter::RaiseLoad(float targetY, float startX, float startZ) {
    Stack1->SetActive(true);
    Stack1->transform()->SetLocalScale({startX, 0, startZ});
    DOScale(Stack1->transform(), {startX, targetY, startZ}, kScoopSeconds);
}

void StonesLifter::ScoopCompleted() {
    // These two together let OnTriggerStay2D accept a bucket that already stands over a drop
    // target.
    isfullrot = true;
    isPressed = false;
    tries += 1;
    if (crane == Crane::Stone && Stones && Stones->childCount() > 0) {
        if (auto heap = Stones->GetComponent<SpriteRenderer>()) heap->SetEnabled(false);
        // Half is rounded down: of 7 stones the first scoop hides 3, indices 0 to 2. The second
        // scoop hides the whole pile object.
        const int half = Stones->childCount() / 2;
        for (int i = 0; i < half; ++i) Stones->GetChild(i)->gameObject()->SetActive(false);
        if (tries == 2) Stones->gameObject()->SetActive(false);
    }
    SetPileCollider(false);  // the loaded lifter must not find the pile again
    Show(Stack1, true);
    StopLift();
    // The button stays away while the load travels; MoveAnDrop shows it again at the drop target.
    Show(ContainerButton, false);
    if (Hub()) {
        Hub()->OnShowndicator.Invoke();
        Hub()->OnCranePickItem.Invoke(true);
    }
}

void StonesLifter::TipIntoTruck() {
    Lift(false);
    if (!Container) return;
    rotateContainer = DOLocalRotate(Container, {0, 0, kTipAngle}, kTipSeconds)
                          .SetEase(Ease::Linear)
                          .OnComplete([this] { TruckTipCompleted(); });
}

void StonesLifter::TipIntoCrusher() {
    Lift(false);
    if (Hub()) Hub()->OnHideIndicator.Invoke();
    if (!Container) return;
    rotateContainer = DOLocalRotate(Container, {0, 0, kTipAngle}, kTipSeconds)
                          .SetEase(Ease::Linear)
                          .OnComplete([this] { CrusherTipCompleted(); });
}

void StonesLifter::TruckTipCompleted() {
    isPressed = false;
    if (DustParticle) DustParticle->Play();
    if (StoneInTruck) {
        StoneInTruck->SetActive(true);
        // Each load adds 0.5 to the heap's present y scale: from 0.5 it grows to 1, and to 1.5
        // with the next load.
        Vector3 s = StoneInTruck->transform()->localScale();
        DOScale(StoneInTruck->transform(), {s.x, s.y + 0.5f, 0}, ScaleTruckStoneTime)
            .SetEase(Ease::Linear);
        Sfx(&AudioManager::StoneDropSound);
    }
    StopLift();
    Show(Stack1, false);
    Show(ContainerButton, false);
    // With the flags cleared the cycle starts over: the pile's collider comes back on, and a new
    // contact with it has to set isTrigger before another scoop.
    isCrane10Trigger = false;
    isfullrot = false;
    isTrigger = false;
    SetPileCollider(true);
    if (Hub()) {
        Hub()->OnCranePickItem.Invoke(true);
        Hub()->OnShowndicator.Invoke();
    }
    // `tries` went up at the scoop, and a full bucket cannot scoop again, so here it equals the
    // loads tipped. The test is for equality, so a later load does not finish the level twice.
    if (tries == LoadsToFinish()) {
        // The next vehicle is handed over first, because OnCompleteLevel sets TakeVehicleOut on
        // the same controller.
        if (VehicleController::Instance) VehicleController::Instance->Vehicle = NextVehicle;
        OnCompleteLevel();
    }
}

void StonesLifter::CrusherTipCompleted() {
    // The manager may be missing: the lifter still resets for its next load, and only the closing
    // steps further down need it.
    StoneCrusherLevelManager* crusher = Crusher();
    Show(StoneInTruck, true);
    StartCoroutine(HideStones());
    isPressed = false;
    Show(Stack1, false);
    Show(ContainerButton, false);
    isStoneMachineTrigger = false;
    isfullrot = false;
    isTrigger = false;
    SetPileCollider(true);
    StopLift();
    Sfx(&AudioManager::StoneDropSound);
    if (Hub()) Hub()->OnCranePickItem.Invoke(true);
    // Only the second load of a Stone lifter ends the job; any other tip stops here, ready for the
    // next scoop.
    if (crane != Crane::Stone || tries != 2) return;
    // The crusher's job is done; its manager finishes the visit.
    Sfx(&AudioManager::WashItemWorkingComplete);
    BannerOverWork();
    if (!crusher) {
        Debug::LogError("no stone crusher manager in this scene", "StonesLifter");
        return;
    }
    if (crusher->Particle) crusher->Particle->Play();
    crusher->isLevelCmpleted = true;
    // The controller is given the crusher's Crane4 before it is told to take a vehicle out.
    if (VehicleController* c = VehicleController::Instance.get()) {
        c->Vehicle = crusher->Crane4;
        c->isLevelComplete = false;
        c->TakeVehicleOut = true;
    }
    Show(StoneLiftJoyPad, false);
}

// Timeline: particles and falling stones start at once, the stones are hidden and the heap gains
// 0.5 in y after 0.9 s, and the particles stop at 1.4 s.
Routine StonesLifter::HideStones() {
    StoneCrusherLevelManager* crusher = Crusher();
    if (crusher && crusher->StoneParticle) crusher->StoneParticle->Play();
    if (crusher) Show(crusher->StonesAnimation, true);
    co_await Wait(0.9f);
    // The manager is fetched again after every wait, since it may have gone meanwhile and the old
    // pointer would dangle.
    crusher = Crusher();
    if (crusher) Show(crusher->StonesAnimation, false);
    if (StoneInTruck) {
        Vector3 s = StoneInTruck->transform()->localScale();
        StoneInTruck->transform()->SetLocalScale({s.x, s.y + 0.5f, 0});
    }
    co_await Wait(0.5f);
    crusher = Crusher();
    if (crusher && crusher->StoneParticle) crusher->StoneParticle->Stop();
}

void StonesLifter::OnCompleteLevel() {
    // An exception from any of these steps is logged and ends the method, so the controller is not
    // told to take the vehicle out after a handover that broke off halfway.
    try {
        BannerOverWork();
        StartCoroutine(Playsound());
        Show(StoneLiftJoyPad, false);
        Show(ContainerButton, false);
        if (Hub()) {
            Hub()->OnHideIndicator.Invoke();
            Hub()->OnItemWorkingCompleted.Invoke();
            Hub()->OnStoneLifterCompleted.Invoke();
        }
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("the finished job was not handed on: ") + ex.what(),
                        "StonesLifter");
        return;
    }
    if (VehicleController* c = VehicleController::Instance.get()) {
        // Both direction flags are cleared before TakeVehicleOut is set, so no earlier steering
        // input is left on in take-out mode.
        c->isLevelComplete = false;
        c->isLeft = false;
        c->isRight = false;
        c->TakeVehicleOut = true;
    }
}

Routine StonesLifter::Playsound() {
    co_await Wait(0.5f);
    Sfx(&AudioManager::WorkingCompleteSound);
}

// ---- small parts

void StonesLifter::SetPileCollider(bool on) {
    // The collider is off from a finished scoop until the load is tipped. A missing pile or one
    // without a box is passed over silently.
    if (!Stones) return;
    if (auto box = Stones->GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}

void StonesLifter::SetButtonLive(bool live) {
    if (!ContainerButton) return;
    // The button can react through its Button and through its EventTrigger, so both are switched
    // together.
    if (auto button = ContainerButton->GetComponent<Button>()) button->interactable = live;
    if (auto trigger = ContainerButton->GetComponent<EventTrigger>()) trigger->SetEnabled(live);
}
