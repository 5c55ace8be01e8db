#pragma once
// The hidden switch that turns the ad package's logging on: an invisible button area in the
// bottom-right corner of the screen. Five taps on it switch the logs on (with the toast
// "Logs Enabled"); it is there only for the first 10 seconds of its scene, so a child tapping
// around later cannot find it.
//
// Put it on an object directly under a screen-filling canvas: it lays itself out as that
// corner of its parent.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui_event.h"

class MonetizationDebugger : public engine::Component, public engine::UIPointerReceiver {
  public:
    static constexpr int kTapsToEnable = 5;
    static constexpr float kLifetimeSeconds = 10;

    float width = 0.2f;               // of the screen width
    float height = 0.25f;             // of the screen height
    engine::Color color{1, 1, 1, 0};  // fully transparent, yet it takes the taps
    int logsCount = 0;

    void Awake() override;
    void Start() override;
    void OnPointerClick(engine::PointerEventData& data) override;
};
