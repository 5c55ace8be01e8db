/*
 * Moves the claw crane's arm and claw by tweens and keeps the level's hints and drive arrows in
 * step with them. A pad press starts a turn to a fixed angle and its release kills it. CraneHook
 * reports the touched tree through collision; OpenHook then grips it and TookTree swaps the
 * standing tree for the carried one. At the truck CraneHook calls SetCrane for the drop swing and
 * later CloseHook to let go. Tweens sit in named slots, so a new move can replace the one before
 * it.
 */
#include "game/levels/level2/level2_manager.h"

#include "engine/input.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/levels/level2/pick_tree.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"

using namespace engine;
using machine::Show;

namespace {

// A part's turn to `z`, replacing the move under way in `slot`.
Tweener Turn(Tweener& slot, const Ref<Transform>& part, float z, float seconds) {
    slot.Kill();
    // With no part the slot is emptied, so it does not keep the killed tween.
    if (!part) return slot = {};
    return slot = DOLocalRotate(part, {0, 0, z}, seconds).SetEase(Ease::Linear);
}

Vector3 AnglesOf(const Ref<Transform>& t) {
    return t ? t->localEulerAngles() : Vector3::zero();
}

}  // namespace

void Level2Manager::Awake() {
    Instance = Ref<Level2Manager>(this);
}

void Level2Manager::OnDestroy() {
    // Clears the pointer only if it is still this manager's; one that has woken since keeps its
    // place.
    if (Instance == this) Instance = nullptr;
}

