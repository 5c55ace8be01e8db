#pragma once
// The stones loader: the tipper ("Crane10") that brings stones to the crusher in "Level4.1".
// At its dump spot the child holds the drop button: the body tips, the load pours out and
// three groups of stones appear on the ground one after another; letting go early stops the
// pour where it is. When the last group is down the body comes back and the truck hands the
// driving over to the stones lifter (the crusher manager's Crane2) and drives off the
// picture (Crane10 hidden).
//
// How a scene uses it
// - Put the component on the truck's object that carries its trigger collider. The dump
//   spot carries a collider tagged "Stone": entering it stops the truck, hides the crusher's
//   drive controls and offers DropStonesButton; leaving it takes the offer back, so the
//   button comes again when the truck returns.
// - Bind DropStonesButton's press to DropStones() and its release to Stop().
// - stones1, stones2, stones3: the groups on the ground, hidden in the scene at start.
// - The hand-over uses StoneCrusherLevelManager::Instance: its Particle, Crane4 (shown and
//   idling), Left and Right (shown), Crane2 (the next vehicle driven) and Crane10 (hidden).
//
// Timeline of a full hold: press, 1 s tipping, then the pour: 0.3 s the stones rumble,
// 0.7 s stones1, 1 s stones2, 1 s stones3; the body comes down in 3 s; 1 s celebration; the
// lifter gets the drive; 0.5 s later the loader is gone.

#include <vector>

#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

class StonesLoader : public engine::Component {
  public:
    static constexpr float kTipAngle = 25.f;
    static constexpr float kTipSeconds = 1.f;
    static constexpr float kEmptySeconds = 3.f;     // the load in the body empties
    static constexpr float kReturnSeconds = 3.f;    // the body down after the last group
    static constexpr float kReleaseSeconds = 0.5f;  // the body down after an early release

    // ---- in declaration order; scene: set in the scene
    bool isTrigger = false;                            // standing at the dump spot
    engine::Ref<engine::GameObject> DropStonesButton;  // scene
    engine::Ref<engine::Transform> Container;          // scene: the tipping body
    engine::Tweener rot;
    // Scene: the three groups of stones on the ground, hidden at start.
    std::vector<engine::Ref<engine::Transform>> stones1;
    std::vector<engine::Ref<engine::Transform>> stones2;
    std::vector<engine::Ref<engine::Transform>> stones3;
    engine::Ref<engine::Transform> StonesInTruck;       // scene: the load in the body
    engine::Ref<engine::ParticleSystem> StoneParticle;  // scene: the pour
    engine::Coroutine routine;                          // the stones appearing
    engine::Tweener scaletruckstones;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // The drop button: pressed, released.
    void DropStones();
    void Stop();

  private:
    void Tipped();
    engine::Routine ShowStones();
    engine::Routine HandOver();
};
