#pragma once
// A button's way to a rewarded video: the scene wires what the reward does.

#include <string>

#include "engine/component.h"
#include "engine/ui_event.h"

class RewardedAdAdapter : public engine::Component {
  public:
    std::string PlacementName;
    // Raised once the viewer has earned the reward.
    engine::UIEvent<> OnRewardComplete{this};

    void CallRewardedAd();
};
