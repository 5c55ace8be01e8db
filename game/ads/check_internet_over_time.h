#pragma once
// Polls the device's connection every 3 unscaled seconds (the first time 4 s after it was
// added) and reports only the changes. Unscaled, so it keeps watching while the
// no-internet panel holds the game at time scale 0.

#include <functional>

#include "engine/component.h"

class CheckInternetOverTime : public engine::Component {
  public:
    static constexpr float kInterval = 3;

    float timer = -1;
    bool status = true;  // connected
    std::function<void(bool)> statusChanged;

    void SetCallback(std::function<void(bool)> onStatusChange);
    void Update() override;
};
