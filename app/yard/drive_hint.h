#pragma once
// The forward arrow breathes (a slow pulse) while the vehicle stands short of its track end,
// inviting a child to hold it; it stands still while the vehicle drives and once it has
// arrived.

#include "app/yard/yard_ground.h"
#include "engine/component.h"
#include "engine/tween.h"

namespace app::yard {

class DriveHint : public engine::Component {
  public:
    engine::Ref<YardGround> ground;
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
