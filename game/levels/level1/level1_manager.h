#pragma once
// Level 1 of both stages: drill the rock with the drill crane, load the broken stones into
// the trolley (`Trali`) with the stones lifter, then drive the loaded trolley out. The
// manager owns the scene's controls and hints, answers the machines' events and hands the
// driving controller the next vehicle; the drill crane and its bit reach its objects
// through Instance.

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/ui.h"

class Level1Manager : public engine::Component {
  public:
    static inline engine::Ref<Level1Manager> Instance;

    // ---- set by the scene
    engine::Ref<engine::GameObject> DrillCrane;
    engine::Ref<engine::GameObject> StoneLifterCrane;
    engine::Ref<engine::GameObject> Trali;
    engine::Ref<engine::GameObject> Left, Right;  // the drive controls (reverse, forward)
    engine::Ref<engine::GameObject> DrillButton;
    engine::Ref<engine::GameObject> JoyPad;  // the drill crane's arm pad
    engine::Ref<engine::GameObject> ContainerButton;
    engine::Ref<engine::BoxCollider2D> Stones;  // the broken stones, for the lifter
    engine::Ref<engine::ParticleSystem> StonesParticle;
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;
    engine::Ref<engine::ParticleSystem> Particle;                       // each machine's job done
    engine::Ref<engine::GameObject> TapIndicatior;                      // hint on the drill arm pad
    engine::Ref<engine::GameObject> TapupIndicatior, TapDownIndicator;  // the lifter's arm
    engine::Ref<engine::Slider> Progressbar;
    const engine::AudioClip* Level1New = nullptr;
    engine::Ref<engine::GameObject> Crane2Joypad;  // the stones lifter's arm pad

    // ---- run-time state
    bool ishowup = false;  // which of the lifter's arm hints comes next

    static constexpr float kToWashing = 2.f;  // seconds from completion to the washing scene

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void OnDrillCompleted();
    void OnSegmnentCompleted();
    void OnCranePickItem(bool status);
    void OnStoneLifterCompleted();
    void OnHideVehicleControls();
    void OnCraneHitTarget(float x);
    void OnCraneHitDropTarget();
    engine::Routine DrillDone();

    bool completed_ = false;
};
