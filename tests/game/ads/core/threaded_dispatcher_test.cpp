// Run under ThreadSanitizer: SDK threads flood the dispatcher while the main thread plays.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "game/ads/thread_dispatcher.h"
#include "tests/game/ads/core/ads_core_fixture.h"

namespace {

constexpr int kThreads = 8;
constexpr int kPerThread = 100'000;
constexpr int kFollowUpEvery = 1'000;  // every so many callbacks queue one more

// Touched only by the callbacks, so only on the main thread.
struct Tally {
    std::thread::id mainThread;
    std::array<int, kThreads> next{};          // the index the thread's next callback must have
    std::array<int, kThreads> nextFollowUp{};  // the same for the follow-ups
    int offMainThread = 0;
    int outOfOrder = 0;
};

void FollowUp(Tally* tally, int thread, int index) {
    if (std::this_thread::get_id() != tally->mainThread) ++tally->offMainThread;
    if (tally->nextFollowUp[thread] != index / kFollowUpEvery) ++tally->outOfOrder;
    ++tally->nextFollowUp[thread];
}

void Callback(Tally* tally, int thread, int index) {
    if (std::this_thread::get_id() != tally->mainThread) ++tally->offMainThread;
    if (tally->next[thread] != index) ++tally->outOfOrder;
    tally->next[thread] = index + 1;
    if (index % kFollowUpEvery == 0)
        ThreadDispatcher::Enqueue([tally, thread, index] { FollowUp(tally, thread, index); });
}

}  // namespace

using ThreadedDispatcher = AdsCoreTest;

TEST_F(ThreadedDispatcher, EightSdkThreadsFloodingTheQueueWhileFramesRunLoseAndRepeatNothing) {
    ThreadDispatcher::Initialize();
    Tally tally;
    tally.mainThread = std::this_thread::get_id();
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&tally, &finished, t] {
            Tally* target = &tally;
            for (int i = 0; i < kPerThread; ++i)
                ThreadDispatcher::Enqueue([target, t, i] { Callback(target, t, i); });
            finished.fetch_add(1, std::memory_order_release);
        });
    }
    while (finished.load(std::memory_order_acquire) < kThreads) runtime->Step();
    for (auto& worker : workers) worker.join();

    runtime->Step();  // the last of what the workers queued
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(tally.next[t], kPerThread) << "thread " << t;
    runtime->Step();  // the follow-ups those queued
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(tally.nextFollowUp[t], kPerThread / kFollowUpEvery) << "thread " << t;
    EXPECT_EQ(tally.outOfOrder, 0);
    EXPECT_EQ(tally.offMainThread, 0);

    runtime->Step(2);  // nothing runs twice
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(tally.next[t], kPerThread);
    EXPECT_EQ(tally.outOfOrder, 0);
}
