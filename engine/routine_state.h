#pragma once
// The scheduler's record of one started routine (internal to the runtime).

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

struct RoutineState {
    std::shared_ptr<Anchor> owner;
    const Object* ownerObject = nullptr;
    // The routine and the nested routines it awaits; the innermost runs.
    std::vector<Routine::Handle> stack;
    WaitRequest wait;
    double wakeAt = 0;
    int stampFrame = 0;        // frame in which it last suspended
    long long stampPhase = 0;  // phase counter when it last suspended
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    ~RoutineState();
    void DestroyFrames();
};

}  // namespace engine
