#pragma once
// The level being played, carried from scene to scene, and the pointer question the drag
// handlers ask before they take a press.

#include "engine/game_object.h"

// Carries no progress; nothing reads or writes it.
struct Level {
    bool AssemblingStatus = false;
    bool WashingStatus = false;
    bool FuelingStatus = false;
    bool LevelStatus = false;
};

class Singleton {
  public:
    // Index 0 to 9 of the level within the stage; the player sees index + 1.
    static inline int SelectedLevel = 0;
    // Once a level has been started, the main menu opens straight on the level page.
    static inline bool ShowSelectionMenu = false;
    static inline bool isSelected = false;
    static inline ::Level Level{};

    // True when at least one raycast-target UI element, transparent panels included, lies
    // under the pointer (touch 0 on a touch screen, else the mouse).
    static bool IsPointerOverUIObject();

    static void ResetRunState();
};