void Level2Manager::Start() {
    // The resting angles have to be read before any move, as the drop swing ends by returning to
    // them.
    startGaurd = AnglesOf(Gaurd1);
    startGaur1 = AnglesOf(Gaurd2);
    startrod = AnglesOf(rod);
    Input::SetMultiTouchEnabled(true);
    if (HookButton) {
        Ref<Transform> t = HookButton->transform();
        Vector3 s = t->localScale();
        // Endless swing between the button's own size and 0.1 more: from 1 to 1.1 in half a
        // second, then back.
        DOScale(t, {s.x + 0.1f, s.y + 0.1f, s.z}, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
    if (Indicator) site::BobPointer(Indicator->gameObject());
    ScaleLeftRight();
    if (EventManager* hub = machine::Hub("Level2Manager")) {
        hub->OnLoadingComplete.AddListener(this, &Level2Manager::OnLoadingComplete);
        hub->OnSegmnentCompleted.AddListener(this, &Level2Manager::OnSegmnentCompleted);
    }
}

void Level2Manager::OnLoadingComplete() {
    machine::Music(Level2, 0.2f);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    machine::Idle(Vehicle);
    if (TruckLoader && TruckLoader->gameObject()->activeInHierarchy()) machine::Idle(TruckLoader);
    machine::BannerBottom();
    if (AdsManager* ads = machine::Ads()) ads->HideMREC();
}

// ---- the control pulses

void Level2Manager::stopLeftRight() {
    auto settle = [](Tweener& pulse, const Ref<Transform>& control) {
        // A killed pulse leaves the arrow at whatever size it had reached, say 1.2, so x and y go
        // back to 1. An arrow that was not pulsing is left alone.
        if (!pulse.IsActive()) return;
        pulse.Kill();
        if (control) control->SetLocalScale({1, 1, control->localScale().z});
    };
    settle(leftScale, Left);
    settle(rightScale, Right);
}

void Level2Manager::ScaleLeftRight() {
    PlayRight();
}

void Level2Manager::PlayRight() {
    stopLeftRight();
    rightScale = site::Breathe(Right, 0.3f, 0.3f, kDefaultEase);
}

void Level2Manager::PlayLeft() {
    stopLeftRight();
    leftScale = site::Breathe(Left, 0.3f, 0.3f, kDefaultEase);
}

// ---- the arm

void Level2Manager::MoveBoom(float z) {
    // The drop swing turns the same boom from another slot; left running, it would pull against
    // this move.
    drop_[0].Kill();
    machine::Loop(&AudioManager::LiftUpSound);
    Turn(rotate, Gaurd1, z, kArmSeconds).OnComplete([] {
        machine::StopSound(&AudioManager::LiftUpSound);
    });
    Show(tapIndicator, false);
    Show(tapdownIndicator, false);
}

void Level2Manager::MoveJib(float jib, float rodZ) {
    drop_[1].Kill();
    drop_[2].Kill();
    machine::Loop(&AudioManager::LiftUpSound);
    // Jib and rod take the same time, so one callback is enough to end the sound for both.
    Turn(rotate1, Gaurd2, jib, kArmSeconds).OnComplete([] {
        machine::StopSound(&AudioManager::LiftUpSound);
    });
    Turn(rod1, rod, rodZ, kArmSeconds);
    Show(tapIndicator, false);
    Show(tapdownIndicator, false);
}

void Level2Manager::MoveUp() {
    // The time is fixed, not the speed: from -20 up to 40 the boom turns 30 degrees a second, from
    // 20 only 10.
    MoveBoom(kBoomUp);
}

void Level2Manager::MoveDown() {
    MoveBoom(kBoomDown);
}

void Level2Manager::MoveLeft() {
    MoveJib(kJibLeft, kRodLeft);
}

void Level2Manager::MoveRight() {
    MoveJib(kJibRight, kRodRight);
}

void Level2Manager::StopUPDown() {
    // The boom stays at the angle it has reached. A drop swing runs in drop_ and is not stopped by
    // letting go of the pad.
    rotate.Kill();
    machine::StopSound(&AudioManager::LiftUpSound);
}

void Level2Manager::StopleftRight() {
    rotate1.Kill();
    rod1.Kill();
    machine::StopSound(&AudioManager::LiftUpSound);
}

// ---- the claw

void Level2Manager::OpenHook() {
    // The halves turn in opposite directions, to -34 and 34, in the same second, so the second
    // one's end stands for both.
    Turn(hook1, Hook1, -kHookClosed, 1);
    Turn(hook2, Hook2, kHookClosed, 1).OnComplete([this] { TookTree(); });
    machine::Sound(&AudioManager::LiftUpSound);
}

void Level2Manager::TookTree() {
    // True means that a tree is held: CraneHook then ignores other trees and lets the truck's area
    // start a drop.
    isHookOpen = true;
    Show(Indicator, true);
    Show(HookButton, false);
    PlayRight();
    Show(tapdownIndicator, false);
    Show(Left, true);
    Show(Right, true);
    if (collision) {
        collision->SetActive(false);
        if (auto tree = collision->GetComponent<PickTree>()) Show(tree->Base, true);
    }
    Show(Tree, true);
    machine::Sound(&AudioManager::ItemPick);
    machine::StopSound(&AudioManager::LiftUpSound);
}

void Level2Manager::CloseHook() {
    // Killed before the flag is cleared, so that a grip still under way cannot finish and set it
    // again.
    hook1.Kill();
    hook2.Kill();
    isHookOpen = false;
    Turn(hook1, Hook1, 0, 1);
    Turn(hook2, Hook2, 0, 1);
    machine::StopSound(&AudioManager::LiftUpSound);
}

// The drop swing has tweens of its own: a pad move under way gives way to it, and a pad
// pressed during it takes the arm back.
void Level2Manager::SetCrane() {
    KillArmMoves();
    Turn(drop_[0], Gaurd1, kDropBoom, kArmSeconds);
    Turn(drop_[1], Gaurd2, kDropJib, kArmSeconds);
    // All three turns last 2 seconds, so the rod's end starts the way back, 1 second more.
    // CraneHook lets the tree go at 2.1 seconds, just after the arm has reached the truck pose.
    Turn(drop_[2], rod, 0, kArmSeconds).OnComplete([this] {
        Turn(drop_[0], Gaurd1, startGaurd.z, 1);
        Turn(drop_[1], Gaurd2, startGaur1.z, 1);
        Turn(drop_[2], rod, startrod.z, 1);
    });
    // The arrows stay hidden during the swing; CraneHook shows them again when its wait is over.
    Show(Left, false);
    Show(Right, false);
}

void Level2Manager::KillArmMoves() {
    // The claw's own slots, hook1 and hook2, are left out, so its grip is not disturbed.
    for (Tweener* t : {&rotate, &rotate1, &rod1, &drop_[0], &drop_[1], &drop_[2]}) t->Kill();
}

// ---- completion: the loaded truck has reached its end point

void Level2Manager::OnSegmnentCompleted() {
    // A repeated event must not start the completion a second time.
    if (completed_) return;
    completed_ = true;
    StartCoroutine(site::CompleteLevel("Level2", LevelCompletedParticle, kToWashing));
}
