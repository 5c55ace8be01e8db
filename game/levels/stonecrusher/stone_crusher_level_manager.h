#pragma once
// The stone-crusher sub-level of level 4 ("Level4.1", both stages). The loader truck
// (Crane10, a StonesLoader) tips stones in front of the crusher; the stones lifter (Crane2)
// feeds two loads into the crusher ("stonemachine"); the child drives the crushed-stone truck
// (Crane4) out. Then isLevelSubCompleted is set and "Level4" loads again for its second
// visit.
//
// The manager also serves as the crusher for the machines: the lifter and the loader reach
// its fields through Instance (the lifter plays Particle and StoneParticle, shows
// StonesAnimation, sets isLevelCmpleted and hands the driving to Crane4; the loader hides
// Left and Right at its dump spot and, when done, shows Crane4, Left and Right, hands the
// driving to Crane2 and hides Crane10).

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

class StoneCrusherLevelManager : public engine::Component {
  public:
    // The crusher part of level 4 is done in the current visit; level 4 and its dig-filling
    // truck read it, and the main menu, fueling and washing scenes clear it.
    static inline bool isLevelSubCompleted = false;

    // The manager of the loaded crusher scene.
    static inline engine::Ref<StoneCrusherLevelManager> Instance;

    // Local x where the lifter scoops the dumped stones, and where it tips into the crusher.
    static constexpr float kStonesX = -12.55f;
    static constexpr float kCrusherX = -14.81f;
    static constexpr float kAlignSeconds = 0.5f;
    // The crusher chews a load this long before the next vehicle gets the drive.
    static constexpr float kCrushingPause = 3.f;

    // ---- set by the scene, in declaration order
    engine::Ref<engine::GameObject> Crane10;              // the loader truck
    engine::Ref<engine::Transform> Crane2;                // the stones lifter
    engine::Ref<engine::Transform> Crane4;                // the crushed-stone truck
    engine::Ref<engine::GameObject> StonesAnimation;      // stones tumbling in the crusher
    engine::Ref<engine::ParticleSystem> StoneParticle;    // dust while a load is crushed
    engine::Ref<engine::GameObject> Indicator;            // the bobbing pointer
    engine::Ref<engine::ParticleSystem> Particle;         // celebration
    engine::Ref<engine::GameObject> Left;                 // reverse
    engine::Ref<engine::GameObject> Right;                // forward
    engine::Ref<engine::GameObject> Joypad;               // the lifter's arm pad
    engine::Ref<engine::GameObject> ContainerButton;      // the lifter's bucket button
    engine::Ref<engine::GameObject> DropStoneButton;      // the loader's drop button
    engine::Ref<engine::GameObject> mudtapupIndicator;    // hint: raise the arm
    engine::Ref<engine::GameObject> mudtapdownIndicator;  // hint: lower the arm
    const engine::AudioClip* Level4 = nullptr;            // the music (level 4's)
    bool isLevelCmpleted = false;                         // the crusher has had its last load
    bool isshowup = false;                                // which arm hint comes next

    void Awake() override { Instance = engine::Ref<StoneCrusherLevelManager>(this); }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    static void ResetRunState() {
        isLevelSubCompleted = false;
        Instance = nullptr;
    }

  private:
    void Subscribe();
    void LoadingComplete();
    void CraneHitTarget(float pileX);
    void CraneHitDropTarget();
    void CranePickItem(bool done);
    void StoneLifterCompleted();
    void SegmnentCompleted();

    void LifterAtStones();
    engine::Routine CrushingPause();
    engine::Routine BackToLevel4();

    engine::Tweener align_;
};
