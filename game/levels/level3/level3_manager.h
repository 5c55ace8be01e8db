#pragma once
// Level 3 of both stages: the mower clears a strip of grass in two passes. Forward to the
// marker, cutter down, slowly over the grass: every patch is cut to half. Then the mower is
// turned round at the far end, and on the way back (reverse) every patch goes. The manager
// runs the passes; the cutter's contacts are PickGrass's.

#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"

class Level3Manager : public engine::Component {
  public:
    static inline engine::Ref<Level3Manager> Instance;

    // ---- set by the scene
    engine::Ref<engine::GameObject> Vehicle;                 // the mower
    engine::Ref<engine::Transform> Gaurd;                    // the cutter arm
    engine::Ref<engine::GameObject> Button, Button1;         // cutter buttons of the two passes
    std::vector<engine::Ref<engine::SpriteRenderer>> Grass;  // the patches
    engine::Ref<engine::GameObject> Left, Right;
    engine::Ref<engine::GameObject> dig1, dig2;    // markers (tagged "dig")
    engine::Ref<engine::ParticleSystem> Particle;  // the first pass done
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;
    const engine::AudioClip* Level3 = nullptr;
    const engine::AudioClip* brush = nullptr;
    engine::Ref<engine::Animator> grass;  // the cutter's grass animation
    engine::Ref<engine::GameObject> NativeAd;

    // ---- run-time state
    bool isPickGrassActve = false;  // the cutter is down and cuts
    bool isFirstSegmentCompleted = false;
    bool isplayLeft = false;  // the reverse arrow pulses when the cutter is next lowered
    engine::Tweener scaleLeft, scaleRight;

    static constexpr float kCutAngle = -6.49f;
    static constexpr float kCuttingSpeed = 0.03f;
    static constexpr float kDrivingSpeed = 0.1f;
    static constexpr float kTurnX = 38.f;  // where the second pass starts
    static constexpr float kToWashing = 3.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- the cutter buttons
    void SetGaurdForPickGrass();  // lower the cutter
    void ResetGaurd();            // raise it
    // ---- asked by the cutter after each cut
    void CheckFirstSegment();
    void CheckLevelCompleted();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void CutterDown();
    void SetButtonsLive(bool live);
    engine::Routine TurnRound();

    bool completed_ = false;
};
