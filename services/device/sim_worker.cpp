/*
 * Runs delayed tasks one at a time on a single thread, in order of due time, against either the
 * steady clock or a clock moved by hand. Post fills a sorted queue and wakes the thread; Run takes
 * what is due and signals idle when nothing is. In manual mode AdvanceTo alternates with Run,
 * moving the clock to one due time after another. The queue, the clock and the flags share one
 * mutex, which is released while a task runs, so tasks may post more.
 */
#include "services/device/sim_worker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log.h"

namespace services {

SimWorker::SimWorker(ClockMode mode)
    : mode_(mode), start_(std::chrono::steady_clock::now()), thread_([this] { Run(); }) {}

SimWorker::~SimWorker() {
    Shutdown();
}

void SimWorker::Post(std::int64_t delayMs, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (stopping_ || !task) return;
    // The sequence number keeps tasks due at the same moment in posting order, and a negative
    // delay counts as 0.
    queue_.emplace(Key{NowLocked() + std::max<std::int64_t>(0, delayMs), nextSeq_++},
                   std::move(task));
    wake_.notify_all();
}

std::int64_t SimWorker::NowMs() const {
    std::lock_guard lock(mutex_);
    return NowLocked();
}

std::int64_t SimWorker::NowLocked() const {
    if (mode_ == ClockMode::Manual) return manualNow_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

bool SimWorker::HasDueTaskLocked() const {
    return !queue_.empty() && queue_.begin()->first.first <= NowLocked();
}

void SimWorker::Advance(std::int64_t ms) {
    if (mode_ != ClockMode::Manual) return;
    AdvanceTo(NowMs() + std::max<std::int64_t>(0, ms));
}

void SimWorker::AdvanceTo(std::int64_t target) {
    // A task that advanced the clock would wait for itself to finish.
    if (mode_ != ClockMode::Manual || IsWorkerThread()) return;
    for (;;) {
        // Waiting before each step lets tasks add to the queue on the way. Going from 0 to 250
        // with a task due at 100 that posts another 50 ms later, the clock stops at 100, 150 and
        // 250.
        WaitIdle();
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        bool stepToTask = !queue_.empty() && queue_.begin()->first.first <= target;
        // The max keeps the clock from going back when the target is already past.
        manualNow_ = std::max(manualNow_, stepToTask ? queue_.begin()->first.first : target);
        // Nothing falls due on the way: the worker sleeps on (the game advances every frame).
        if (!stepToTask) return;
        wake_.notify_all();
    }
}

void SimWorker::WaitIdle() {
    if (IsWorkerThread()) return;
    std::unique_lock lock(mutex_);
    // running_ covers a task already taken off the queue. Tasks due later do not count, so idle
    // does not mean empty.
    idle_.wait(lock, [this] { return stopping_ || (!running_ && !HasDueTaskLocked()); });
}

void SimWorker::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        idle_.notify_all();
    }
    // A task that calls this cannot join its own thread; the loop ends once that task returns.
    if (thread_.joinable() && !IsWorkerThread()) thread_.join();
    std::map<Key, std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
    }
    // `dropped` dies here, outside the lock: a task's captures may own a simulator.
}

void SimWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!HasDueTaskLocked()) {
            idle_.notify_all();
            // Manual time moves only through AdvanceTo, which signals wake_, so a timed wait would
            // serve no purpose. After any wake-up the loop looks again, which also picks up a
            // newly posted earlier task.
            if (queue_.empty() || mode_ == ClockMode::Manual)
                wake_.wait(lock);
            else
                wake_.wait_until(lock,
                                 start_ + std::chrono::milliseconds(queue_.begin()->first.first));
            continue;
        }
        auto task = std::move(queue_.begin()->second);
        queue_.erase(queue_.begin());
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("a simulated SDK task failed: ") + e.what(),
                                    "SimWorker");
        } catch (...) {
            engine::Debug::LogError("a simulated SDK task failed", "SimWorker");
        }
        task = nullptr;  // its captures go before the worker reports idle
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

}  // namespace services
