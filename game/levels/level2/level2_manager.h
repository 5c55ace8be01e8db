#pragma once
// Level 2 of both stages: the claw crane takes four trees, one by one, to the truck's drop
// area ("crane10"); the loaded truck is then driven out. The manager owns the arm and the
// claw (bound to the scene's pads and the claw button) and the controls' hints; the claw's
// own contacts are CraneHook's.

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

class Level2Manager : public engine::Component {
  public:
    static inline engine::Ref<Level2Manager> Instance;

    // ---- set by the scene
    engine::Ref<engine::GameObject> Vehicle;      // the claw crane, driven first
    engine::Ref<engine::Transform> TruckLoader;   // takes the trees, driven out at the end
    engine::Ref<engine::Transform> Gaurd1;        // the boom: up and down
    engine::Ref<engine::Transform> Gaurd2;        // the jib: left and right
    engine::Ref<engine::Transform> rod;           // the claw's rod, swinging with the jib
    engine::Ref<engine::Transform> Hook1, Hook2;  // the claw's halves
    engine::Ref<engine::GameObject> HookButton;
    engine::Ref<engine::ParticleSystem> particle;  // the fourth tree dropped
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;
    engine::Ref<engine::Transform> Left, Right;  // the drive controls
    engine::Ref<engine::Transform> Indicator;    // bouncing arrow while a tree is carried
    engine::Ref<engine::GameObject> tapIndicator, tapdownIndicator;  // arm hints
    engine::Ref<engine::GameObject> Tree;                            // the tree hanging in the claw
    const engine::AudioClip* Level2 = nullptr;

    // ---- run-time state
    bool isHookOpen = false;                    // a tree is in the claw
    engine::Ref<engine::GameObject> collision;  // the tree the claw touched last
    engine::Vector3 startGaurd, startGaur1, startrod;
    engine::Tweener rotate, rotate1, rod1, hook1, hook2, leftScale, rightScale;

    // Arm and claw angles (degrees about z) and times.
    static constexpr float kBoomUp = 40.f, kBoomDown = -20.f;
    static constexpr float kJibLeft = -24.74f, kRodLeft = -8.f;
    static constexpr float kJibRight = 35.f, kRodRight = 75.f;
    static constexpr float kDropBoom = 24.4f, kDropJib = 3.41f;
    static constexpr float kHookClosed = 34.f;
    static constexpr float kArmSeconds = 2.f;
    static constexpr float kToWashing = 2.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- the arm pads (press: move, release: stop)
    void MoveUp();
    void MoveDown();
    void StopUPDown();
    void MoveLeft();
    void MoveRight();
    void StopleftRight();
    // ---- the claw
    void OpenHook();  // the claw button: take the tree
    void CloseHook();
    // Swings the claw over the truck and back (the drop).
    void SetCrane();
    // ---- the drive controls' pulses
    void ScaleLeftRight();
    void stopLeftRight();
    void PlayRight();
    void PlayLeft();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void OnSegmnentCompleted();
    void MoveBoom(float z);
    void MoveJib(float jib, float rodZ);
    void TookTree();
    void KillArmMoves();

    engine::Tweener drop_[3];  // the drop swing of the boom, the jib and the rod
    bool completed_ = false;
};
