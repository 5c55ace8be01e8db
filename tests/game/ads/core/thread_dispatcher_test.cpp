/*
 * Checks the queue that carries callbacks into the frame loop. Enqueue works at any time, even
 * with no dispatcher, and Initialize creates the persistent object that empties the queue late in
 * a frame. What a callback queues while the queue is being emptied waits for the next frame. The
 * queue outlives the dispatcher object, so a restart has to clear it.
 */
#include "game/ads/thread_dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "tests/game/ads/core/ads_core_fixture.h"

namespace {

// Walks the loaded scenes, the persistent one among them, and wants both the name and the
// component, so an unrelated object with the same name is not counted.
int CountDispatchers(engine::Runtime& runtime) {
    int count = 0;
    for (engine::Scene* scene : runtime.LoadedScenes())
        for (const auto& object : scene->objects())
            if (object->name() == "Thread Dispatcher" && object->GetComponent<ThreadDispatcher>())
                ++count;
    return count;
}

// Queues from its Update, the way an SDK callback can land at any point of a frame.
class EnqueuesInUpdate : public engine::Component {
  public:
    std::vector<std::string>* ran = nullptr;
    void Update() override {
        // Copies the pointer and not the component's this, so the callback does not need the
        // component to be alive when it runs.
        ThreadDispatcher::Enqueue([ran = ran] { ran->push_back("queued in Update"); });
    }
};

}  // namespace

using ThreadDispatcherTest = AdsCoreTest;

TEST_F(ThreadDispatcherTest, InitializeMakesOnePersistentDispatcherPerRun) {
    ThreadDispatcher::Initialize();
    // Called before any frame has run, so the first call must already count as done by the time it
    // returns.
    ThreadDispatcher::Initialize();
    runtime->Step();
    EXPECT_EQ(CountDispatchers(*runtime), 1);
    auto dispatcher = engine::GameObject::Find("Thread Dispatcher");
    ASSERT_TRUE(dispatcher);
    EXPECT_EQ(dispatcher->scene(), &runtime->persistentScene());
}

TEST_F(ThreadDispatcherTest, DisablingTheDispatcherLetsInitializeMakeANewOne) {
    ThreadDispatcher::Initialize();
    runtime->Step();
    auto dispatcher = engine::GameObject::Find("Thread Dispatcher");
    ASSERT_TRUE(dispatcher);
    // Disabling clears isInitialized at once but leaves the object in its scene, which is why the
    // count reaches 2 after the next Initialize.
    dispatcher->GetComponent<ThreadDispatcher>()->SetEnabled(false);
    EXPECT_FALSE(ThreadDispatcher::isInitialized);
    ThreadDispatcher::Initialize();
    runtime->Step();
    EXPECT_EQ(CountDispatchers(*runtime), 2);
}

TEST_F(ThreadDispatcherTest, RunsEachCallbackOnceInOrderAndWhatTheyQueueInTheNextFrame) {
    std::vector<std::string> ran;
    ThreadDispatcher::Enqueue([&] {
        ran.push_back("a");
        ThreadDispatcher::Enqueue([&] { ran.push_back("queued by a"); });
    });
    ThreadDispatcher::Enqueue([&] { ran.push_back("b"); });
    runtime->Step();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the dispatcher exists";

    ThreadDispatcher::Initialize();
    runtime->Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    runtime->Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "queued by a"}));
    // Three more frames with nothing new queued: the size stays 3 because a callback leaves the
    // queue once it has run.
    runtime->Step(3);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(ThreadDispatcherTest, ACallbackQueuedDuringUpdateRunsLateInTheSameFrame) {
    ThreadDispatcher::Initialize();
    runtime->Step();
    std::vector<std::string> ran;
    auto holder = engine::GameObject::Create("Caller");
    holder->AddComponent<EnqueuesInUpdate>()->ran = &ran;
    // The component queues one callback per Update. If the queue were emptied before Update, the
    // first would still be waiting here and the size would be 0, then 1 after the next frame.
    runtime->Step();
    EXPECT_EQ(ran.size(), 1u);
    runtime->Step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ThreadDispatcherTest, AThrowingCallbackIsLoggedAndTheRestStillRun) {
    ThreadDispatcher::Initialize();
    std::vector<int> ran;
    ThreadDispatcher::Enqueue([&] { ran.push_back(1); });
    ThreadDispatcher::Enqueue([] { throw std::runtime_error("no fill"); });
    ThreadDispatcher::Enqueue([&] { ran.push_back(3); });
    // An int is not a std::exception, so it has no text or type to log and gives a single "unknown
    // exception" line, where the runtime_error gives two.
    ThreadDispatcher::Enqueue([] { throw 42; });
    // Calling an empty std::function would throw std::bad_function_call. The expected log has no
    // line for it, so it has to be skipped and not called.
    ThreadDispatcher::Enqueue(std::function<void()>{});
    ThreadDispatcher::Enqueue([&] { ran.push_back(6); });
    runtime->Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 6}));
    std::vector<std::string> expected = {
        "E/QNMonetization: Dispatcher : Message = no fill",
        "E/QNMonetization: std::runtime_error: no fill",
        "E/QNMonetization: Dispatcher : Message = unknown exception",
    };
    EXPECT_EQ(AdLog(), expected);
}

TEST_F(ThreadDispatcherTest, ANewRunDropsWhatTheLastOneLeftQueued) {
    bool ran = false;
    // No dispatcher exists in this run, so the callback is still queued when the restart comes. It
    // refers to a local of the test, and would set it if the new run's dispatcher found it.
    ThreadDispatcher::Enqueue([&] { ran = true; });
    Restart();
    ThreadDispatcher::Initialize();
    runtime->Step(2);
    EXPECT_FALSE(ran);
}
