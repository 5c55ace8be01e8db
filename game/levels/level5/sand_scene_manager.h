#pragma once
// Level 5 of both stages, the sand. First the stones lifter (`crane2`) scoops sand and tips
// it into the truck (`crane10`); with the lifter's job done the child drives the loaded
// truck out. Behind a loading overlay the second part opens (`Environment`): the sand truck
// (`SandTruck`, a dig-filling truck) drives to the hole and fills it, and is driven out.
// The manager answers the machines' events: it shows the control to press next, pulses the
// drive arrow to use, aligns the lifter at the sand, and swaps the two parts of the scene.

#include <vector>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/machines/four_wheeler.h"

class SandSceneManager : public engine::Component {
  public:
    static inline engine::Ref<SandSceneManager> Instance;

    // ---- set by the scene
    engine::Ref<engine::GameObject> SandScene;              // everything of the sand loading
    engine::Ref<engine::GameObject> Environment;            // everything of the filling
    engine::Ref<engine::Transform> SandTruck;               // the dig-filling truck
    engine::Ref<engine::GameObject> Indicator, Indicator1;  // two bobbing pointers
    engine::Ref<engine::GameObject> Joypad;                 // the lifter's arm pad
    engine::Ref<FourWheeler> crane2;                        // the stones lifter
    engine::Ref<FourWheeler> crane10;                       // the truck it fills
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> Left, Right;
    engine::Ref<engine::GameObject> Container;  // the bucket button (a Button)
    engine::Ref<engine::GameObject> mudtapupIndicator, mudtapdownIndicator;
    engine::Ref<engine::GameObject> NativeAdLeft, NativeAdRight;
    std::vector<engine::Ref<engine::GameObject>> Digs;  // the hole: 0 Building, 1 House
    const engine::AudioClip* Level5 = nullptr;          // the music
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;

    // ---- run-time state
    bool isFirstSegmentCompleted = false;
    bool isLoadingComplete = false;  // the first loading overlay has finished
    bool isshowup = false;           // which arm hint comes next
    engine::Tweener scaleLeft, scaleRight;
    float scale = 1;  // the drive arrows' resting scale

    static constexpr float kSandX = -8.7f;  // where the lifter stands to scoop
    static constexpr float kAlignSeconds = 0.7f;
    static constexpr float kOverlayDelay = 2.f;
    static constexpr float kToWashing = 2.f;
    static constexpr float kTruckEndPoint = 70;  // where the filled-up truck is driven out to

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void OnHideIndicator();
    void OnCraneHitTarget(float x);
    void OnCranePickItem(bool status);
    void OnCraneHitDropTarget();
    void OnStoneLifterCompleted();
    void OnSegmnentCompleted();
    void OnDigFillingComplete();
    void ShowBucketButton();
    void HideArmHints();
    void PulseRight();
    engine::Routine SegmentChange();

    bool leftPulsed_ = false;  // scaleLeft was ever started
    bool completed_ = false;
};
