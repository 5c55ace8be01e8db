#pragma once
// Brings the ad and consent SDKs' callbacks from their own threads onto the game's main
// thread: any thread queues a callback, and the "Thread Dispatcher" object runs the queue
// late in every frame, after the components' Update.

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/component.h"

class ThreadDispatcher : public engine::Component {
  public:
    // Creates the hidden, persistent "Thread Dispatcher" object once per run.
    static void Initialize();
    // Any thread. Callbacks from one thread run in the order they were queued, each once.
    static void Enqueue(std::function<void()> action);
    // Back to the state at the start of a run: no dispatcher, nothing queued.
    static void ResetRunState();

    static bool isInitialized;

    void LateUpdate() override;
    void OnDisable() override;

  private:
    static void RunOne(const std::function<void()>& action);

    static std::mutex queueLock;
    static std::deque<std::function<void()>> adEventsQueue;
    // Lets the frames without SDK traffic skip the lock.
    static std::atomic<bool> adEventsQueueEmpty;
};
