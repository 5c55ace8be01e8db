#pragma once
// Level 4, the same scene for both stages, played in two visits with the stone crusher
// ("Level4.1") between them:
//
//   first visit    the stones lifter scoops stones from the pile and tips them into the
//                  trolley; the child drives the trolley out and the crusher loads
//   second visit   (StoneCrusherLevelManager::isLevelSubCompleted) the dig-filling truck
//                  fills the hole, the leveler flattens the heap; the level is completed,
//                  saved, and the washing scene follows
//
// The manager drives nothing itself: it chooses which vehicle the driving controller moves,
// lines the lifter up at the pile and the trolley, shows and hides the controls and the
// hints, and reacts to the machines' events.

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/ui_selectable.h"

class StonesLifter;

class Level4Manager : public engine::Component {
  public:
    // The manager of the loaded level 4; the dig-filling truck reaches Left and Right here.
    static inline engine::Ref<Level4Manager> Instance;

    // World x where the lifter stands to scoop at the pile, and where it tips into the
    // trolley.
    static constexpr float kPileX = 17.51f;
    static constexpr float kTrolleyX = 21.45f;
    static constexpr float kAlignSeconds = 0.7f;

    // ---- set by the scene, in declaration order
    engine::Ref<engine::GameObject> LiferCrane;     // the stones lifter (first visit)
    engine::Ref<engine::GameObject> Trali;          // the trolley it fills (first visit)
    engine::Ref<engine::GameObject> StoneTruck;     // the dig-filling truck (second visit)
    engine::Ref<engine::GameObject> LevelerCrane;   // the leveler, hidden until the hole is full
    engine::Ref<engine::GameObject> Joypad;         // the lifter's arm pad
    engine::Ref<engine::GameObject> LevelerButton;  // the leveler's flatten button
    engine::Ref<engine::GameObject> Dig;            // the hole of this stage (first frame)
    engine::Ref<engine::GameObject> fillButton;     // the truck's throw button
    engine::Ref<engine::GameObject> LevelerJoypad;  // the leveler's arm pad (hidden)
    engine::Ref<engine::BoxCollider2D> Stone;       // the heap's triggers for the leveler
    engine::Ref<engine::BoxCollider2D> Stone1;
    engine::Ref<engine::ParticleSystem> Particle;         // celebration between segments
    engine::Ref<engine::GameObject> Left;                 // reverse
    engine::Ref<engine::GameObject> Right;                // forward
    engine::Ref<engine::GameObject> Indicator;            // the bobbing pointer
    engine::Ref<engine::GameObject> ContainerButton;      // the lifter's bucket button
    engine::Ref<engine::GameObject> mudtapupIndicator;    // hint: raise the arm
    engine::Ref<engine::GameObject> mudtapdownIndicator;  // hint: lower the arm
    engine::Tweener scaleLeft;                            // the pulse of Left
    engine::Tweener scaleRight;                           // the pulse of Right
    float scale = 1;  // the drive buttons' resting scale (Left's x scale on the first frame)
    engine::Ref<engine::Slider> ProgressBar;  // the leveler's progress
    engine::Ref<engine::GameObject> NativeAdLeft;
    engine::Ref<engine::GameObject> NativeAdRight;
    engine::Ref<engine::GameObject> BuildingDig;
    engine::Ref<engine::GameObject> HouseDig;
    engine::Ref<engine::GameObject> grassPatch;  // House stage: the lawn coming back
    const engine::AudioClip* Level4 = nullptr;   // the level's music
    bool isshowup = false;                       // which arm hint comes next
    int pickcount = 0;                           // House stage: finished bucket actions
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;
    engine::Ref<StonesLifter> crane;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the pointer when the lifter's bucket holds a load (for scene bindings).
    void ShowDropIndicator();

    static void ResetRunState() { Instance = nullptr; }

  private:
    bool SecondVisit() const;
    void Subscribe();

    void LoadingComplete();
    void CraneHitTarget(float pileX);
    void CraneHitDropTarget();
    void CranePickItem(bool done);
    void StoneLifterCompleted();
    void SegmnentCompleted();
    void DigFillingComplete();
    void LevelerStart();
    void LevelerCompleted();

    // Lines the lifter up at x (it drives itself there in `kAlignSeconds`), then `done`.
    void AlignLifter(float x, void (Level4Manager::*done)());
    void LifterAtPile();
    void LifterAtTrolley();

    engine::Routine PlaySegmentDone();
    engine::Routine BringTheLeveler();
    engine::Routine FinishLevel();

    bool dropTargetSubscribed_ = false;
    bool levelCompleted_ = false;
    engine::Tweener align_;
};
