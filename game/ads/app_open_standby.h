#pragma once
// The start-up overlay that covers the screen while the first app-open ad may still come.
// It stays until the player has touched the screen more than a second after it appeared;
// then the first banner goes up and no app-open ad shows itself on load any more.

#include "engine/component.h"

class AppOpenStandby : public engine::Component {
  public:
    // True at the start of a run; cleared once the overlay has been dismissed.
    static bool flag;

    float timer = 0;  // unscaled seconds since the overlay appeared

    void Start() override;
    void Update() override;

    static void ResetRunState();

  private:
    static void ShowFirstBanner();
};
