#pragma once
// The material truck's load. Unloading slides each piece off the deck towards the building,
// one after the other; then the crane becomes the driven vehicle and the truck backs away out
// of the picture. Shown again, the truck carries its whole load once more.

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"

class ClickTruck : public engine::Component {
  public:
    // ---- set by the scene
    std::vector<engine::Ref<engine::Transform>> Item;  // the load pieces, in unloading order
    engine::Ref<engine::Transform> truck;              // the body that drives away

    // ---- run-time state
    std::vector<engine::Vector3> pos;  // the load pieces' local positions when created
    int intt = 0;                      // the next load piece to hide

    static constexpr float kSlideSeconds = 1.f;
    static constexpr float kBetweenPieces = 0.3f;
    static constexpr float kAwaySeconds = 3.f;
    static constexpr int kSlidingOrder = 18;
    static constexpr int kUnloadedOrder = 5;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void SelectTruckItems();
    // The load is sliding off or the truck is still backing away.
    bool Busy() const { return busy_; }

  private:
    engine::Routine Unload();
    void DriveAway();
    void Unloaded();

    bool busy_ = false;
};
