// A routine that waits on a condition holding copies of what it waits for (a shared request,
// a handle): the copies die once each. GCC 12 destroys a lambda written in a co_await
// expression twice, which frees a shared request while the routine still reads it; the
// build refuses that compiler, and this test fails on any compiler that does it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/scene.h"

using namespace engine;

namespace {

int g_alive = 0;
int g_lowest = 0;

struct Counted {
    Counted() { ++g_alive; }
    Counted(const Counted&) { ++g_alive; }
    ~Counted() { g_lowest = std::min(g_lowest, --g_alive); }
};

class Waiter : public Component {
  public:
    std::shared_ptr<int> request = std::make_shared<int>(0);
    long usesAfterWait = -1;
    bool done = false;

    void Start() override { StartCoroutine(Wait()); }
    Routine Wait() {
        Counted counted;
        std::shared_ptr<int> mine = request;
        co_await WaitUntil([mine, counted] { return ++*mine > 2; });
        usesAfterWait = mine.use_count();
        co_await WaitUntil([copy = counted] { return true; });
        done = true;
    }
};

TEST(RoutineCaptures, ACopyHeldByAWaitConditionDiesOnce) {
    g_alive = g_lowest = 0;
    std::weak_ptr<int> request;
    {
        Runtime rt;
        Waiter* waiter = nullptr;
        rt.RegisterScene("S", [&](Scene& s) {
            waiter = s.CreateObject("Waiter")->AddComponent<Waiter>().get();
        });
        ASSERT_TRUE(rt.LoadSceneImmediate("S"));
        request = waiter->request;
        rt.Step(8);
        ASSERT_TRUE(waiter->done);
        EXPECT_GE(waiter->usesAfterWait, 2) << "the component's and the routine's own";
        EXPECT_GE(g_lowest, 0) << "a copy was destroyed twice";
    }
    EXPECT_EQ(g_alive, 0);
    EXPECT_GE(g_lowest, 0);
    EXPECT_TRUE(request.expired());
}

}  // namespace
