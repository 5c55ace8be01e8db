#pragma once
// What a runtime holds right now, counted for soak runs (`bricklane autoplay --loops N`):
// each time the game is back at the same place (the menu after a level), every figure must
// come back to the same value, or something piles up with every scene played.

#include <string>

namespace engine {

class Runtime;

struct LiveCounts {
    int objects = 0;         // game objects of the loaded scenes, the persistent one included
    int components = 0;      // their components (transforms not counted)
    int tweens = 0;          // tweens that have not ended
    int routines = 0;        // routines started and not ended
    int delayedCalls = 0;    // Invoke calls still to come whose component lives
    int sceneListeners = 0;  // scene-loaded listeners that still listen
    int uiListeners = 0;  // listeners stored on buttons, toggles, sliders, scroll views, triggers
    int frameHooks = 0;   // the modules' hooks on the frame's phases and on component stops

    bool operator==(const LiveCounts&) const = default;
};

// Counts without making anything: a module not made yet counts zero.
LiveCounts CountLive(const Runtime& runtime);

// "objects 312, components 845, tweens 4, ..." in the order of the fields.
std::string ToString(const LiveCounts& counts);

}  // namespace engine
