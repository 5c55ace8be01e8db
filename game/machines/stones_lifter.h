#pragma once
// The stones lifter: the loader of every level that moves loose material (levels 1, 4, 5, 7
// and the stone crusher). A driven vehicle with a two-joint arm (`Gaurd`, `Gaurd2`) and a
// tipping bucket (`Container`). The child drives it to a pile, taps the bucket button to
// scoop a load, raises the arm over a drop target and taps the button again to tip the load
// out. After two stone loads (three of mud) the job is done.
//
// How a scene uses it
// - Put the component on the object whose trigger collider meets the pile and the drop
//   targets: the outer arm (`Gaurd2`) with a trigger box round the bucket follows the arm up
//   and down but not the bucket's own tipping, which would swing it off the pile. It reacts
//   to what enters it:
//     tag "Stone"            the pile: stops there, gives the child the bucket button
//     named "crane10"        a truck body: with a load, raises the arm and shows the button
//     named "stonemachine"   the crusher of "Level4.1": the same
//   Leaving an area does nothing.
// - Bind the bucket button (`ContainerButton`, a Button) to AnimateContainer(), the arm pad
//   (`StoneLiftJoyPad`) to MoveUp()/MoveDown() on press and Stop() on release.
// - The pile (`Stones`, or Digs[stage]) needs a BoxCollider2D and the tag "Stone"; a stone
//   pile's own sprite and its first half of children go at the first scoop, the rest at the
//   second. A mud pile's first child is the hole that widens by a third per scoop.
// - `NextVehicle` is what the driving controller drives when the job ends at a truck (the
//   loaded truck); the level then sees OnSegmnentCompleted when it reaches its end point.
//
// What it tells the level (on EventManager::Instance), in the order of one load:
//   OnHideIndicator, OnHideVehicleControls, OnCraneHitTarget(pile x)   at the pile
//   OnCranePickItem(false) ... OnShowndicator, OnCranePickItem(true)   scoop
//   OnHideVehicleControls (every arm move), OnCraneHitDropTarget       over a drop target
//   OnCranePickItem(false) ... OnCranePickItem(true), OnShowndicator   tip into a truck
//   OnHideIndicator, OnItemWorkingCompleted, OnStoneLifterCompleted    job done at a truck
// At the crusher the job ends without an event: the crusher manager finishes the visit.
// While it stands at the pile it sets VehicleController::AnimateVehicle; the level clears it
// (and calls Stop() on the controller when it skips its own alignment move).

#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/machines/four_wheeler.h"

// The material the lifter works on.
enum class Crane { Stone = 0, Mud = 1 };

class StonesLifter : public engine::Component {
  public:
    // ---- set by the scene
    Crane crane = Crane::Stone;
    engine::Ref<engine::GameObject> Stack1;  // the load shown in the bucket
    engine::Ref<engine::Transform> Stones;   // the pile worked (or chosen from Digs)
    engine::Ref<engine::Transform> Container;
    engine::Ref<engine::Transform> Gaurd;   // inner arm joint
    engine::Ref<engine::Transform> Gaurd2;  // outer arm joint
    engine::Ref<engine::GameObject> ContainerButton;
    engine::Ref<engine::GameObject> StoneLiftJoyPad;  // optional
    engine::Ref<FourWheeler> fourWheeler;
    engine::Ref<engine::GameObject> StoneInTruck;  // optional: the heap in the truck or chute
    engine::Ref<engine::Transform> NextVehicle;
    float ScaleTruckStoneTime = 0.5f;
    // Candidate piles: entry 0 for the Building stage, 1 for the House stage.
    std::vector<engine::Ref<engine::Transform>> Digs;
    engine::Ref<engine::ParticleSystem> DustParticle;  // optional
    float Guard1Rot = 53.5f;                           // raised angles, degrees about z
    float Guard2Rot = 31.51f;

    // ---- run-time state
    int tries = 0;           // loads scooped so far
    bool isTrigger = false;  // standing at the pile
    bool isSetupforLifting = false;
    bool isCrane10Trigger = false;       // loaded, at a truck
    bool isStoneMachineTrigger = false;  // loaded, at the crusher
    engine::Tweener rotate;              // Gaurd
    engine::Tweener rotate2;             // Gaurd2
    engine::Tweener rotateContainer;
    bool isfullrot = false;  // the bucket holds a load
    bool isPressed = false;  // a bucket action is running

    // Angles and times of the bucket.
    static constexpr float kTipAngle = 92.8f;
    static constexpr float kScoopSeconds = 1.5f;
    static constexpr float kTipSeconds = 1.f;
    static constexpr float kArm1Seconds = 1.2f;
    static constexpr float kArm2Seconds = 1.f;
    static constexpr float kDropDelay = 1.f;  // from reaching a drop target to the button
    static constexpr float kMudGrowth = 0.3333f;
    static constexpr float kMudLoadScale = 0.5734846f;

    StonesLifter();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // ---- the scene's controls
    void MoveUp();            // raise the arm
    void MoveDown();          // lower the arm
    void Stop();              // the arm stays where it is
    void AnimateContainer();  // the bucket button: scoop at the pile, tip at a drop target

    // ---- inside the machine (public for the levels that drive it by hand in tests)
    void MoveGaurd(float rot, float rot1);
    void MoveAnDrop();  // called by name after kDropDelay
    void OnCompleteLevel();

    // Loads that finish the job at a truck.
    int LoadsToFinish() const { return crane == Crane::Mud ? 3 : 2; }

  private:
    void ArriveAtPile(engine::Collider2D& pile);
    void ArriveAtDropTarget(bool& flag);
    void Scoop();
    void TipIntoTruck();
    void TipIntoCrusher();
    void ScoopCompleted();
    void TruckTipCompleted();
    void CrusherTipCompleted();
    void GrowMudHole();
    void RaiseLoad(float targetY, float startX, float startZ);
    void SetPileCollider(bool on);
    void SetButtonLive(bool live);
    engine::Routine HideStones();
    engine::Routine Playsound();
};
