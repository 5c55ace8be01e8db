/*
 * Checks when coroutines and delayed calls run, and what ends them. A routine runs inside
 * StartCoroutine up to its first wait and is then resumed by the frames that Step plays. The
 * routines of Scripted leave "what@frame" marks, which the tests compare with the frames they
 * expect. The Invoke tests read counters instead, and follow a pending call by its method name.
 * Where a component dies during the test, the counter is kept outside it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time.h"

using namespace engine;

namespace {
// Records the frame and time at which each step of its routines ran.
class Scripted : public Component {
  public:
    std::vector<std::string> marks;
    // Until asks for this again and again while it waits; a test sets it between frames.
    bool flag = false;

    // The frame number is read when the routine gets here, so steps that ran in the same frame
    // carry the same suffix.
    void Mark(const std::string& what) {
        marks.push_back(what + "@" + std::to_string(Time::frameCount()));
    }

    Routine Seconds() {
        Mark("begin");
        co_await Wait(0.5f);
        Mark("half");
    }
    Routine Frames() {
        // Waits before its first mark, so starting this routine leaves no trace until the next
        // frame.
        co_await NextFrame();
        Mark("next");
        co_await NextFrame();
        Mark("next");
    }
    Routine Fixed() {
        co_await FixedStep();
        // The mark names the phase as well, because the frame number alone would not show a
        // routine resumed in the right frame but outside the fixed step.
        Mark(Time::inFixedTimeStep() ? "fixed-in-step" : "fixed-outside");
    }
    Routine EndFrame() {
        co_await EndOfFrame();
        Mark("eof");
        co_await EndOfFrame();
        Mark("eof");
    }
    Routine Real() {
        co_await WaitRealtime(1.f);
        Mark("real");
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        Mark("until");
    }
    Routine Inner() {
        Mark("inner");
        co_await Wait(0.1f);
        Mark("inner-done");
    }
    Routine Outer() {
        // Starts Inner at once, within the same frame, and goes on in the frame in which Inner
        // ends, with no extra frame between them.
        co_await Inner();
        Mark("outer-done");
    }
    Routine Forever() {
        for (;;) {
            Mark("tick");
            // Without this wait the loop would never hand control back, and StartCoroutine would
            // not return.
            co_await NextFrame();
        }
    }
    Routine Throws() {
        // Puts the exception into a later frame, so it comes up inside Step and not in the caller
        // of StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("bucket jammed");
    }
};

Ref<Scripted> Make() {
    return GameObject::Create("Crane")->AddComponent<Scripted>();
}

// The "@" belongs to the match, so that "inner" does not count "inner-done" as well.
int CountOf(const std::vector<std::string>& marks, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        marks.begin(), marks.end(), [&](const auto& m) { return m.rfind(prefix + "@", 0) == 0; }));
}
}  // namespace

TEST(Routines, EachWaitKindResumesAtItsMoment) {
    Runtime rt;  // 1/60 s frames
    auto s = Make();
    rt.Step(1);  // frame 1
    s->StartCoroutine(s->Seconds());
    s->StartCoroutine(s->Frames());
    s->StartCoroutine(s->EndFrame());
    // Started last but marked first in frame 2: the phase of the frame decides the order there
    // (fixed step, next frame, end of frame), not the order of starting.
    s->StartCoroutine(s->Fixed());
    EXPECT_EQ(s->marks, (std::vector<std::string>{"begin@1"})) << "runs at once to its first wait";
    rt.Step(40);
    // 0.5 s after frame 1 is frame 31; next frames are 2 and 3; end of frame 2 and 3
    // (started between frames, so the first end-of-frame is the next frame's);
    // the first fixed step after frame 1 comes in frame 2 (0.0333 s accumulated).
    std::vector<std::string> expected = {"begin@1", "fixed-in-step@2", "next@2", "eof@2",
                                         "next@3",  "eof@3",           "half@31"};
    EXPECT_EQ(s->marks, expected);
}

TEST(Routines, ScaledWaitsPauseAtTimeScaleZeroButRealtimeWaitsDoNot) {
    Runtime rt;
    auto s = Make();
    rt.Step(1);
    Time::SetTimeScale(0);
    s->StartCoroutine(s->Seconds());
    s->StartCoroutine(s->Real());
    // 120 frames of 1/60 s are 2 s of real time, past the 1 s wait, while scaled time stands still
    // and the 0.5 s wait makes no progress.
    rt.Step(120);
    EXPECT_EQ(CountOf(s->marks, "half"), 0);
    EXPECT_EQ(CountOf(s->marks, "real"), 1);
    Time::SetTimeScale(1);
    // The whole 0.5 s is still to come, which is 30 frames; the 31st leaves room for rounding.
    rt.Step(31);
    EXPECT_EQ(CountOf(s->marks, "half"), 1);
}

TEST(Routines, WaitUntilAndNestedRoutines) {
    Runtime rt;
    auto s = Make();
    rt.Step(1);
    s->StartCoroutine(s->Until());
    s->StartCoroutine(s->Outer());
    rt.Step(5);
    EXPECT_EQ(CountOf(s->marks, "until"), 0);
    s->flag = true;
    rt.Step(1);
    EXPECT_EQ(CountOf(s->marks, "until"), 1);
    rt.Step(10);
    // The four are inner, until, inner-done and outer-done. Inner waits 0.1 s, about six frames,
    // so it is still waiting after the first five.
    ASSERT_EQ(s->marks.size(), 4u);
    EXPECT_EQ(s->marks[0], "inner@1");
    EXPECT_EQ(s->marks[2].substr(0, 10), "inner-done");
    EXPECT_EQ(s->marks[3].substr(0, 10), "outer-done");
    // Both names have ten letters, so position 11 is just past the "@" and leaves the frame
    // numbers to compare.
    EXPECT_EQ(s->marks[2].substr(11), s->marks[3].substr(11)) << "outer goes on at once";
}

TEST(Routines, StoppedByHandleStopAllAndDeactivationButNotByDisabling) {
    Runtime rt;
    auto s = Make();
    rt.Step(1);
    auto a = s->StartCoroutine(s->Forever());
    EXPECT_TRUE(a.IsRunning());
    s->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());

    auto b = s->StartCoroutine(s->Forever());
    s->SetEnabled(false);
    rt.Step(2);
    EXPECT_TRUE(b.IsRunning()) << "a disabled component's routines go on";
    s->SetEnabled(true);

    s->gameObject()->SetActive(false);
    // Checked without a step in between: deactivation ends the routine at once, while the destroy
    // further down is checked only after a frame.
    EXPECT_FALSE(b.IsRunning());
    // Taken after the routine has ended, so a single further tick in the three frames below would
    // show that it had been resumed.
    int ticks = CountOf(s->marks, "tick");
    s->gameObject()->SetActive(true);
    rt.Step(3);
    EXPECT_EQ(CountOf(s->marks, "tick"), ticks) << "reactivation does not restart it";

    auto c = s->StartCoroutine(s->Forever());
    s->StopAllCoroutines();
    EXPECT_FALSE(c.IsRunning());

    auto d = s->StartCoroutine(s->Forever());
    Destroy(s->gameObject());
    rt.Step(1);
    EXPECT_FALSE(d.IsRunning());
}

TEST(Routines, StartOnAnInactiveObjectIsRefused) {
    Runtime rt;
    auto s = Make();
    s->gameObject()->SetActive(false);
    LogCapture log;
    // A refused start gives back a handle that is not running, so a caller can use it without a
    // special case.
    EXPECT_FALSE(s->StartCoroutine(s->Forever()).IsRunning());
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST(Routines, AnExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    Runtime rt;
    auto s = Make();
    rt.Step(1);
    auto bad = s->StartCoroutine(s->Throws());
    auto good = s->StartCoroutine(s->Forever());
    rt.Step(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log.Contains("Scripted: bucket jammed"));
}

namespace {
// Counts its Updates, the steps of its routine and its delayed calls, into counts that
// outlive it.
struct Counts {
    int updates = 0, ticks = 0, calls = 0;
};
class Ticker : public Component {
  public:
    // Has to be set before the first Update and before Tick is started, since both write through
    // it unchecked.
    Counts* counts = nullptr;
    void Update() override { ++counts->updates; }
    Routine Tick() {
        for (;;) {
            ++counts->ticks;
            co_await NextFrame();
        }
    }
};
}  // namespace

// A destroy takes effect at the end of the frame; until then the object hears nothing more.
TEST(Routines, AnObjectDestroyedBetweenFramesGetsNoStepCallOrUpdateInTheNextFrame) {
    Runtime rt;
    Counts counts;
    auto ticker = GameObject::Create("Lifter")->AddComponent<Ticker>();
    ticker->counts = &counts;
    ticker->StartCoroutine(ticker->Tick());
    ticker->Invoke([&counts] { ++counts.calls; }, 0.02f);  // due in the second frame
    rt.Step(1);
    ASSERT_EQ(counts.updates, 1);
    // One tick came inside StartCoroutine and one in the first frame. The delayed call is still
    // pending: 0.02 s lies between the end of frame 1 at 0.0167 s and of frame 2 at 0.0333 s.
    ASSERT_EQ(counts.ticks, 2);
    Destroy(ticker->gameObject());
    rt.Step(1);
    EXPECT_EQ(counts.updates, 1);
    EXPECT_EQ(counts.ticks, 2);
    // The call would have come due in this very frame, so zero means that it was dropped and not
    // merely that it was early.
    EXPECT_EQ(counts.calls, 0);
    EXPECT_FALSE(ticker);
}

namespace {
class Timed : public Component {
  public:
    int requests = 0, calls = 0, blinks = 0;
    Timed() {
        // Needed for calls made by string, which can only find registered names.
        // RequestInterstitial and Jam are passed as method pointers in these tests and need no
        // entry.
        RegisterMethod("Blink", [this] { ++blinks; });
    }
    void RequestInterstitial() { ++requests; }
    void Jam() { throw std::runtime_error("the cable snapped"); }
};

namespace lifter {
struct StonesLifter : Component {
    void MoveAnDrop() {}
};
}  // namespace lifter
// The name is worked out at compile time without namespace or class, so a call made with a method
// pointer can be looked up by its plain name.
static_assert(detail::MethodName<&lifter::StonesLifter::MoveAnDrop>() == "MoveAnDrop");
}  // namespace

TEST(Invoke, AMethodACallableRepeatingAndCancel) {
    Runtime rt;
    auto t = GameObject::Create("Ads")->AddComponent<Timed>();
    t->Invoke<&Timed::RequestInterstitial>(2.f);
    t->Invoke([&] { ++t->calls; }, 1.f);
    EXPECT_TRUE(t->IsInvoking("RequestInterstitial"));
    // Past the callable's 1 s but short of the method's 2 s; the 0.6 s below brings the total to
    // 2.1 s.
    rt.StepSeconds(1.5f);
    EXPECT_EQ(t->calls, 1);
    EXPECT_EQ(t->requests, 0);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(t->requests, 1);
    EXPECT_FALSE(t->IsInvoking());

    t->InvokeRepeating<&Timed::RequestInterstitial>(0.5f, 0.5f);
    // Due at 0.5, 1.0 and 1.5 s, so three calls join the one from before and make 4.
    rt.StepSeconds(1.55f);
    EXPECT_EQ(t->requests, 4);
    t->CancelInvoke<&Timed::RequestInterstitial>();
    // Long enough for about four more calls if the repetition were still pending.
    rt.StepSeconds(2.f);
    EXPECT_EQ(t->requests, 4);
}

// The game cancels and checks pending calls by name, however they were made.
TEST(Invoke, ByNameCancelAndIsInvokingSeeBothForms) {
    Runtime rt;
    auto t = GameObject::Create("Lifter")->AddComponent<Timed>();
    t->Invoke<&Timed::RequestInterstitial>(1.f);
    t->InvokeRepeating("Blink", 1.f, 1.f);
    EXPECT_TRUE(t->IsInvoking("RequestInterstitial"));
    EXPECT_TRUE(t->IsInvoking<&Timed::RequestInterstitial>());
    EXPECT_TRUE(t->IsInvoking("Blink"));
    // Cancels by string what was set up with a method pointer; the repeating Blink is left alone.
    t->CancelInvoke("RequestInterstitial");
    EXPECT_FALSE(t->IsInvoking("RequestInterstitial"));
    // Blink is due at 1 s and again at 2 s, which gives two.
    rt.StepSeconds(2.1f);
    EXPECT_EQ(t->requests, 0);
    EXPECT_EQ(t->blinks, 2);
    t->CancelInvoke("Blink");
    // Without a name this asks for any pending call. A repeating one stays pending until it is
    // cancelled, so the line above is needed.
    EXPECT_FALSE(t->IsInvoking());
}

TEST(Invoke, ANameNeverRegisteredIsRefusedWhenTheCallIsMade) {
    Runtime rt;
    auto t = GameObject::Create("Ads")->AddComponent<Timed>();
    LogCapture log;
    // The name is looked up during this call, so the error is there before any frame runs. Nothing
    // is queued, and the time that passes below adds no second line.
    t->Invoke("NoSuchMethod", 0.1f);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].Text(),
              "[error] Timed: Trying to Invoke method: Timed.NoSuchMethod couldn't be called.");
    EXPECT_FALSE(t->IsInvoking());
    rt.StepSeconds(0.5f);
    EXPECT_EQ(log.lines().size(), 1u) << log.Joined();
}

TEST(Invoke, AThrowingMethodIsLoggedUnderItsNameAndTheNextCallStillRuns) {
    Runtime rt;
    auto t = GameObject::Create("Crane")->AddComponent<Timed>();
    LogCapture log;
    // Both calls have the same delay and the throwing one is made first, so the exception must not
    // take the other call down with it.
    t->Invoke<&Timed::Jam>(0.1f);
    t->Invoke<&Timed::RequestInterstitial>(0.1f);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(log.Contains("Timed.Jam: the cable snapped")) << log.Joined();
    EXPECT_EQ(t->requests, 1);
}

TEST(Invoke, ScaledTimeAndOwnerDestruction) {
    Runtime rt;
    auto t = GameObject::Create("Ads")->AddComponent<Timed>();
    t->Invoke<&Timed::RequestInterstitial>(1.f);
    Time::SetTimeScale(0);
    // Three seconds pass, but at scale zero none of them count towards the delay, so the call
    // still has its whole 1 s ahead.
    rt.StepSeconds(3.f);
    EXPECT_EQ(t->requests, 0);
    Time::SetTimeScale(1);
    auto other = GameObject::Create("Other")->AddComponent<Timed>();
    int fired = 0;
    other->Invoke([&] { ++fired; }, 0.5f);
    // Destroyed while its call is pending. The 1.1 s below goes well past the 0.5 s delay, so
    // fired staying at zero shows that the call went with its owner.
    Destroy(other->gameObject());
    rt.StepSeconds(1.1f);
    EXPECT_EQ(t->requests, 1);
    EXPECT_EQ(fired, 0);
}
