#pragma once
// The hint that starts the rod work: when the rod truck ("crane5") reaches the cage, the
// truck stops, the drive arrows go, the rods on the truck become touchable and a hand
// slides from the truck to the cage again and again until the child takes the first rod.

#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"

class DragIndicator : public engine::Component {
  public:
    // ---- set by the scene
    engine::Ref<engine::GameObject> Left, Right;       // the drive arrows
    engine::Ref<engine::BoxCollider2D> TruckCollider;  // the rods' touch area on the truck
    engine::Ref<engine::Transform> Indicator;          // the hand
    engine::Vector3 pos;                               // the hand's target, local

    // ---- run-time state
    bool isTrigger = false;  // the truck has arrived
    engine::Vector3 startPos;
    engine::Tweener move;

    static constexpr float kSlideSeconds = 1.f;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void ShowPointer();
    void HidePointer();
};
