#pragma once
// The claw of level 2's crane. Touching a tree (tagged "tree") with an empty claw stops the
// crane and offers the claw button; touching the truck's drop area ("crane10") with a tree
// in the claw drops it there: one more of the truck's trees appears. From the second tree
// on the level counts as finished; after the fourth the truck is the driven vehicle.

#include <vector>

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/routine.h"

class CraneHook : public engine::Component {
  public:
    // ---- set by the scene
    engine::Ref<engine::GameObject> Tree;                     // the tree in the claw
    std::vector<engine::Ref<engine::GameObject>> CraneTrees;  // on the truck, one per drop
    const engine::AudioClip* DropTreeSound = nullptr;

    // ---- run-time state
    int count = 0;  // trees dropped

    static constexpr int kTrees = 4;
    static constexpr float kUnloadSeconds = 2.1f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    bool unloading() const { return unloading_.IsRunning(); }

  private:
    engine::Routine Unload();
    void Dropped();

    engine::Coroutine unloading_;
};
