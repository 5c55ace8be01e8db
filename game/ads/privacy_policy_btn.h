#pragma once
// A button that opens the privacy-policy page (through the ad manager, which also keeps an
// app-open ad from greeting the player on the way back from the browser).

#include "engine/component.h"

class PrivacyPolicyBtn : public engine::Component {
  public:
    void VisitWebsite();
};
