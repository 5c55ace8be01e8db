/*
 * Checks the delayed-task worker on a clock that stands still until Advance moves it: when a task
 * runs, on which thread, in what order, and what becomes of it on shutdown or when it throws. Each
 * test builds its own worker, posts lambdas with a delay in milliseconds, then calls Advance or
 * WaitIdle. Results without a lock, such as ranOn and runs, are read only after such a call has
 * returned.
 */
#include "services/device/sim_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/log.h"

namespace services {
namespace {

TEST(ThreadedSimWorker, TaskWaitsForItsMomentOnTheManualClockAndRunsOnTheWorker) {
    SimWorker worker;
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    worker.Post(10, [&] {
        ranOn = std::this_thread::get_id();
        ran = true;
    });
    worker.WaitIdle();
    EXPECT_FALSE(ran);
    worker.Advance(9);
    EXPECT_FALSE(ran);
    // One millisecond was still missing after Advance(9); a task counts as due once the clock
    // reaches its moment exactly.
    worker.Advance(1);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ranOn, worker.threadId());
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(ThreadedSimWorker, AdvanceStopsAtEveryTaskSoFollowUpsCountFromTheirOwnMoment) {
    SimWorker worker;
    std::vector<std::pair<char, std::int64_t>> runs;  // written on the worker, read after idle
    worker.Post(100, [&] {
        runs.emplace_back('a', worker.NowMs());
        worker.Post(50, [&] { runs.emplace_back('b', worker.NowMs()); });
    });
    worker.Post(100, [&] { runs.emplace_back('c', worker.NowMs()); });
    worker.Post(20, [&] { runs.emplace_back('d', worker.NowMs()); });
    worker.Advance(1000);
    // a and c share moment 100 and keep their posting order; b is posted at 100 with a delay of
    // 50, so it lands on 150, not on 1050.
    std::vector<std::pair<char, std::int64_t>> expected = {
        {'d', 20}, {'a', 100}, {'c', 100}, {'b', 150}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(worker.NowMs(), 1000);
}

TEST(ThreadedSimWorker, ShutdownDropsQueuedTasksAndReleasesWhatTheyHold) {
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    std::atomic<bool> ran{false};
    {
        SimWorker worker;
        worker.Post(1'000'000, [&ran, held] { ran = true; });
        // The queued lambda now holds the last reference, so watch can expire only if Shutdown
        // destroys the task.
        held.reset();
        worker.Shutdown();
        EXPECT_TRUE(watch.expired());
        worker.Post(0, [&ran] { ran = true; });
        worker.Advance(2'000'000);
    }
    EXPECT_FALSE(ran);
}

TEST(ThreadedSimWorker, AThrowingTaskIsLoggedAndTheNextOneStillRuns) {
    engine::LogCapture capture;
    SimWorker worker;
    std::atomic<bool> second{false};
    worker.Post(0, [] { throw std::runtime_error("boom"); });
    worker.Post(0, [&] { second = true; });
    worker.WaitIdle();
    EXPECT_TRUE(second);
    EXPECT_EQ(capture.Count("boom"), 1);
}

}  // namespace
}  // namespace services
