#pragma once
// The drill crane of level 1: a wheeled carrier with a two-part arm (`Item1` the boom,
// `Item2` the mast) and a rock drill. Driven onto a rock (a collider tagged "Stone"), it
// stops, swings its arm into working position over two seconds and hands the child the arm
// pad (Level1Manager's JoyPad: up, down, stop). Lowering the arm puts the bit (`Drill`) on
// the rock; the drill button then drills it (see drill.h).
//
// The component sits on the crane's root, with a trigger box that meets the rock; the bit's
// own trigger box is `DrillCollider`, off while the arm swings. `animator` spins the bit
// through its bool "drill" until the rock is done.

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/machines/four_wheeler.h"

class DrillCrane : public engine::Component {
  public:
    // The drill runs (its button is held).
    static inline bool IsDrilling = false;

    // ---- set by the scene
    engine::Ref<engine::Transform> Item1;  // the boom
    engine::Ref<engine::Transform> Item2;  // the mast
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider2D> DrillCollider;  // the bit's
    const engine::AudioClip* DrillSound = nullptr;

    // ---- run-time state
    engine::Ref<FourWheeler> fourWheeler;  // found on the same object
    engine::Tweener rotate;                // the arm move under way
    bool isTrigger = false;                // the rock was reached (only the first contact)

    // Arm angles (degrees about z) and the time of every arm move.
    static constexpr float kRaised = 36.f;
    static constexpr float kMastWorking = 54.91f;
    static constexpr float kLowered = 7.f;
    static constexpr float kArmSeconds = 2.f;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // ---- the arm pad
    void MoveUp();
    void MoveDown();
    void Stop();
    // ---- the drill button: press, release
    void Drill();
    void StopDrill();

    void MoveItem1(float rot);
    void SetVehicleDrillPositon();

    static void ResetRunState() { IsDrilling = false; }

  private:
    void ArmReady();
};
