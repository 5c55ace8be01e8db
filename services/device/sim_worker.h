#pragma once
// The thread the simulated SDKs answer on. A real ad or consent SDK calls the game back from
// its own threads some time after the game asked; the simulators post every such callback
// here with a latency, so game code meets the same threading it would meet on a phone.
//
// Time is counted in milliseconds on the worker's own clock. With the manual clock (tests,
// headless runs) nothing falls due until someone advances the clock, and Advance/WaitIdle
// return only once everything due has run, so a run repeats exactly. With the real-time clock
// (the desktop game) the milliseconds are wall-clock time since the worker started.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace services {

class SimWorker {
  public:
    enum class ClockMode { Manual, RealTime };

    explicit SimWorker(ClockMode mode = ClockMode::Manual);
    ~SimWorker();
    SimWorker(const SimWorker&) = delete;
    SimWorker& operator=(const SimWorker&) = delete;

    // Runs `task` on the worker thread once `delayMs` have passed on the worker's clock
    // (never inside this call, even with a delay of 0). Tasks due at the same moment run in
    // the order they were posted. After Shutdown posting does nothing.
    void Post(std::int64_t delayMs, std::function<void()> task);

    std::int64_t NowMs() const;
    ClockMode mode() const { return mode_; }

    // Manual clock only (ignored in real time): moves the clock forward, stopping at every
    // task that falls due on the way so each runs at its own moment (a task posted by a task
    // counts its delay from there), and returns when the worker is idle at the target.
    void Advance(std::int64_t ms);
    void AdvanceTo(std::int64_t nowMs);

    // Blocks until no task is due and none is running. Called on the worker itself it returns
    // at once (it would wait for itself).
    void WaitIdle();

    // Stops and joins the thread; tasks still queued are dropped and never run. Idempotent.
    void Shutdown();

    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    std::thread::id threadId() const { return thread_.get_id(); }

  private:
    using Key = std::pair<std::int64_t, std::uint64_t>;  // due time, posting order

    void Run();
    std::int64_t NowLocked() const;
    bool HasDueTaskLocked() const;

    const ClockMode mode_;
    const std::chrono::steady_clock::time_point start_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Key, std::function<void()>> queue_;
    std::uint64_t nextSeq_ = 0;
    std::int64_t manualNow_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace services
