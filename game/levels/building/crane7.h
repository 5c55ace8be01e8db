#pragma once
// The tower crane of the building level, on its hook. The joypad swings the main jib
// (`Gaurd1`) and folds the outer jib (`Gaurd2`) while a button is held. The hook's trigger
// takes the top piece off the truck ("top"), sets it on the foundation ("Stone"), or on the
// outline above a finished storey ("lanter").

#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"

class ClickTruck;

class Crane7 : public engine::Component {
  public:
    static inline engine::Ref<Crane7> Instance;

    // ---- set by the scene
    engine::Ref<engine::GameObject> Top;     // the top piece on the hook
    engine::Ref<engine::GameObject> TopHut;  // the roof, carried with the fourth top piece
    engine::Ref<engine::GameObject> Joypad;
    engine::Ref<engine::Transform> Gaurd1;  // the main jib: left and right
    engine::Ref<engine::Transform> Gaurd2;  // the outer jib: up and down
    engine::Ref<ClickTruck> truck;

    // ---- run-time state
    bool isTopPick = false;                       // a top piece is on the hook
    bool isShowTop = false;                       // a top piece was picked before
    engine::Ref<engine::BoxCollider2D> collider;  // its own trigger, fetched on the first frame
    int TopCount = 0;
    engine::Tweener rotate;   // the up/down turn running
    engine::Tweener rotate1;  // the left/right turn running

    static constexpr float kFolded = 78.25f;    // Gaurd2
    static constexpr float kSwung = -147.62f;   // Gaurd1
    static constexpr float kTurnSeconds = 3.f;  // end to end, whatever the start
    static constexpr int kRoofTop = 4;          // the top piece that carries the roof

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound to the joypad: a press starts a turn, the release stops it.
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void StopUPDown();
    void StopleftRight();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void ResetRunState() { Instance = nullptr; }

  private:
    engine::Tweener Turn(const engine::Ref<engine::Transform>& jib, float degrees);
    void PickTop();
    void SetOnFoundation(engine::Collider2D& foundation);
    void SetOnStorey(engine::Collider2D& outline);
    void LetGo();
};
