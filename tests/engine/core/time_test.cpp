/*
 * Checks the frame clock against the fixed-step loop. StepCounter counts FixedUpdate calls while
 * the tests drive the runtime at various frame times, with time stopped, and through one very long
 * frame. Scaled time and fixed steps must follow the time scale and the stall limits, while
 * unscaled time keeps reporting what really passed.
 */
#include "engine/time.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/runtime.h"

using namespace engine;

namespace {
class StepCounter : public Component {
  public:
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Inside FixedUpdate deltaTime gives the fixed step, not the frame time; the test expects
        // 0.02 here at each frame rate.
        fixedDelta = Time::deltaTime();
    }
};
}  // namespace

// frameTime times frames is the simulated time, and 0.02 s per step gives the count: 30 frames of
// 1/30 s make 1 s, so 50 steps; 600 frames of 1/60 s make 10 s, so 500.
struct FrameRateCase {
    float frameTime;
    int frames;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FrameRateCase> {};

TEST_P(FixedSteps, FiftyStepsPerSecondAtAnyFrameRate) {
    auto c = GetParam();
    Runtime rt;
    auto counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    rt.SetFrameTime(c.frameTime);
    rt.Step(c.frames);
    // The component starts before the first frame's steps, so it hears every one of them.
    EXPECT_EQ(counter->fixed, c.expectedSteps);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FixedSteps,
                         ::testing::Values(FrameRateCase{1.f / 30, 30, 50},
                                           FrameRateCase{1.f / 60, 60, 50},
                                           FrameRateCase{1.f / 144, 144, 50},
                                           FrameRateCase{1.f / 60, 600, 500}));

TEST(Time, TimeScaleStopsScaledTimeAndFixedStepsButNotRealTime) {
    Runtime rt;
    auto counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    // Sixty frames at the default rate make one second. The sixty more below, at scale 0, bring
    // unscaled time to 2 s while scaled time stays where it was.
    rt.Step(60);
    int steps = counter->fixed;
    Time::SetTimeScale(0);
    float t = Time::time();
    rt.Step(60);
    EXPECT_EQ(counter->fixed, steps);
    EXPECT_FLOAT_EQ(Time::time(), t);
    EXPECT_NEAR(Time::unscaledTime(), 2.f, 1e-3f);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 60, 1e-6f);
}

TEST(Time, ALongStallCannotSpiral) {
    Runtime rt;
    auto counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    rt.Step(1);
    // At 0.02 s per step this frame would call for 500 steps, and slow steps would make the next
    // frame longer still. The step cap and the clamped deltaTime break that circle.
    rt.Frame(10.f);  // ten seconds of nothing
    EXPECT_LE(counter->fixed, Time::maxFixedStepsPerFrame);
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 10.f, 1e-6f);
}
