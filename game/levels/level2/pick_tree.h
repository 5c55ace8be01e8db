#pragma once
// A tree the claw crane can take (tagged "tree"); `Base` is the stump it leaves, hidden
// until the tree is taken.

#include "engine/game_object.h"
#include "engine/object.h"

class PickTree : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Base;

    void Start() override {
        if (Base) Base->SetActive(false);
    }
};
