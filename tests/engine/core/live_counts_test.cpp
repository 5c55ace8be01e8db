// The runtime's read-only counts for soak runs, and the frame costs it hands out when asked.

#include "engine/live_counts.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui_selectable.h"

using namespace engine;

namespace {

// Leaves a bit of everything running once started: a routine, a tween, a delayed call, a
// scene-loaded listener bound to it and a click listener.
class Busy : public Component {
  public:
    void Start() override {
        StartCoroutine(Forever());
        // The tween and the delayed call last 100 s, while the tests step only a few frames, so
        // neither can run out before it is counted.
        DOMoveX(transform(), 5, 100);
        Invoke([] {}, 100);
        SceneManager::AddSceneLoadedListener([](const SceneInfo&) {}, this);
        // Added in Start and not by the scene builder, so an object has its second component only
        // after its first frame.
        gameObject()->AddComponent<Button>()->onClick.AddListener([] {}, this);
    }
    // Never finishes by itself; it drops out of the count only when its component goes.
    Routine Forever() {
        for (;;) co_await NextFrame();
    }
};

void BusyScene(Scene& scene) {
    for (int i = 0; i < 3; ++i)
        scene.CreateObject("Busy" + std::to_string(i))->AddComponent<Busy>();
}

TEST(LiveCounts, CountWhatAStartedSceneLeavesRunningAndDropBackWhenItGoes) {
    Runtime rt;
    rt.RegisterScene("Empty", [](Scene& scene) { scene.CreateObject("Camera"); });
    rt.RegisterScene("Busy", BusyScene);
    ASSERT_TRUE(rt.LoadSceneImmediate("Empty"));
    rt.Step(2);
    // The baseline for the checks below. Comparing with it cancels out whatever the runtime or the
    // Camera scene keeps running, so only what Busy adds is measured.
    const LiveCounts empty = CountLive(rt);
    EXPECT_EQ(empty.objects, 1);

    ASSERT_TRUE(rt.LoadSceneImmediate("Busy"));
    // Start runs in the first of these frames, so everything it sets going exists when the count
    // is taken.
    rt.Step(2);
    const LiveCounts busy = CountLive(rt);
    EXPECT_EQ(busy.objects, 3);
    EXPECT_EQ(busy.components, 6) << "Busy and Button on each";
    EXPECT_EQ(busy.routines, empty.routines + 3);
    EXPECT_EQ(busy.tweens, empty.tweens + 3);
    EXPECT_EQ(busy.delayedCalls, empty.delayedCalls + 3);
    EXPECT_EQ(busy.sceneListeners, empty.sceneListeners + 3);
    EXPECT_EQ(busy.uiListeners, empty.uiListeners + 3);

    // Only asks for the load, which a frame inside Step then carries out, so the busy objects go
    // in the course of normal frames.
    rt.RequestSceneLoad("Empty");
    rt.Step(2);
    const LiveCounts after = CountLive(rt);
    EXPECT_EQ(after.objects, empty.objects);
    EXPECT_EQ(after.components, empty.components);
    EXPECT_EQ(after.routines, empty.routines);
    EXPECT_EQ(after.tweens, empty.tweens);
    EXPECT_EQ(after.delayedCalls, empty.delayedCalls);
    EXPECT_EQ(after.sceneListeners, empty.sceneListeners) << "bound to the gone components";
    EXPECT_EQ(after.frameHooks, busy.frameHooks) << "the modules stay";
    EXPECT_NE(ToString(after).find("delayed calls 0"), std::string::npos) << ToString(after);
}

// Only once asked for: one cost per frame, and the frame that loads a scene says so.
TEST(FrameCosts, OneCostPerFrameWithTheSceneLoadApart) {
    Runtime rt;
    rt.RegisterScene("Empty", [](Scene& scene) { scene.CreateObject("Camera"); });
    rt.RegisterScene("Busy", BusyScene);
    ASSERT_TRUE(rt.LoadSceneImmediate("Empty"));
    std::vector<FrameCost> costs;
    rt.MeasureFrames([&](const FrameCost& cost) { costs.push_back(cost); });
    rt.Step(3);
    // Frames 0 to 2 are done by now, so the load falls into the next one, index 3, and its time is
    // reported as loadSeconds.
    rt.RequestSceneLoad("Busy");
    rt.Step(2);
    // A null callback ends the measuring: the two frames after it add no cost, which leaves 3 + 2
    // = 5.
    rt.MeasureFrames(nullptr);
    rt.Step(2);
    ASSERT_EQ(costs.size(), 5u);
    for (size_t i = 0; i < costs.size(); ++i) {
        EXPECT_EQ(costs[i].loadedScene, i == 3) << "frame " << i;
        // Zero is allowed, as a nearly empty frame can be shorter than the clock can tell; only
        // the load has to take measurable time.
        EXPECT_GE(costs[i].gameSeconds, 0);
        EXPECT_GE(costs[i].drawSeconds, 0);
    }
    EXPECT_GT(costs[3].loadSeconds, 0);
    EXPECT_EQ(rt.activeScene()->name(), "Busy");
}

}  // namespace
