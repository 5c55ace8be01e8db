#pragma once
// The runtime's routines (see routine.h): started by Component::StartCoroutine, resumed at
// the phase of the frame their wait names, ended with their component's object.

#include <memory>
#include <vector>

#include "engine/routine.h"
#include "engine/runtime.h"

namespace engine {

struct RoutineState;

// Owners are components; the scheduler only needs to know them apart and whether they live.
class RoutineScheduler : public RuntimeSubsystem {
  public:
    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler() override;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    Coroutine Start(Object& owner, Routine routine);
    void Stop(const Coroutine& routine);
    void StopAllOf(const Object& owner);
    // Routines started and not yet ended.
    int runningCount() const;

  private:
    void Resume(const std::shared_ptr<RoutineState>& r);
    void Finish(RoutineState& r);
    // One pass over the routines whose wait belongs to `phase`.
    void Run(WaitKind phase);
    bool Due(const std::shared_ptr<RoutineState>& r, WaitKind phase);

    Runtime& runtime_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    long long passCounter_ = 0;  // counts fixed-step and end-of-frame passes
    long long passStamp_ = 0;    // the pass running now
};

}  // namespace engine
