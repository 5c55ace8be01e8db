#pragma once
// The forward button breathes (a slow pulse) while the truck waits at the start or on the
// way, inviting a child to hold it; it stands still while the truck drives and once the
// truck has arrived.

#include "app/yard/yard_truck.h"
#include "engine/component.h"
#include "engine/tween.h"

namespace app::yard {

class DriveHint : public engine::Component {
  public:
    engine::Ref<YardTruck> truck;
    float pulseScale = 1.15f;
    float halfPeriod = 0.45f;  // seconds to grow (and again to shrink)

    bool pulsing() const { return pulse_.IsActive(); }

    void Update() override;
    void OnDisable() override;

  private:
    void StopPulse();
    engine::Tweener pulse_;
};

}  // namespace app::yard
