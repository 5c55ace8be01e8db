#pragma once
// The rod under the child's finger. Touching the cage's open slot (a collider tagged "rod")
// leaves the rod in the cage: the slot shows it and closes, and the rod under the finger
// goes. It counts the rods placed; with the last one (11 in the Building stage, 17 in the
// House stage) the truck may be driven out.

#include "engine/collider2d.h"
#include "engine/object.h"

class Rod : public engine::Component {
  public:
    int levelcompleteCount = 0;  // rods placed so far

    static constexpr int kBuildingRods = 11;
    static constexpr int kHouseRods = 17;
    static constexpr float kTruckEndPoint = 60;  // where the empty truck is driven out to

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The rod touches `other`: when it is the open slot, the rod stays there.
    void Touch(engine::Collider2D& other);

    // Rods that finish the current stage.
    static int RodsToPlace();

  private:
    void RodsDone();
};
