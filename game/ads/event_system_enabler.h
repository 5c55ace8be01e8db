#pragma once
// The policy panel travels with its own event system so that it can be pressed in a scene
// that has none; where the scene already runs one, the panel's copy stays off, since two
// event systems would fight over every press.
//
// In this runtime the UI event system of the runtime itself serves every canvas, the panel's
// included; it counts as current while it is enabled. `m_EventSystem` and `m_InputModule`
// are the panel's own switches for its event-system object.

#include "engine/component.h"

class EventSystemEnabler : public engine::Component {
  public:
    engine::Ref<engine::Component> m_EventSystem;
    engine::Ref<engine::Component> m_InputModule;

    void OnEnable() override;
};
