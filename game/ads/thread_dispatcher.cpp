#include "game/ads/thread_dispatcher.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/guarded.h"
#include "game/ads/monetization_logger.h"

bool ThreadDispatcher::isInitialized = false;
std::mutex ThreadDispatcher::queueLock;
std::deque<std::function<void()>> ThreadDispatcher::adEventsQueue;
std::atomic<bool> ThreadDispatcher::adEventsQueueEmpty{true};

void ThreadDispatcher::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    // Hidden: nothing in the game looks it up, draws it or saves it; it only has to live.
    auto holder = engine::GameObject::Create("Thread Dispatcher");
    holder->AddComponent<ThreadDispatcher>();
    engine::DontDestroyOnLoad(holder);
}

void ThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(queueLock);
    adEventsQueue.push_back(std::move(action));
    adEventsQueueEmpty.store(false, std::memory_order_release);
}

void ThreadDispatcher::ResetRunState() {
    std::lock_guard lock(queueLock);
    adEventsQueue.clear();
    adEventsQueueEmpty.store(true, std::memory_order_release);
    isInitialized = false;
}

void ThreadDispatcher::LateUpdate() {
    if (adEventsQueueEmpty.load(std::memory_order_acquire)) return;
    // The callbacks run with the lock released: they queue follow-ups of their own (which
    // would deadlock on the lock), and a slow one must not hold up the SDK threads. What
    // they queue runs in the next frame, so a callback that re-queues itself cannot keep
    // this frame from ending.
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(queueLock);
        batch.swap(adEventsQueue);
        adEventsQueueEmpty.store(true, std::memory_order_release);
    }
    for (const auto& action : batch) RunOne(action);
}

namespace {
// A failing callback goes to the ad log, not the console.
void ReportToAdLog(const engine::GuardFailure& failure) {
    std::string line = "Dispatcher : Message = " + failure.message;
    if (failure.exception)
        MonetizationLogger::LogException(line, *failure.exception);
    else
        MonetizationLogger::LogError(line);
}
}  // namespace

void ThreadDispatcher::RunOne(const std::function<void()>& action) {
    if (!action) return;
    engine::Guarded(engine::GuardContext(ReportToAdLog), action);
}

void ThreadDispatcher::OnDisable() {
    isInitialized = false;
}
