#pragma once
// The main menu. Its run state lives here because every later scene reads the stage.

#include "engine/component.h"

class MainMenu : public engine::Component {
  public:
    // The selected stage, despite the name: 0 Building, 1 House (1 until the player picks).
    static inline int SelectedLevel = 1;
    // Muted by the menu's own sound toggle for this run.
    static inline bool isSoundOff = false;
    // False until the first press of Play; every later press shows an interstitial.
    static inline bool showAd = false;
    // Set once an in-app review request has succeeded in this run.
    static inline bool isRatingPanelShown = false;

    static void ResetRunState() {
        SelectedLevel = 1;
        isSoundOff = false;
        showAd = false;
        isRatingPanelShown = false;
    }
};
