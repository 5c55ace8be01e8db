#pragma once
// The leveler crane: the tracked bulldozer that levels a heap of stones or sand into flat
// ground ("Level4" second visit, "Level6"). The child drives it onto the heap and holds the
// flatten button: the blade rocks, dust rises, the heap sinks and the flat ground fades in,
// one step a second, and the progress bar fills by fifths. After the fifth step the ground
// is flat, OnLevelerCompleted is raised and the machine may be driven out (its EndPoint
// becomes 70 and the driving controller is in take-out mode).
//
// How a scene uses it
// - Put the component on the machine's object that carries its trigger collider. The heap
//   carries a trigger tagged "Stone" (`Stone`, a BoxCollider2D): the first contact offers
//   FlatternButton and raises OnLevelerStart; the fifth step switches that collider off.
// - Bind FlatternButton's press to FlatterStone() and its release to StopFlattern(); an arm
//   pad, if the scene has one, to MoveUp()/MoveDown() on press and Stop() on release.
// - Stones is the heap (it loses 0.45 of y scale per step, never going below 0, except in
//   "Level6" where it keeps its size); at the fifth step Stones is hidden in the Building
//   stage and sandHeap in the House stage.
// - FlatGround (Building) or FlatGroundHouse (House; FlatGround when the scene has none) is
//   shown when flattening starts, its sprite starting transparent and reaching 0.2, 0.4, 0.6,
//   0.8 and 1 of opacity at the five steps.
// - ProgressBar (a Slider, 0 to 1) is filled 0.01 a frame up to each fifth.
// Holding for about a second per step is needed; letting go loses only the partial second,
// the steps done are kept.

#include <vector>

#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_selectable.h"

class LevelerCrane : public engine::Component {
  public:
    static constexpr int kSteps = 5;
    static constexpr float kStepSeconds = 1.f;
    static constexpr float kRaisedAngle = 27.19f;
    static constexpr float kFlattenAngle = 15.f;
    static constexpr float kRockAngle = 10.f;
    static constexpr float kHeapLossPerStep = 0.45f;
    static constexpr float kDriveOutEnd = 70.f;

    // ---- in declaration order; scene: set in the scene
    engine::Ref<engine::Transform> Guard;            // scene: the blade arm (turns about z)
    engine::Ref<engine::GameObject> FlatternButton;  // scene: hidden at start
    engine::Ref<engine::BoxCollider2D> Stone;        // scene: the heap's trigger
    bool isTrigger = false;                          // reached the heap (set once)
    std::vector<engine::Ref<engine::ParticleSystem>> DustParticle;  // scene: every step
    engine::Tweener rot;                                            // the arm raised or lowered
    engine::Tweener flatterRot;                                     // the rocking while flattening
    engine::Tweener defaultRot;                                     // into flattening position
    engine::Ref<engine::Transform> Stones;                          // scene: the heap (Building)
    engine::Ref<engine::GameObject> sandHeap;         // scene: hidden at the end (House)
    engine::Ref<engine::GameObject> FlatGround;       // scene: Building's flat ground
    engine::Ref<engine::GameObject> FlatGroundHouse;  // scene, optional: House's
    engine::Coroutine routine;                        // the flattening
    engine::Ref<engine::SpriteRenderer> surface;      // the flat ground's sprite
    int flatCount = 0;                                // steps done, 0 to 5
    engine::Ref<engine::Slider> ProgressBar;          // scene

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // ---- the arm pad
    void MoveUp();
    void MoveDown();
    void Stop();
    // ---- the flatten button: pressed, released
    void FlatterStone();
    void StopFlattern();

    // Fills the bar towards progress / total, 0.01 a frame.
    void ShowItemWorkingProgress(int total, int progress);

  private:
    // The flat ground of this stage (FlatGround when the House stage has none of its own).
    engine::Ref<engine::GameObject> StageFlatGround() const;
    void StartFlattening();
    void ShrinkHeap();
    void RaiseSurface(float alpha);
    void Flattened();
    void MoveArm(float angle);
    engine::Routine Flatten();
    engine::Routine FillBar(float target);
};
