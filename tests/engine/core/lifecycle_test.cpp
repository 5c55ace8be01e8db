/*
 * Pins down the order in which the runtime calls components: waking, starting, stepping, switching
 * on and off, stopping and destroying. Most tests hand a Journal to a Recorder, step the runtime
 * and compare the "label.Callback" entries with the expected list. The journal is declared before
 * the runtime, so it outlives the runtime whose components write to it. Small components of the
 * file's own cover exceptions, trigger callbacks and work that keeps creating more work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/time.h"
#include "tests/engine/core/recorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Of;
using enginetest::Recorder;

namespace {
// Next parks its values in static fields that each new Recorder copies, so it has to come before
// AddComponent. They stay parked afterwards: a Recorder added later without its own Next writes to
// the same journal under the same label.
Ref<Recorder> AddRecorder(Ref<GameObject> go, Journal& j, const std::string& label) {
    Recorder::Next(&j, label);
    return go->AddComponent<Recorder>();
}
}  // namespace

TEST(Lifecycle, LoadedSceneAwakesAndEnablesEverythingBeforeAnyStart) {
    Journal j;
    // One call serves all three recorders, which share the journal; each gets its own label in the
    // builder, before its Awake is noted.
    Recorder::Next(&j, "");
    Runtime rt;
    // A builder sets fields after adding; Awake comes only once the scene is built.
    rt.RegisterScene("Yard", [](Scene& s) {
        s.Spawn("A").Add<Recorder>()->label = "A";
        auto b = s.Spawn("B");
        b.Add<Recorder>()->label = "B";
        s.Spawn("C", b).Add<Recorder>()->label = "C";
    });
    rt.LoadSceneImmediate("Yard");
    // The first frame brings 1/60 s = 0.0167 s, short of the 0.02 s fixed step, so it has no
    // FixedUpdate. The second makes it 0.0333 s, enough for one, which comes ahead of that frame's
    // Update.
    rt.Step(2);
    Journal expected = {"A.Awake",    "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                        "C.OnEnable", "A.Start",    "B.Start", "C.Start"};
    // The slice of nine entries below is valid only if the journal is at least that long, so this
    // has to end the test and not just note a failure.
    ASSERT_GE(j.size(), expected.size());
    EXPECT_EQ(Journal(j.begin(), j.begin() + 9), expected);
    // Start once, then Update and LateUpdate every frame.
    EXPECT_EQ(Of(j, "A"),
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                        "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdateEvenWhenAddedMidFrame) {
    Journal j;
    Runtime rt;
    auto host = GameObject::Create("Host");
    auto rec = AddRecorder(host, j, "H");
    rec->onUpdate = [&] {
        // Runs inside the Update of Host, so the new component arrives while a frame is under way.
        // The lookup by name keeps later frames from making a second one.
        if (!GameObject::Find("Late")) AddRecorder(GameObject::Create("Late"), j, "L");
    };
    rt.Step(3);
    auto late = Of(j, "L");
    ASSERT_GE(late.size(), 4u);
    EXPECT_EQ(late[0], "Awake");
    EXPECT_EQ(late[1], "OnEnable");
    EXPECT_EQ(late[2], "Start");
    EXPECT_EQ(std::count(late.begin(), late.end(), "Start"), 1);
}

TEST(Lifecycle, ActivationRunsDownTheHierarchy) {
    Journal j;
    Runtime rt;
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent->transform());
    AddRecorder(parent, j, "P");
    AddRecorder(child, j, "C");
    rt.Step(1);
    // Drops the entries of waking and the first frame, so that the comparisons below can be exact.
    j.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(j, (Journal{"P.OnDisable", "C.OnDisable"}));
    rt.Step(1);
    EXPECT_EQ(j.size(), 2u) << "inactive objects get no callbacks";

    j.clear();
    // The child is already inactive through its parent, so this changes only its own switch and
    // adds no OnDisable: the journal is still empty when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"P.OnEnable"})) << "a child switched off itself stays off";
    child->SetActive(true);
    EXPECT_EQ(j, (Journal{"P.OnEnable", "C.OnEnable"}));
}

TEST(Lifecycle, ObjectCreatedInactiveAwakesWhenFirstActivated) {
    Journal j;
    Runtime rt;
    auto go = GameObject::Create("Sleeper");
    // Switched off before the component is added, so AddComponent has to hold back even Awake,
    // which it would otherwise call at once.
    go->SetActive(false);
    AddRecorder(go, j, "S");
    rt.Step(2);
    EXPECT_TRUE(j.empty());
    go->SetActive(true);
    // Two frames left 0.0333 - 0.02 = 0.0133 s over; this one makes it 0.03 s, more than a fixed
    // step.
    rt.Step(1);  // this frame runs a fixed step: the new component starts before it
    EXPECT_EQ(Of(j, "S"), (std::vector<std::string>{"Awake", "OnEnable", "Start", "FixedUpdate",
                                                    "Update", "LateUpdate"}));
}

// Switched off after its first frame or before any: it hears nothing while off, and once
// back on it starts only if it never had, so Start runs once in all.
TEST(Lifecycle, ADisabledComponentSleepsAndWakesWithOneStartInAll) {
    struct Case {
        const char* name;
        int framesFirst;
        bool startsOnWaking;
    };
    const Case cases[] = {{"disabled after its first frame", 1, false},
                          {"disabled before any frame", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        Runtime rt;
        auto rec = AddRecorder(GameObject::Create("Go"), j, "R");
        // With 0 no frame runs at all: Awake and OnEnable are in the journal by then, but Start is
        // not.
        rt.Step(c.framesFirst);
        size_t before = j.size();
        rec->SetEnabled(false);
        rt.Step(5);
        // The slice covers the switching off and five whole frames, so one entry in it means that
        // none of those frames reached the component.
        EXPECT_EQ(Journal(j.begin() + static_cast<long>(before), j.end()), Journal{"R.OnDisable"});
        before = j.size();
        rec->SetEnabled(true);
        rt.Step(1);
        Journal woke(j.begin() + static_cast<long>(before), j.end());
        ASSERT_FALSE(woke.empty());
        EXPECT_EQ(woke.front(), "R.OnEnable");
        EXPECT_EQ(std::count(woke.begin(), woke.end(), "R.Start"), c.startsOnWaking ? 1 : 0);
        EXPECT_EQ(std::count(woke.begin(), woke.end(), "R.Update"), 1);
        // The counts above cover the waking frame alone, this one the component's whole life. In
        // the first case the Start came before the switching off, in the second after it; the sum
        // is one in both.
        EXPECT_EQ(std::count(j.begin(), j.end(), "R.Start"), 1);
    }
}

namespace {
// Counts before it throws, so updates shows how often Update was entered although no call ever
// finishes.
class Thrower : public Component {
  public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("the crane cable snapped");
    }
};
class Counter : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST(Lifecycle, ExceptionInOneComponentIsLoggedAndTheNextStillRuns) {
    LogCapture log;
    Runtime rt;
    auto thrower = GameObject::Create("Crane")->AddComponent<Thrower>();
    auto counter = GameObject::Create("Truck")->AddComponent<Counter>();
    rt.Step(3);
    EXPECT_EQ(thrower->updates, 3);
    EXPECT_EQ(counter->updates, 3);
    // One line for each throw, led by the component's type name. A component that throws is not
    // switched off, so three frames give three lines.
    EXPECT_EQ(log.Count("Thrower: the crane cable snapped"), 3);
}

namespace {
// What a part lying in its slot hears in the steps of its first frame.
class StepNotes : public Component {
  public:
    Journal* journal = nullptr;
    void Start() override { journal->push_back("Start"); }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void OnTriggerEnter2D(Collider2D&) override { journal->push_back("Enter"); }
    void OnTriggerStay2D(Collider2D&) override { journal->push_back("Stay"); }
};

// Neither object is given a position, so the two colliders overlap from the first step. Only the
// slot is a trigger and only the part listens. The journal pointer is set in the builder because
// StepNotes writes through it unchecked, beginning with Start.
void SpawnPartInSlot(Scene& s, Journal& j) {
    s.Spawn("Slot").With<BoxCollider2D>([](BoxCollider2D& c) { c.isTrigger = true; });
    auto part = s.Spawn("Part");
    part.Add<BoxCollider2D>();
    part.With<StepNotes>([&j](StepNotes& n) { n.journal = &j; });
}
}  // namespace

TEST(Lifecycle, StartComesBeforeTheFirstFixedStepAndTriggerOfASlowFirstFrame) {
    // A frame of 0.1 s holds five fixed steps of 0.02 s. Start comes once before them all; each
    // step then runs FixedUpdate ahead of the trigger callbacks. The first step brings both Enter
    // and Stay, the other four Stay alone: 1 + 3 + 4 * 2 = 12 entries.
    const Journal fiveSteps = {"Start",       "FixedUpdate", "Enter",       "Stay",
                               "FixedUpdate", "Stay",        "FixedUpdate", "Stay",
                               "FixedUpdate", "Stay",        "FixedUpdate", "Stay"};
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "a loaded scene" : "objects made between frames");
        Journal j;
        Runtime rt;
        if (loaded) {
            rt.RegisterScene("Yard", [&j](Scene& s) { SpawnPartInSlot(s, j); });
            rt.LoadSceneImmediate("Yard");
        } else {
            SpawnPartInSlot(rt.CreationScene(), j);
        }
        rt.Frame(0.1f);  // five fixed steps
        EXPECT_EQ(j, fiveSteps);
    }
}

TEST(Lifecycle, AStopAskedInUpdateLetsThatFrameFinishAndNoneAfterIt) {
    Journal j;
    Runtime rt;
    auto rec = AddRecorder(GameObject::Create("Go"), j, "R");
    // Gets Awake, OnEnable and Start out of the way, and leaves 0.0167 s over, so the next frame
    // has a fixed step.
    rt.Step(1);
    rec->onUpdate = [&rt] { rt.RequestStop(); };
    j.clear();
    // Asks for three frames and gets one: the stop is requested in its Update, LateUpdate still
    // follows, and the other two are not run. With the frame before, that makes a frame count of
    // 2.
    rt.Step(3);
    EXPECT_EQ(j, (Journal{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_TRUE(rt.stopRequested());
}

namespace {
// Counts callbacks over a whole chain of objects, some of them gone by the time it is read, so it
// cannot live in a component.
int g_calls = 0;
// Each one's Start brings another like it.
class Breeder : public Component {
  public:
    void Start() override {
        ++g_calls;
        // The new Start falls due while starts are being worked off, so without a limit on the
        // rounds the first frame would never end.
        GameObject::Create("Breeder")->AddComponent<Breeder>();
    }
};
// Each one's OnDestroy makes another like it and destroys that one too.
class Phoenix : public Component {
  public:
    void OnDestroy() override {
        ++g_calls;
        auto next = GameObject::Create("Phoenix");
        next->AddComponent<Phoenix>();
        // Queues another destroy from within a destroy, which gives the pass that is running more
        // work each time.
        Destroy(next);
    }
};
// Each one's OnDestroy leaves another like it behind, in the scene that is closing.
class Lingerer : public Component {
  public:
    void OnDestroy() override {
        ++g_calls;
        GameObject::Create("Lingerer")->AddComponent<Lingerer>();
    }
};
}  // namespace

// Work that keeps making more of itself stops after a bounded number of rounds, says so once
// and leaves nothing dangling (the address sanitizer watches the scene that closes).
TEST(Lifecycle, EndlessStartsAndDestroysStopAfterTheirRoundsWithOneLine) {
    struct Case {
        const char* name;
        std::function<void(Runtime&)> play;
    };
    const Case cases[] = {
        {"Starts that add components",
         [](Runtime& rt) {
             GameObject::Create("Breeder")->AddComponent<Breeder>();
             rt.Step(1);
         }},
        {"Destroy callbacks that destroy more",
         [](Runtime& rt) {
             auto first = GameObject::Create("Phoenix");
             first->AddComponent<Phoenix>();
             Destroy(first);
             rt.Step(1);
         }},
        {"Destroy callbacks of a closing scene",
         [](Runtime& rt) {
             rt.RegisterScene("Yard", [](Scene& s) { s.Spawn("Lingerer").Add<Lingerer>(); });
             rt.RegisterScene("Menu", [](Scene&) {});
             // Yard has to be the open scene first: loading Menu closes it, and that is what sets
             // off the first OnDestroy.
             rt.LoadSceneImmediate("Yard");
             rt.LoadSceneImmediate("Menu");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset at the start of each case and not after the checks, since a leftover Phoenix or
        // Lingerer may still count while its runtime is torn down.
        g_calls = 0;
        LogCapture log;
        {
            // The inner block ends the runtime while the log capture is still in place, so the
            // objects left over by the cut-off go within their own case.
            Runtime rt;
            c.play(rt);
            // Each callback makes just one successor, so calls and rounds are equal: the first
            // object accounts for one and its descendants for the other fifteen.
            EXPECT_EQ(g_calls, 16);
            EXPECT_EQ(log.Count("kept making more of themselves"), 1) << log.Joined();
        }
    }
}
