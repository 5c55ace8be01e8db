#pragma once
// The pump's push area in the fueling scene: a press on it is one pump stroke.

#include "engine/component.h"

class ClickPump : public engine::Component {
  public:
    void OnPointerDown(engine::PointerEventData& data) override;
};
