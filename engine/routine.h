#pragma once
// Routines: timed game scripts written as C++20 coroutines.
//
//   Routine Lifter::Rise() {
//       co_await Wait(1.5f);        // seconds of game time (paused by timeScale 0)
//       co_await NextFrame();       // after the next frame's Update
//       co_await FixedStep();       // after the next physics step
//       co_await EndOfFrame();      // after the frame is drawn
//       co_await WaitRealtime(1);   // real seconds, not paused by timeScale
//       co_await WaitUntil([&] { return done; });
//       co_await Lower();           // runs another routine to its end
//   }
//
// A routine is started by Component::StartCoroutine and runs at once up to its first wait.
// Write routines as member functions: a coroutine lambda's captures die with the lambda.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

enum class WaitKind { None, Seconds, Realtime, NextFrame, FixedStep, EndOfFrame, Until, While };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        std::coroutine_handle<promise_type> child;  // a nested routine to run first
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await SomeRoutine()` inside a routine runs it to its end first.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept { parent.promise().child = Release(); }
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

struct RoutineState;  // the scheduler's record of a running routine (routine_scheduler.cpp)

// Handle to a started routine.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

  private:
    std::weak_ptr<RoutineState> state_;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) {
    return {{WaitKind::Seconds, seconds, {}}};
}
inline WaitAwaiter WaitRealtime(float seconds) {
    return {{WaitKind::Realtime, seconds, {}}};
}
inline WaitAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0, {}}};
}
inline WaitAwaiter FixedStep() {
    return {{WaitKind::FixedStep, 0, {}}};
}
inline WaitAwaiter EndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, {}}};
}
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, std::move(condition)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {{WaitKind::While, 0, std::move(condition)}};
}
// Waits until a started routine has ended.
inline WaitAwaiter WaitFor(Coroutine c) {
    return WaitUntil([c] { return !c.IsRunning(); });
}

}  // namespace engine
