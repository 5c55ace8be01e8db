#pragma once
// The pump's hose: a row of rings hanging in a soft curve from the pump to the nozzle,
// wherever the child carries the nozzle, and on into the vehicle's inlet.

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"

class FuelHose : public engine::Component {
  public:
    engine::Ref<engine::Transform> From;  // where the hose leaves the pump
    engine::Ref<engine::Transform> To;    // the nozzle
    engine::Vector3 toOffset;             // the nozzle's hose collar, in its own units
    std::vector<engine::Ref<engine::Transform>> Rings;
    float sag = 1.2f;  // how far the hose hangs below the straight line, at most

    void LateUpdate() override;
};
