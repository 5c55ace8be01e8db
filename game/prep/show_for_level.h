#pragma once
// Shows the one of its pictures that belongs to the level being played (a vehicle on the
// tap-to-continue panel), and hides the others.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class ShowForLevel : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> Levels;

    void OnEnable() override;
};
