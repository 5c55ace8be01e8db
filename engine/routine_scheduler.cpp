#include "engine/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/guarded.h"

namespace engine {

namespace {
// Float frame times do not add up exactly: N frames of 1/N s must end a one-second wait.
constexpr double kWakeEpsilon = 1e-7;
}  // namespace

// The scheduler's record of one started routine.
struct RoutineState {
    std::shared_ptr<Anchor> owner;
    const Object* ownerObject = nullptr;
    // The routine and the nested routines it awaits; the innermost runs.
    std::vector<Routine::Handle> stack;
    WaitRequest wait;
    double wakeAt = 0;
    int stampFrame = 0;        // frame in which it last suspended
    long long stampPhase = 0;  // pass counter when it last suspended
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    ~RoutineState() { DestroyFrames(); }
    void DestroyFrames() {
        while (!stack.empty()) {
            stack.back().destroy();
            stack.pop_back();
        }
    }
};

bool Coroutine::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

RoutineScheduler::RoutineScheduler(Runtime& runtime) : runtime_(runtime) {
    runtime.AddPhaseHook(FramePhase::FixedStep, [this] {
        passStamp_ = ++passCounter_;
        Run(WaitKind::FixedStep);
    });
    runtime.AddPhaseHook(FramePhase::AfterUpdate, [this] { Run(WaitKind::NextFrame); });
    runtime.AddPhaseHook(FramePhase::EndOfFrame, [this] {
        passStamp_ = ++passCounter_;
        Run(WaitKind::EndOfFrame);
    });
    // An object switched off or destroyed ends its components' routines.
    runtime.AddComponentStopHook([this](const Object& c, ComponentStop) { StopAllOf(c); });
}

RoutineScheduler::~RoutineScheduler() = default;

Coroutine RoutineScheduler::Start(Object& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto r = std::make_shared<RoutineState>();
    r->owner = owner.anchor();
    r->ownerObject = &owner;
    r->stack.push_back(handle);
    routines_.push_back(r);
    Resume(r);
    return Coroutine(r);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& r) {
    if (r->finished) return;
    const TimeState& time = runtime_.time();
    r->running = true;
    while (!r->stack.empty() && !r->stopRequested) {
        auto h = r->stack.back();
        h.resume();
        auto& p = h.promise();
        if (p.error) {
            auto error = p.error;
            p.error = nullptr;
            Guarded(r->ownerObject, [&] { std::rethrow_exception(error); });
            r->stopRequested = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            r->stack.pop_back();
            continue;  // the awaiting routine goes on at once
        }
        if (p.child) {
            r->stack.push_back(p.child);
            p.child = {};
            continue;
        }
        r->wait = std::move(p.wait);
        p.wait = {};
        r->stampFrame = time.frameCount;
        r->stampPhase = passCounter_;
        if (r->wait.kind == WaitKind::Seconds) r->wakeAt = time.time + r->wait.seconds;
        if (r->wait.kind == WaitKind::Realtime) r->wakeAt = time.unscaledTime + r->wait.seconds;
        break;
    }
    r->running = false;
    if (r->stack.empty() || r->stopRequested) Finish(*r);
}

void RoutineScheduler::Finish(RoutineState& r) {
    r.DestroyFrames();
    r.finished = true;
}

void RoutineScheduler::Stop(const Coroutine& c) {
    auto r = c.state().lock();
    if (!r || r->finished) return;
    r->stopRequested = true;
    if (!r->running) Finish(*r);
}

void RoutineScheduler::StopAllOf(const Object& owner) {
    for (auto& r : routines_) {
        if (r->ownerObject != &owner || r->finished) continue;
        r->stopRequested = true;
        if (!r->running) Finish(*r);
    }
}

int RoutineScheduler::runningCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const auto& r) { return !r->finished; }));
}

bool RoutineScheduler::Due(const std::shared_ptr<RoutineState>& r, WaitKind phase) {
    const WaitRequest& w = r->wait;
    if (phase == WaitKind::FixedStep || phase == WaitKind::EndOfFrame)
        return w.kind == phase && r->stampPhase != passStamp_;
    const TimeState& time = runtime_.time();
    if (r->stampFrame >= time.frameCount) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return time.time + kWakeEpsilon >= r->wakeAt;
        case WaitKind::Realtime:
            return time.unscaledTime + kWakeEpsilon >= r->wakeAt;
        case WaitKind::Until:
        case WaitKind::While: {
            bool value = false;
            if (!Guarded(r->ownerObject, [&] { value = w.predicate && w.predicate(); })) {
                Stop(Coroutine(r));
                return false;
            }
            return w.kind == WaitKind::Until ? value : !value;
        }
        default:
            return false;
    }
}

void RoutineScheduler::Run(WaitKind phase) {
    size_t count = routines_.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        auto r = routines_[i];
        if (r->finished || r->running) continue;
        // An owner destroyed earlier in the frame, or between frames, is only freed at the
        // end of the frame; like its Update, its routines do not run again.
        if (!r->owner->object || r->ownerObject->IsDestroying()) {
            Finish(*r);
            continue;
        }
        if (Due(r, phase)) Resume(r);
    }
    std::erase_if(routines_, [](const auto& r) { return r->finished; });
}

}  // namespace engine
