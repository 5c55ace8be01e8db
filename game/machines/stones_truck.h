#pragma once
// The dig-filling truck: the tipper that fills a dug hole in "Level4" (second visit),
// "Level5" and "Level7". The child drives it to the hole and taps its throw button; the body
// tips, the load pours out, the hole's sprites fade and a heap grows in the hole; when the
// heap has grown the body comes down, the drive controls come back and OnDigFillingComplete
// is raised. It moves only its own parts; the level's VehicleController drives it.
//
// How a scene uses it
// - Put the component on the truck's object that carries its trigger collider. The hole
//   carries a BoxCollider2D tagged "Stone": the first contact stops the truck there, hides
//   the level's drive controls, offers StoneThrowButton and switches the hole's collider off.
// - Bind StoneThrowButton (a Button) to StartFillDigWithStone(); further taps do nothing.
// - Right and Left are the level's drive controls: hidden while the body tips, shown again
//   when it is down.
// - StonesOnGround is the heap that grows from y scale 0 to `scale` (default (1, 1, 1)) in
//   5 s; TruckStone (optional) is the load in the body, emptied to y scale 0; Digback and
//   DigFront (optional) fade out meanwhile.
// - House stage, on the first frame: in "Level4" the heap starts flat at local y -2.18,
//   x scale 3.058125, and grows to (3.058125, 1.704, 0); in "Level5" and "Level7" the heap
//   StonesOnGroundHouse (when set) is used instead; in "Level7" the hole's sprites are
//   Digsback[1] and DigsFront[1].
// - With ScaleStone off the heap does not grow: in "Level7" the heap's sprite fades out
//   instead, and the fill ends when it has faded (scenes leave ScaleStone on).
//
// Timeline of one fill: tap, 1 s tipping, 5 s pouring, 1 s coming down, OnDigFillingComplete.
// In "Level4" after the crusher an interstitial is asked for then.

#include <vector>

#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"

class StonesTruck : public engine::Component {
  public:
    // Angles and times of the body and the heap.
    static constexpr float kTipAngle = 16.f;
    static constexpr float kTipSeconds = 1.f;
    static constexpr float kPourSeconds = 5.f;

    // ---- in declaration order; scene: set in the scene
    bool isTrigger = false;                            // reached the hole (set once)
    engine::Ref<engine::GameObject> StoneThrowButton;  // scene
    engine::Ref<engine::GameObject> Right;             // scene: the level's forward control
    engine::Ref<engine::GameObject> Left;              // scene: the level's reverse control
    engine::Ref<engine::Transform> Container;          // scene: the tipping body
    engine::Ref<engine::Transform> TruckStone;         // scene, optional: the load in the body
    engine::Ref<engine::Transform> StonesOnGround;     // the heap growing in the hole
    bool isStoneFillCompleted = false;
    engine::Ref<engine::ParticleSystem> SandParticle;    // scene: the pour
    engine::Ref<engine::SpriteRenderer> Digback;         // scene, optional: the hole's back
    engine::Ref<engine::SpriteRenderer> DigFront;        // scene, optional: the hole's front
    engine::Ref<engine::Transform> StonesOnGroundHouse;  // scene, optional: House heap
    // Scene: the hole's sprites per stage (entry 1 for House).
    std::vector<engine::Ref<engine::SpriteRenderer>> Digsback;
    std::vector<engine::Ref<engine::SpriteRenderer>> DigsFront;
    bool ScaleStone = true;
    engine::Tweener scaletruckstones;
    engine::Tweener scaleGroundstones;
    engine::Tweener rot;
    engine::Tweener digbackcolor;
    engine::Tweener digFrontcolor;
    engine::Vector3 scale{1, 1, 1};  // the heap's final scale
    bool isFilling = false;          // the throw button was used

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The throw button: starts the fill once.
    void StartFillDigWithStone();

  private:
    void HideLevelControls();
    void Pour();
    void HeapGrown();
    void BodyDown();
};
