#pragma once
// A vehicle's slots for its missing parts in the assembling scene, and the count of parts
// still missing. Slot i takes part id i. While a part is dragged only its own slot can be
// hit, and the slot shows a translucent, pulsing picture of the part.
//
// The scene holds every level's vehicle and shows one. Only the shown vehicle's controller
// is Instance and counts the snaps: a hidden vehicle ignores them, so the dragged part always
// finds its slot on the vehicle the child sees, and the vehicle is complete exactly once.

#include <map>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/transform.h"
#include "engine/tween.h"

class VehicleItemsController : public engine::Component {
  public:
    // The controller of the vehicle on the lift; empty while no vehicle is shown.
    static inline engine::Ref<VehicleItemsController> Instance;

    std::vector<engine::Ref<engine::Transform>> Items;  // slot i for part id i
    engine::Ref<engine::GameObject> Smoke;              // the exhaust, shown as it drives off

    std::map<int, engine::Ref<engine::Transform>> VehicleItems;
    int LevelCompleteCount = 0;  // parts still missing
    bool isItemDetected = false;
    engine::Ref<engine::Transform> selectedItem;  // the slot of the part being dragged
    const engine::Sprite* selectedItemDefaultSprite = nullptr;
    engine::Vector2 defaultScale{1, 1};
    engine::Tweener test;  // the slot's pulse

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Only the slot of the part now dragged can be hit; it pulses with the part's picture.
    void AssembleItemIndicator();
    void IndicateItem(const engine::Ref<engine::Transform>& slot);
    // Ends the slot's pulse. Without `detected` and with no snap since the pick, the drop
    // missed: the slot gets its own look back, the device buzzes and the miss sounds.
    void StopAllTweens(bool detected);
    void StartSmoke();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnItemAssemble(int item);

    bool completed_ = false;
};
