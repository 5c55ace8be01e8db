#pragma once
// The policy panel of the first start: an accept button and a link to the policy. There is
// no way to decline: the game waits on this panel until the policy is accepted.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui_selectable.h"

class SplashPolicyPanel : public engine::Component {
  public:
    engine::Ref<engine::Button> m_AcceptBtn;
    engine::Ref<engine::Button> m_PolicyBtn;
};
