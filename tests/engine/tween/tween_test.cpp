/*
 * Checks tweens, which move a value from its start to an end over time, by stepping a runtime a
 * known number of frames and comparing the value with one worked out by hand. A tween is made
 * either from a getter and setter pair or by a helper for a transform, then shaped by chained
 * settings, and its handle is used to pause, complete or kill it. Other tests cover looping,
 * rotation paths, delays, unscaled time and destroyed targets, and callbacks that throw or change
 * the set of running tweens. At 60 frames a second, 30 frames are half a second, which most of the
 * numbers build on.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time.h"

using namespace engine;

namespace {

// Allows for the rounding that builds up when many frame times of 1/60 are added as floats.
constexpr float kEps = 1e-4f;

// A runtime stepping 1/60 s frames, a float to animate and a box to move.
class TweenTest : public ::testing::Test {
  protected:
    Runtime rt;
    float value = 0;
    int completions = 0;
    int steps = 0;

    // Animates the fixture's own field through closures over this. Tests that run several cases
    // reset value first, because the getter supplies the starting point.
    Tweener Value(float end, float duration) {
        return DOTween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Adds both counters to the tween. The handle returned refers to the same tween as the one
    // passed in, so a caller may ignore the result, as IncrementalSpinsKeepCounting does.
    Tweener Counted(Tweener t) {
        return t.OnComplete([this] { ++completions; }).OnStepComplete([this] { ++steps; });
    }
    // Returns the transform, since the tween helpers take that; the object is reached through it.
    // With no parent given it is a root object.
    static Ref<Transform> Box(const std::string& name = "Box", Ref<Transform> parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

TEST_F(TweenTest, LoopTypesCountedAndForever) {
    struct Case {
        LoopType type;
        int loops;
        int frames;  // 30 frames = one loop of 0.5 s
        float expected;
        bool complete;
    };
    // Yoyo at 50 frames is 20 into the second loop, going back: 1 - 20/30 = 1/3. Incremental at 80
    // has two loops behind it and 20/30 of a third, so 2 + 2/3. A finished Yoyo of two loops rests
    // at 0, where it began.
    const Case cases[] = {
        {LoopType::Restart, 2, 15, 0.5f, false},
        {LoopType::Restart, 2, 45, 0.5f, false},  // jumped back to the start, half way again
        {LoopType::Restart, 2, 70, 1.f, true},
        {LoopType::Yoyo, 2, 50, 1 / 3.f, false},  // on the way back
        {LoopType::Yoyo, 2, 70, 0.f, true},
        {LoopType::Incremental, 2, 45, 1.5f, false},
        {LoopType::Incremental, 2, 70, 2.f, true},
        {LoopType::Restart, -1, 80, 2 / 3.f, false},
        {LoopType::Yoyo, -1, 50, 1 / 3.f, false},
        {LoopType::Yoyo, -1, 80, 2 / 3.f, false},
        {LoopType::Incremental, -1, 80, 2 + 2 / 3.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.type) << " x" << c.loops << " @" << c.frames);
        value = 0, completions = 0, steps = 0;
        Tweener t = Counted(Value(1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type));
        rt.Step(c.frames);
        EXPECT_NEAR(value, c.expected, kEps);
        EXPECT_EQ(completions, c.complete ? 1 : 0);
        // A tween that completes is removed by default, so the handle goes inactive; endless ones
        // stay active.
        EXPECT_EQ(t.IsActive(), !c.complete);
        // Whole loops only: 45 frames give 1, 80 give 2. For counted loops the figure is capped,
        // as no step is reported after the last loop.
        int loopsDone = c.frames / 30;
        EXPECT_EQ(steps, c.loops < 0 ? loopsDone : std::min(loopsDone, c.loops));
        // An endless tween would otherwise go on writing to value during the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, OvershootWithinAFrameCarriesIntoTheNextLoop) {
    struct Case {
        LoopType type;
        Ease ease;
        float frameTime;
        int frames;
        float expected;
    };
    // Two frames of 0.3 s make 0.6 s, 0.1 s into the second loop, or 0.2 of it: Restart gives 0.2,
    // Yoyo 1 - 0.2, Incremental 1 + 0.2. Dropping the overshoot would give a whole number instead.
    // Four frames make 1.2 s, 0.2 s into the third loop, which runs forward again: 0.4.
    const Case cases[] = {
        {LoopType::Yoyo, kDefaultEase, 1 / 60.f, 60, 0.f},  // exactly back at the start
        {LoopType::Yoyo, kDefaultEase, 1 / 60.f, 30, 1.f},
        {LoopType::Restart, Ease::Linear, 0.3f, 2, 0.2f},
        {LoopType::Yoyo, Ease::Linear, 0.3f, 2, 0.8f},
        {LoopType::Yoyo, Ease::Linear, 0.3f, 4, 0.4f},
        {LoopType::Incremental, Ease::Linear, 0.3f, 2, 1.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.type) << " dt " << c.frameTime << " x" << c.frames);
        value = 0;
        // The frame time stays set on the runtime, so each case sets its own, including those that
        // use the usual 1/60.
        rt.SetFrameTime(c.frameTime);
        Tweener t = Value(1, 0.5f).SetEase(c.ease).SetLoops(-1, c.type);
        rt.Step(c.frames);
        EXPECT_NEAR(value, c.expected, kEps);
        t.Kill();
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    struct Case {
        bool setEase;
        Ease ease;
        float expectedAtHalfTime;
    };
    // At half time OutQuad is 1 - 0.5^2 = 0.75. The ease in the first row is not applied, because
    // setEase is false there; that row shows the default.
    const Case cases[] = {{false, Ease::Linear, 0.75f},
                          {true, Ease::OutQuad, 0.75f},
                          {true, Ease::Linear, 0.5f},
                          {true, Ease::InQuad, 0.25f}};
    for (const auto& c : cases) {
        value = 0;
        Tweener t = Value(1, 1);
        if (c.setEase) t.SetEase(c.ease);
        rt.Step(30);
        EXPECT_NEAR(value, c.expectedAtHalfTime, kEps) << c.setEase << static_cast<int>(c.ease);
        t.Kill();
    }
}

// Fast takes the shorter way round and FastBeyond360 follows the numbers as given. From 350 to 10,
// Fast turns +20 and is at 0 half way, while FastBeyond360 turns -340 and is at 350 - 170 = 180.
TEST_F(TweenTest, RotateModes) {
    struct Case {
        RotateMode mode;
        float from, to;
        int frames;  // of a one-second linear turn
        float expected;
        bool exact;  // the stored angle itself, not just the orientation
    };
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 30, 0, false},  // +20 the short way, through 360
        {RotateMode::Fast, 350, 10, 60, 10, true},  // lands on the angle asked for
        {RotateMode::Fast, 10, 350, 30, 0, false},  // -20
        {RotateMode::Fast, 10, 350, 60, 350, true},
        {RotateMode::Fast, 0, -180, 30, -90, true},  // an exact half turn keeps its direction
        {RotateMode::Fast, 0, 180, 30, 90, true},
        {RotateMode::Fast, 0, 720, 30, 0, false},             // already there: no turn at all
        {RotateMode::FastBeyond360, 350, 10, 30, 180, true},  // the long way round
        {RotateMode::FastBeyond360, 0, 720, 15, 180, true},
        {RotateMode::FastBeyond360, 0, 720, 60, 720, true},  // two whole turns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " " << c.from << " -> "
                                          << c.to << " @" << c.frames);
        auto box = Box();
        box->SetLocalEulerAngles({0, 0, c.from});
        DOLocalRotate(box, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        rt.Step();
        // Sampling begins after the first step, so the starting angle, which may be written in
        // another turn than the path, is not part of the range.
        float lowest = box->localEulerAngles().z, highest = lowest;
        for (int i = 1; i < c.frames; ++i) {
            rt.Step();
            lowest = std::min(lowest, box->localEulerAngles().z);
            highest = std::max(highest, box->localEulerAngles().z);
        }
        float z = box->localEulerAngles().z;
        if (c.exact) {
            EXPECT_NEAR(z, c.expected, kEps);
        } else {
            // Compares orientation: 0 and 360 differ by nothing here, so rows that pass through a
            // full turn do not depend on how the angle is stored.
            EXPECT_NEAR(Mathf::DeltaAngle(z, c.expected), 0, kEps) << z;
        }
        // A jump of 360 in the stored angle between two frames would break this limit too, even
        // though the box would look the same.
        if (c.mode == RotateMode::Fast) {
            EXPECT_LE(highest - lowest, 180.f);  // at most a half turn
        }
        // Rows that stop at 15 or 30 frames leave a tween still running on this box.
        DOKill(box);
    }
}

TEST_F(TweenTest, IncrementalSpinsKeepCounting) {
    struct Case {
        float by;
        float duration;
        bool relative;
        int frames;
        float expected;
        int loopsDone;  // each one reported
    };
    // The first row turns 360 a second for 2.5 s, so 900. In the others a frame of 1/60 s holds 16
    // 2/3 loops of 0.001 s at -1 each, and three frames hold exactly 50. Very short loops have to
    // be counted in full within a frame, not one per frame.
    const Case cases[] = {
        {360, 1, false, 150, 900, 2},          // 2.5 turns
        {-1, 0.001f, true, 1, -50 / 3.f, 16},  // 16 2/3 loops in one frame
        {-1, 0.001f, true, 3, -50.f, 50},
    };
    // With the scale at 0, movement here can come only through SetUpdate(true).
    Time::SetTimeScale(0);  // unscaled spins turn while the game is paused
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.by << " over " << c.duration);
        steps = 0;
        auto box = Box();
        Tweener t = DOLocalRotate(box, {0, 0, c.by}, c.duration, RotateMode::FastBeyond360)
                        .SetRelative(c.relative)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Incremental)
                        .SetUpdate(true);
        Counted(t);
        rt.Step(c.frames);
        // Looser than kEps, since float rounding grows with the angle and it reaches 900 here.
        EXPECT_NEAR(box->localEulerAngles().z, c.expected, 1e-2f);
        // The callback runs once for each finished loop, even when sixteen of them end in the same
        // frame.
        EXPECT_EQ(steps, c.loopsDone);
        EXPECT_EQ(t.CompletedLoops(), c.loopsDone);
        t.Kill();
    }
}

// Runs the transform helpers on a child of a moved and turned parent, so that mixing up world and
// local space gives a wrong number. World moves subtract the parent's 10 on x: DOMoveX to 15 ends
// at local 5. DORotate to 120 under a parent at 30 ends at local 90.
TEST_F(TweenTest, TransformKinds) {
    struct Case {
        const char* name;
        std::function<Tweener(Ref<Transform>)> start;
        std::function<Vector3(Transform&)> read;
        Vector3 expected;
    };
    auto local = [](Transform& t) { return t.localPosition(); };
    auto scale = [](Transform& t) { return t.localScale(); };
    auto angles = [](Transform& t) { return t.localEulerAngles(); };
    const Case cases[] = {
        {"DOMove",
         [](auto t) {
             return DOMove(t, {12, 5, 0}, .5f);
         },
         local,
         {2, 5, 0}},
        {"DOMoveX", [](auto t) { return DOMoveX(t, 15, .5f); }, local, {5, 2, 3}},
        {"DOMoveY", [](auto t) { return DOMoveY(t, 7, .5f); }, local, {1, 7, 3}},
        {"DOMoveZ", [](auto t) { return DOMoveZ(t, 9, .5f); }, local, {1, 2, 9}},
        {"DOLocalMove",
         [](auto t) {
             return DOLocalMove(t, {4, 5, 6}, .5f);
         },
         local,
         {4, 5, 6}},
        {"DOLocalMoveX", [](auto t) { return DOLocalMoveX(t, -1, .5f); }, local, {-1, 2, 3}},
        {"DOLocalMoveY", [](auto t) { return DOLocalMoveY(t, 8, .5f); }, local, {1, 8, 3}},
        {"DOLocalMoveZ", [](auto t) { return DOLocalMoveZ(t, -1, .5f); }, local, {1, 2, -1}},
        {"DOScale",
         [](auto t) {
             return DOScale(t, {2, 3, 0}, .5f);
         },
         scale,
         {2, 3, 0}},
        {"DOScale uniform",
         [](auto t) { return DOScale(t, 1.8f, .5f); },
         scale,
         {1.8f, 1.8f, 1.8f}},
        {"DOScaleX", [](auto t) { return DOScaleX(t, 4, .5f); }, scale, {4, 1, 1}},
        {"DOScaleY", [](auto t) { return DOScaleY(t, 5, .5f); }, scale, {1, 5, 1}},
        {"DOLocalRotate",
         [](auto t) {
             return DOLocalRotate(t, {0, 0, 45}, .5f);
         },
         angles,
         {0, 0, 45}},
        {"DORotate",
         [](auto t) {
             return DORotate(t, {0, 0, 120}, .5f);
         },
         angles,
         {0, 0, 90}},
    };
    auto parent = Box("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 30});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Box("Box", parent);
        box->SetLocalPosition({1, 2, 3});
        // The prefix matches the DOMove helpers but not the DOLocalMove ones, so renaming a row
        // can change its set-up. With the parent upright, world and local differ by the shift on x
        // alone.
        if (std::string(c.name).starts_with("DOMove"))  // world moves: keep the parent upright
            parent->SetLocalEulerAngles({0, 0, 0});
        Tweener t = c.start(box);
        // Half a second is 30 frames; the extra one makes sure the tween has ended despite
        // rounding.
        rt.Step(31);
        Vector3 got = c.read(*box);
        EXPECT_NEAR(got.x, c.expected.x, kEps);
        EXPECT_NEAR(got.y, c.expected.y, kEps);
        EXPECT_NEAR(got.z, c.expected.z, kEps);
        EXPECT_FALSE(t.IsActive());
        // Restores the tilt after a world move row, because DORotate relies on the 30 degrees.
        parent->SetLocalEulerAngles({0, 0, 30});
    }
}

// Both tweens run on the same position in the same frames. If either wrote back a whole vector
// kept from its start, it would undo the other's axis.
TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOthers) {
    auto box = Box();
    DOLocalMoveX(box, 3, 1).SetEase(Ease::Linear);
    DOLocalMoveY(box, -3, 1).SetEase(Ease::Linear);
    rt.Step(30);
    EXPECT_NEAR(box->localPosition().x, 1.5f, kEps);
    EXPECT_NEAR(box->localPosition().y, -1.5f, kEps);
}

// The delay lasts 30 frames, and 15 of them pass before the box is moved to 10. Of the next 30,
// half finish the delay and half move: 10 + (20 - 10) x 0.5 = 15. A start read at creation would
// give 10. Elapsed leaves the delay out.
TEST_F(TweenTest, DelayThenStartValueReadWhenTheTweenStarts) {
    auto box = Box();
    Tweener t = DOLocalMoveX(box, 20, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    rt.Step(15);
    EXPECT_EQ(box->localPosition().x, 0);
    EXPECT_EQ(t.Elapsed(), 0);
    box->SetLocalPosition({10, 0, 0});  // moved by the game while the tween waits
    rt.Step(30);                        // 0.25 s into the move
    EXPECT_NEAR(box->localPosition().x, 15, kEps);
    EXPECT_NEAR(t.Elapsed(), 0.25f, kEps);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    DOTween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    DOTween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    rt.Step(30);
    EXPECT_NEAR(unscaled, 0.5f, kEps);
    EXPECT_EQ(scaled, 0);
    // The scaled tween starts counting from here, so 30 more frames bring it to half; the stopped
    // frames are not caught up.
    Time::SetTimeScale(1);
    rt.Step(30);
    EXPECT_NEAR(scaled, 0.5f, kEps);
}

TEST_F(TweenTest, KillAndComplete) {
    enum Action { KillHere, KillCompleting, CompleteNow };
    struct Case {
        Action action;
        int loops;
        LoopType type;
        float expected;  // 45 frames into a one-second linear 0 -> 1
        int callbacks;
    };
    // Kill leaves the value where it is, and Kill(true) finishes first, as Complete does. Complete
    // goes to the end of the last loop: with Yoyo that is 1 after three loops and 0 after two. An
    // endless tween has no last loop, so the running one is finished, and its complete callback
    // still fires.
    const Case cases[] = {
        {KillHere, 1, LoopType::Restart, 0.75f, 0},
        {KillCompleting, 1, LoopType::Restart, 1, 1},
        {CompleteNow, 1, LoopType::Restart, 1, 1},
        {CompleteNow, 3, LoopType::Yoyo, 1, 1},      // the last loop ends at the target
        {CompleteNow, 2, LoopType::Yoyo, 0, 1},      // ... or back at the start
        {CompleteNow, -1, LoopType::Restart, 1, 1},  // end of the running loop
        {KillCompleting, -1, LoopType::Incremental, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.action << " x" << c.loops);
        value = 0, completions = 0;
        Tweener t = Counted(Value(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type));
        rt.Step(45);
        if (c.action == KillHere) t.Kill();
        if (c.action == KillCompleting) t.Kill(true);
        if (c.action == CompleteNow) t.Complete();
        EXPECT_NEAR(value, c.expected, kEps);
        EXPECT_EQ(completions, c.callbacks);
        EXPECT_FALSE(t.IsActive());
        // Later frames and further calls on the ended handle must change neither the value nor the
        // number of callbacks.
        rt.Step(30);
        t.Complete();
        t.Kill(true);
        EXPECT_NEAR(value, c.expected, kEps);  // nothing moves any more
        EXPECT_EQ(completions, c.callbacks);
    }
}

// The tween has not started, so its start value is still unread when Complete is called. It must
// be read then: 4 + 2 = 6. Without that the offset would be added to nothing and give 2.
TEST_F(TweenTest, CompletingDuringTheDelayStillReadsTheStart) {
    value = 4;
    Tweener t = Counted(Value(2, 1).SetRelative().SetDelay(5));
    t.Complete();
    EXPECT_EQ(value, 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PauseAndPlay) {
    Tweener t = Value(1, 1).SetEase(Ease::Linear);
    rt.Step(15);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Half a second passes while paused. If that time were added on Play, the final value would be
    // 1 rather than 0.5.
    rt.Step(30);
    EXPECT_NEAR(value, 0.25f, kEps);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    rt.Step(15);
    EXPECT_NEAR(value, 0.5f, kEps);
}

// The ten frames after the end must not report completion again. Such a tween is both active and
// complete until Kill releases it, so a caller who turns auto-kill off has to end it.
TEST_F(TweenTest, AutoKillOffKeepsTheFinishedTween) {
    Tweener t = Counted(Value(1, 0.5f).SetAutoKill(false));
    rt.Step(40);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completions, 1);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    LogCapture log;
    auto box = Box();
    auto keeper = Box("Keeper");
    Tweener move = Counted(DOLocalMoveX(box, 5, 1));
    Tweener retargeted = DOLocalMoveY(box, 5, 1).SetTarget(keeper);  // still dies with `box`
    // Passing box as the last argument ties this tween to it. Its closures use the box directly,
    // so it must not be called once the box is destroyed.
    Tweener custom = DOTween::To([&] { return box->localPosition().y; },
                                 [&](float y) {
                                     box->SetLocalPosition({0, y, 0});
                                 },
                                 5, 1, box)
                         .OnComplete([this] { ++completions; });
    rt.Step(10);
    Destroy(box->gameObject());
    // Longer than the tweens' one second: any that had outlived the box would have run to
    // completion by now and been counted or logged.
    rt.Step(100);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(retargeted.IsActive());
    EXPECT_FALSE(custom.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

// The helper still gives back a handle that accepts further settings. One warning, naming the
// call, is expected in all, not one per frame.
TEST_F(TweenTest, TweenOnAMissingTransformWarnsAndDoesNothing) {
    LogCapture log;
    Tweener t = DOScale(nullptr, 2, 1).SetLoops(-1);
    rt.Step(5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log.Count("DOScale"), 1) << log.Joined();
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    auto a = Box("A"), b = Box("B");
    DOLocalMoveX(a, 5, 1);
    DOScale(a, 2, 1);
    DOLocalMoveX(b, 5, 1);
    Value(1, 1);
    // Setting a target on a plain value tween puts it in the group that is killed with that
    // target.
    Value(1, 1).SetTarget(a);
    rt.Step(10);
    EXPECT_TRUE(DOTween::IsTweening(a));
    // The count is the move, the scale and the targeted value tween. That leaves the move of b and
    // the tween with no target, which KillAll then reports as 2.
    EXPECT_EQ(DOKill(a), 3);
    EXPECT_FALSE(DOTween::IsTweening(a));
    EXPECT_TRUE(DOTween::IsTweening(b));
    float ax = a->localPosition().x;
    EXPECT_EQ(DOTween::KillAll(), 2);
    // Read after the kill and compared after ten more frames, to show that nothing writes any
    // longer.
    float bx = b->localPosition().x, v = value;
    rt.Step(10);
    EXPECT_EQ(a->localPosition().x, ax);
    EXPECT_EQ(b->localPosition().x, bx);
    EXPECT_EQ(value, v);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// The end is added to the value found at the start: 3 + 2 = 5 and 0.5 + 0.3 = 0.8. The turn keeps
// its full -400 and is not reduced to -40, though no rotate mode is given.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    auto box = Box();
    box->SetLocalPosition({3, 0, 0});
    box->SetLocalScale({0.5f, 0.7f, 1});
    DOLocalMoveX(box, 2, 0.5f).SetRelative();
    DOScale(box, Vector3(0.3f, 0.3f, 0), 0.5f).SetRelative();
    DOLocalRotate(box, {0, 0, -400}, 0.5f).SetRelative();  // relative turns go all the way
    rt.Step(31);
    EXPECT_NEAR(box->localPosition().x, 5, kEps);
    EXPECT_NEAR(box->localScale().x, 0.8f, kEps);
    EXPECT_NEAR(box->localScale().y, 1.0f, kEps);
    EXPECT_NEAR(box->localEulerAngles().z, -400, kEps);
}

TEST_F(TweenTest, CallbackKillsItsOwnTweenAndStartsOthers) {
    // The callback needs the handle of the tween it belongs to, which does not exist until the
    // chain has finished. The shared pointer is captured empty of a tween and filled by the
    // assignment.
    auto self = std::make_shared<Tweener>();
    // Sized up front, because the new tweens hold references to its elements; growing the vector
    // later would leave them pointing at freed memory.
    std::vector<float> spawned(40, 0);
    std::vector<Tweener> made;
    *self = Value(1, 0.25f).SetLoops(-1).OnStepComplete([&, self] {
        // Comes while this tween is still being processed, so the runner has to cope with the
        // current tween ending and the list growing in one callback.
        self->Kill();
        for (float& f : spawned)  // enough to move the tween list in memory
            made.push_back(DOTween::To([&f] { return f; }, [&f](float v) { f = v; }, 1, 1)
                               .SetEase(Ease::Linear));
    });
    rt.Step(15);  // the first loop ends
    EXPECT_FALSE(self->IsActive());
    ASSERT_EQ(made.size(), spawned.size());
    EXPECT_EQ(spawned.back(), 0);  // made during the tween phase: moves from the next frame
    rt.Step(1);
    EXPECT_NEAR(spawned.front(), 1 / 60.f, kEps);
    EXPECT_NEAR(spawned.back(), 1 / 60.f, kEps);
    // The forty new ones only; the endless tween that made them is gone.
    EXPECT_EQ(DOTween::TotalActiveTweens(), 40);
}

TEST_F(TweenTest, CallbackMayCompleteOrKillEverything) {
    float later = 0;
    Tweener other =
        DOTween::To([&] { return later; }, [&](float v) { later = v; }, 1, 1).OnComplete([this] {
            ++completions;
        });
    // Finishing another tween from inside an update must bring it to its end and fire its callback
    // once in that frame.
    Value(1, 1).OnUpdate([other] { other.Complete(); });
    rt.Step(1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(completions, 1);

    float untouched = 0;
    Value(2, 1).OnUpdate([] { DOTween::KillAll(); });
    // Made after the tween that calls KillAll, so its turn comes later in the frame. It must be
    // skipped though it was active when the frame began.
    DOTween::To([&] { return untouched; }, [&](float v) { untouched = v; }, 1, 1);
    rt.Step(1);
    EXPECT_EQ(untouched, 0);  // killed before its turn in the same frame
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    LogCapture log;
    float fine = 0;
    Tweener loud = Value(1, 1).OnUpdate([] { throw std::runtime_error("pulse broke"); });
    Tweener badSetter = DOTween::To([] { return 0.f; },
                                    [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    DOTween::To([&] { return fine; }, [&](float v) { fine = v; }, 1, 1);
    // The second frame matters: a tween that stayed alive after throwing would log its message
    // twice.
    rt.Step(2);
    EXPECT_FALSE(loud.IsActive());
    EXPECT_FALSE(badSetter.IsActive());
    EXPECT_GT(fine, 0);
    EXPECT_EQ(log.Count("pulse broke"), 1);
    EXPECT_EQ(log.Count("setter broke"), 1);
}

// Starts a tween from its Update on the first frame.
class Starter : public Component {
  public:
    float value = 0;
    void Update() override {
        // Limits it to the first frame, so one tween is made however many frames follow. Passing
        // this as the target ties the tween to the component and lets IsTweening find it.
        if (Time::frameCount() == 1)
            DOTween::To([this] { return value; }, [this](float v) { value = v; }, 1, 1, this)
                .SetEase(Ease::Linear);
    }
};

// A value of one frame's progress shows that component updates run before the tween phase. In the
// opposite order the value would still be 0 here.
TEST_F(TweenTest, TweenMadeInUpdateMovesInTheSameFrame) {
    auto starter = GameObject::Create("Starter")->AddComponent<Starter>();
    rt.Step(1);
    EXPECT_NEAR(starter->value, 1 / 60.f, 1e-6f);
    EXPECT_TRUE(DOTween::IsTweening(starter));
}

TEST_F(TweenTest, InertAndStaleHandlesIgnoreEverything) {
    // A handle made without a tween. Settings, Complete and Kill must pass through it without
    // effect, so its completion callback does not run.
    Tweener none;
    none.SetEase(Ease::Linear).SetLoops(-1).OnComplete([this] { ++completions; }).Complete();
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Elapsed(), 0);

    Tweener stale;
    {
        // A second runtime beside the fixture's. The tween belongs to this one, so it ends with
        // the block while the handle lives on, and the handle has to notice that by itself.
        Runtime inner;
        stale = DOTween::To([] { return 0.f; }, [](float) {}, 1, 1);
        EXPECT_TRUE(stale.IsActive());
    }
    EXPECT_FALSE(stale.IsActive());  // its runtime is gone
    stale.Complete();
    EXPECT_EQ(completions, 0);
}

}  // namespace
