#pragma once
// Level 7 of both stages, the cement. Mixing (`CementScene`): the stones lifter (`Crane2`)
// loads sand and gravel into the mixer (`CementLoader`, its hopper the area "crane10") and
// backs out of the picture; the child drags a cement bag onto the mixer, works the water
// pump three times and drives the mixer out. Pouring (`CementFillScene`): the full mixer
// (`FilledCementLoader`, a dig-filling truck) drives to the hole, fills it, and is driven
// out. The manager answers the machines' events, shows the next control and its hint,
// pulses the drive arrow to use and aligns the lifter at the pile and at the mixer.

#include <vector>

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

class StonesLifter;

class CementMakingSceneManager : public engine::Component {
  public:
    static inline engine::Ref<CementMakingSceneManager> Instance;

    // ---- set by the scene, in declaration order
    engine::Ref<engine::Transform> Crane2;              // the stones lifter
    engine::Ref<engine::Transform> Cement;              // the bag (DragCement, a box, a sprite)
    engine::Ref<engine::BoxCollider2D> HandPump;        // the pump handle's collider
    engine::Ref<engine::GameObject> CementScene;        // everything of the mixing
    engine::Ref<engine::GameObject> CementFillScene;    // everything of the pouring
    engine::Ref<engine::Transform> CementLoader;        // the mixer
    engine::Ref<engine::Transform> FilledCementLoader;  // the full mixer
    engine::Ref<engine::GameObject> Left, Right;
    engine::Ref<engine::GameObject> Joypad;     // the lifter's arm pad
    engine::Ref<engine::GameObject> Container;  // the lifter's bucket button
    engine::Ref<engine::Transform> Camera;
    engine::Ref<engine::GameObject> HandpumpIndicator;
    engine::Ref<engine::Transform> CementIndicator;  // the hand that shows where the bag goes
    bool isFirstSegmentCompleted = false;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Tweener cementindicator;
    engine::Ref<engine::GameObject> ContainerButton;  // the bucket button's face
    engine::Ref<engine::GameObject> FillButton;       // the full mixer's pour button
    engine::Ref<engine::GameObject> mudtapupIndicator, mudtapdownIndicator;
    bool isLoadingComplete = false;
    std::vector<engine::Ref<engine::GameObject>> Digs;  // the hole: 0 Building, 1 House
    const engine::AudioClip* Level7 = nullptr;          // the music
    engine::Ref<StonesLifter> crane;
    bool isUpPress = false;  // the raise button was pressed since the last bucket action
    engine::Tweener scaleLeft, scaleRight;
    bool isshowup = false;     // which arm hint comes next
    bool isfirstTime = false;  // which pointer the next OnShowndicator hides
    float scale = 1;           // the drive arrows' resting scale
    engine::Ref<engine::GameObject> Indicator, Indicator1;
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;

    static constexpr float kPileX = -11.78f;  // where the lifter stands to scoop
    static constexpr float kMixerX = -7.5f;   // and to tip into the mixer
    static constexpr float kPileAlignSeconds = 0.7f;
    static constexpr float kMixerAlignSeconds = 0.5f;
    static constexpr float kBackOut = -10;  // the lifter's reverse out of the picture
    static constexpr float kBackOutSeconds = 2;
    static constexpr float kBagPulse = 1.2f;
    static constexpr int kBagDraggedOrder = 15;  // the bag over everything while dragged
    static constexpr float kFullMixerCameraOffset = 4.22f;
    static constexpr float kToWashing = 3.f;
    static const engine::Vector3 kBagTarget;  // where the hint shows the bag goes

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The arm pad's raise button.
    void UpPressed();
    // The forward arrow pulses again from its resting scale (the reverse one stops).
    void ScaleRight();
    // The lifter reverses out of the picture and the bag is offered.
    void TakeVehicleOut();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void OnItemWorkingCompleted();
    void OnSegmnentCompleted();
    void OnDigFillingComplete();
    void OnHideIndicator();
    void OnShowndicator();
    void PlayDropSound();
    void OnCraneHitTarget(float x);
    void OnCraneHitDropTarget();
    void OnCranePickItem(bool status);
    void OnStoneLifterCompleted();
    void HideArmHints();
    void HideDriving();
    void LifterBackOut();
    void OfferTheBag();
    engine::Routine LifterDone();
    engine::Routine SegmentChange();

    bool leftPulsed_ = false;  // scaleLeft was ever started
    bool completed_ = false;
};
