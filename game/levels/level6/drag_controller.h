#pragma once
// The drag of one rod from the truck into the cage. It sits on the truck's rod area
// (`TruckCollider`): a press takes the top rod off the truck, opens the next empty slot of
// the cage (it pulses, half shown) and puts a rod (`DraggedItem`, which carries the Rod)
// under the finger; letting go over the slot leaves the rod in the cage, anywhere else puts
// it back on the truck and hides the slot again. One finger only.
//
// Once every rod is in, presses on the empty truck do nothing.

#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"

class DragController : public engine::Component {
  public:
    // ---- set by the scene
    engine::Plane dragPlane;  // the rod slides on this plane, under the finger
    engine::Vector3 offset;   // added to the point under the finger
    engine::Ref<engine::Transform> DraggedItem;
    std::vector<engine::Ref<engine::GameObject>> Rods;      // on the truck, Building stage
    std::vector<engine::Ref<engine::GameObject>> CageRods;  // the cage's slots, next first
    std::vector<engine::Ref<engine::GameObject>> CageRodsHouse;
    std::vector<engine::Ref<engine::GameObject>> ExtraRods;  // on the truck, House stage

    // ---- run-time state
    bool isDragged = false;
    std::vector<engine::Ref<engine::GameObject>> ironRods;  // still on the truck, next first
    engine::Tweener scale;                                  // the open slot's pulse
    engine::Vector2 defaultScale;
    // The dragged rod has touched the open slot (set by the Rod).
    static inline bool isDetected = false;

    static constexpr float kSlotPulse = 0.3f;
    static constexpr float kSlotPulseSeconds = 0.5f;
    static constexpr float kOpenSlotAlpha = 0.5f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void ResetRunState() { isDetected = false; }

  private:
    void FollowFinger();
    void LandIfOverSlot(const engine::Ref<engine::GameObject>& slot);
    void StopSlotPulse(const engine::Ref<engine::GameObject>& slot);
};
