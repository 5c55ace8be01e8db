/*
 * Checks the trigger messages that colliders exchange as fixed steps run: Enter and Stay on the
 * first step of overlap, Stay on later ones, Exit when the contact ends. The tests place boxes and
 * circles, advance a known number of steps and compare the journal each listener kept, so the
 * order and number of messages both matter. They also end contacts by disabling, deactivating,
 * destroying or changing the trigger flag, and let callbacks alter the world while messages are
 * being delivered. Several finish by checking that no contact is left in the world.
 */
#include <stdexcept>

#include "engine/log.h"
#include "engine/scene.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physicstest::Journal;
using physicstest::Listener;
using physicstest::PhysicsTest;

namespace {

enum class Shape { Box, Circle };

struct PairCase {
    const char* name;
    Shape shapeA;
    bool triggerA;
    bool triggerB;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

}  // namespace

// The first two steps are apart and add nothing. At x 1.2 the left edge of B is at 0.7, inside A's
// reach of 1, so three steps give one Enter and three Stays. The first step after moving away
// gives the Exit and the second adds nothing.
TEST_P(TriggerPairs, EnterAndStayOnTheFirstStepStayAfterwardsExitWhenApart) {
    const PairCase& p = GetParam();
    Ref<Collider2D> a = p.shapeA == Shape::Box
                            ? Ref<Collider2D>(Box("A", {0, 0}, {2, 2}, p.triggerA))
                            : Ref<Collider2D>(Circle("A", {0, 0}, 1, p.triggerA));
    auto b = Box("B", {10, 0}, {1, 1}, p.triggerB);
    Steps(2);
    MoveTo(b, {1.2f, 0});
    Steps(3);
    MoveTo(b, {10, 0});
    Steps(2);
    EXPECT_EQ(Ears(a).heard, (Journal{"Enter:B", "Stay:B", "Stay:B", "Stay:B", "Exit:B"}));
    EXPECT_EQ(Ears(b).heard, (Journal{"Enter:A", "Stay:A", "Stay:A", "Stay:A", "Exit:A"}));
    EXPECT_EQ(Physics2DWorld::Current().contactCount(), 0);
}

// One trigger in the pair is enough, on either side, and two triggers report to each other as
// well. Both sides hear the same sequence in each row.
INSTANTIATE_TEST_SUITE_P(Physics, TriggerPairs,
                         ::testing::Values(PairCase{"BoxTriggerSolid", Shape::Box, true, false},
                                           PairCase{"SolidBoxTrigger", Shape::Box, false, true},
                                           PairCase{"CircleTriggerSolid", Shape::Circle, true,
                                                    false},
                                           PairCase{"BothTriggers", Shape::Circle, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The part-over-slot snap: a counter reset on enable and on exit, counted down on every stay.
class TenStepSnap : public Component {
  public:
    // Public so that a test could look at it; it holds the number of Stay messages still needed
    // before the next snap.
    int count = 10;
    std::vector<long long> snappedAt;
    void OnEnable() override { count = 10; }
    void OnTriggerExit2D(Collider2D&) override { count = 10; }
    void OnTriggerStay2D(Collider2D&) override {
        // Starting at 10, nine Stays bring the count to 1 and return here; the tenth brings it to
        // 0 and falls through to the snap.
        if (--count > 0) return;
        count = 10;
        // Records the fixed step number rather than a flag, so a snap that comes one step early or
        // late is caught.
        snappedAt.push_back(Runtime::Current().time().fixedStepCount);
    }
};

struct SnapCase {
    int firstOverlap;  // steps of overlap before the part leaves the slot (0: never leaves)
    long long expectedSnapStep;
};

class TenStepSnapTest : public PhysicsTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(TenStepSnapTest, ReachesZeroExactlyOnTheTenthConsecutiveStepOfOverlap) {
    auto detector = Box("Detector", {0, 0}, {1, 1}, true);
    auto snap = detector->gameObject()->AddComponent<TenStepSnap>();
    auto slot = Box("Slot", {10, 0}, {1, 1}, false);
    Steps(1);  // fixed step 1: apart
    MoveTo(slot, {0.5f, 0});
    const SnapCase& c = GetParam();
    if (c.firstOverlap > 0) {
        // With firstOverlap 9, steps 2 to 10 overlap and leave the count at 1. Step 11 is apart,
        // and its Exit puts the count back to 10. Overlap resumes at step 12, so the tenth Stay
        // falls on step 21. With 3, the gap is step 5 and the snap step 15.
        Steps(c.firstOverlap);
        MoveTo(slot, {10, 0});
        Steps(1);
        MoveTo(slot, {0.5f, 0});
    }
    // Twelve steps cover the ten that are needed, with two to spare, so a late snap shows up as a
    // wrong number and not as an empty list.
    Steps(12);
    // Has to stop the test here, since calling front() on an empty vector is undefined.
    ASSERT_FALSE(snap->snappedAt.empty());
    EXPECT_EQ(snap->snappedAt.front(), c.expectedSnapStep);
}

// Overlap from step 2: the tenth step of overlap is step 11. Leaving for one step restarts.
INSTANTIATE_TEST_SUITE_P(Physics, TenStepSnapTest,
                         ::testing::Values(SnapCase{0, 11}, SnapCase{9, 21}, SnapCase{3, 15}));

// How a side leaves, and who hears the Exit: the other side always, the side that left only
// while its object is still active and not being destroyed.
struct LeaveCase {
    const char* name;
    std::function<void(Ref<BoxCollider2D>)> leave;
    bool leaverHearsExit;
    bool atEndOfFrame;  // a destroy takes effect after the frame's own pass
};

class LeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, EndsTheContactWithOneExit) {
    auto trigger = Box("T", {0, 0}, {2, 2}, true);
    auto leaver = Box("L", {0.5f, 0}, {1, 1}, false);
    // Taken before the leave action runs, because that action may destroy the collider through
    // which the object is reached.
    Ref<GameObject> leaverObject = leaver->gameObject();
    // The reference is into the leaver's object, so it may be read only while that object lives;
    // the check of leaverObject below protects the read.
    Listener& leaverEars = Ears(leaverObject);
    Steps(2);
    GetParam().leave(leaver);
    Steps(3);
    Journal triggerExpected{"Enter:L", "Stay:L", "Stay:L"};
    Journal leaverExpected{"Enter:T", "Stay:T", "Stay:T"};
    // A destroyed side still takes part in the next pass, so both journals gain one more Stay
    // before the Exit.
    if (GetParam().atEndOfFrame) {
        triggerExpected.push_back("Stay:L");
        leaverExpected.push_back("Stay:T");
    }
    triggerExpected.push_back("Exit:L");
    EXPECT_EQ(Ears(trigger).heard, triggerExpected);
    if (GetParam().leaverHearsExit) leaverExpected.push_back("Exit:T");
    // After DestroyObject the reference reads as false and the leaver's journal is gone with it;
    // only the trigger's side can be compared then.
    if (leaverObject) {
        EXPECT_EQ(leaverEars.heard, leaverExpected);
    }
    EXPECT_EQ(Physics2DWorld::Current().contactCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LeaveTest,
    ::testing::Values(
        LeaveCase{"DisableCollider", [](Ref<BoxCollider2D> c) { c->SetEnabled(false); }, true,
                  false},
        LeaveCase{"DeactivateObject",
                  [](Ref<BoxCollider2D> c) { c->gameObject()->SetActive(false); }, false, false},
        LeaveCase{"DeactivateParent",
                  [](Ref<BoxCollider2D> c) {
                      // Switching off the parent takes the child out of play too, though the
                      // child's own active flag is not touched.
                      auto parent = GameObject::Create("Parent");
                      c->transform()->SetParent(parent->transform());
                      parent->SetActive(false);
                  },
                  false, false},
        LeaveCase{"DestroyCollider", [](Ref<BoxCollider2D> c) { Destroy(c); }, true, true},
        LeaveCase{"DestroyObject", [](Ref<BoxCollider2D> c) { Destroy(c->gameObject()); }, false,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling forgets the contact instead of pausing it, so the return is a new contact with its own
// Enter. The object does not move at all; only the enabled flag changes.
TEST_F(PhysicsTest, AColliderSwitchedBackOnEntersAgain) {
    auto trigger = Box("T", {0, 0}, {2, 2}, true);
    auto other = Box("O", {0.5f, 0}, {1, 1}, false);
    Steps(1);
    other->SetEnabled(false);
    Steps(1);
    other->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Ears(trigger).heard, (Journal{"Enter:O", "Stay:O", "Exit:O", "Enter:O", "Stay:O"}));
}

struct SilentCase {
    const char* name;
    bool triggerA, triggerB, sameObject;
};

class SilentPairs : public PhysicsTest, public ::testing::WithParamInterface<SilentCase> {};

// Covers pairs that overlap but must stay quiet: two solids, and two colliders on one object
// whatever their trigger flags. In the same-object rows the circle is added to A's own object, so
// both checks at the end look at that one object.
TEST_P(SilentPairs, NeverReport) {
    const SilentCase& c = GetParam();
    auto a = Box("A", {0, 0}, {2, 2}, c.triggerA);
    Ref<GameObject> bObject = c.sameObject ? a->gameObject() : Object("B", {0.5f, 0});
    auto b = bObject->AddComponent<CircleCollider2D>();
    b->isTrigger = c.triggerB;
    Steps(3);
    EXPECT_TRUE(Ears(a).heard.empty());
    EXPECT_TRUE(Ears(bObject).heard.empty());
}

INSTANTIATE_TEST_SUITE_P(Physics, SilentPairs,
                         ::testing::Values(SilentCase{"SolidSolid", false, false, false},
                                           SilentCase{"SameObjectTrigger", true, false, true},
                                           SilentCase{"SameObjectTriggers", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tool is a trigger only while dragged: dropping it (solid again) ends the contact.
TEST_F(PhysicsTest, ATriggerMadeSolidEndsItsContactsAndPicksThemUpWhenMadeTriggerAgain) {
    auto tool = Box("Tool", {0, 0}, {1, 1}, false);
    auto spot = Box("Spot", {0.5f, 0}, {1, 1}, false);
    // The boxes already overlap here, but both are solid, so this step leaves no message. The
    // Enter comes from changing the flag, not from any movement.
    Steps(1);
    tool->isTrigger = true;
    Steps(2);
    tool->isTrigger = false;
    Steps(2);
    tool->isTrigger = true;
    Steps(1);
    EXPECT_EQ(Ears(spot).heard, (Journal{"Enter:Tool", "Stay:Tool", "Stay:Tool", "Exit:Tool",
                                         "Enter:Tool", "Stay:Tool"}));
}

TEST_F(PhysicsTest, MessagesReachEveryComponentEnabledOrNot) {
    auto trigger = Box("T", {0, 0}, {2, 2}, true);
    // A second listener beside the one Ears returns, so delivery to more than one component on an
    // object can be checked.
    auto second = trigger->gameObject()->AddComponent<Listener>();
    second->SetEnabled(false);
    auto other = Box("O", {0.5f, 0}, {1, 1}, false);
    Steps(1);
    EXPECT_EQ(second->heard, (Journal{"Enter:O", "Stay:O"}));
    EXPECT_EQ(Ears(trigger).heard, (Journal{"Enter:O", "Stay:O"}));
}

// The exception must stop neither the second listener on the same object nor the messages to the
// other side. The text is logged once because it is thrown from Enter, which comes once, and the
// Stay of the same step is still delivered.
TEST_F(PhysicsTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    auto trigger = Box("T", {0, 0}, {2, 2}, true);
    Ears(trigger).onEnter = [](Collider2D&) { throw std::runtime_error("bucket jammed"); };
    auto second = trigger->gameObject()->AddComponent<Listener>();
    auto other = Box("O", {0.5f, 0}, {1, 1}, false);
    Steps(1);
    EXPECT_EQ(log.Count("bucket jammed"), 1);
    EXPECT_EQ(second->heard, (Journal{"Enter:O", "Stay:O"}));
    EXPECT_EQ(Ears(other).heard, (Journal{"Enter:T", "Stay:T"}));
}

TEST_F(PhysicsTest, AColliderEnabledOrAddedInACallbackTakesPartFromTheNextStep) {
    auto trigger = Box("T", {0, 0}, {4, 4}, true);
    auto late = Box("Late", {0.5f, 0}, {1, 1}, false);
    late->SetEnabled(false);
    Ref<BoxCollider2D> added;
    auto first = Box("First", {-0.5f, 0}, {1, 1}, false);
    // First gets one Enter, so this runs once and makes a single extra object. Both newcomers lie
    // inside the 4 x 4 trigger at once, which makes the step they join in the only open question.
    Ears(first).onEnter = [&](Collider2D&) {
        late->SetEnabled(true);
        added = Object("Added", {0, 0.5f})->AddComponent<BoxCollider2D>();
    };
    Steps(1);
    // Late and Added overlap by now, yet the trigger's journal holds First alone. The next step
    // gives them a normal Enter and Stay.
    EXPECT_EQ(Ears(trigger).heard, (Journal{"Enter:First", "Stay:First"}));
    Steps(1);
    EXPECT_EQ(Ears(late).heard, (Journal{"Enter:T", "Stay:T"}));
    EXPECT_EQ(Ears(added).heard, (Journal{"Enter:T", "Stay:T"}));
}

// Callbacks that pull the world apart mid-pass: nothing crashes, nothing more reaches a
// collider that has left, and the sanitizers watch for freed memory.
TEST_F(PhysicsTest, CallbacksMayDisableDestroyAndMoveDuringThePass) {
    auto trigger = Box("T", {0, 0}, {4, 4}, true);
    auto a = Box("A", {-1, 0}, {1, 1}, false);
    auto b = Box("B", {1, 0}, {1, 1}, false);
    auto c = Box("C", {0, 1}, {1, 1}, false);
    // Depends on A's Enter being delivered before those of B and C, since B is expected to hear
    // nothing at all.
    Ears(trigger).onEnter = [&](Collider2D& other) {
        if (other.name() == "A") {
            b->SetEnabled(false);
            // The destroy waits for the end of the frame, so c can still be used on the next line,
            // where deactivating takes the object out at once.
            Destroy(c->gameObject());
            c->gameObject()->SetActive(false);
            // A still hears the Stay of this step although the trigger has jumped away; the
            // distance counts from the next step, which gives the Exit. That Exit then destroys
            // the trigger.
            trigger->transform()->SetPosition({50, 50});
        }
    };
    Ears(trigger).onExit = [&](Collider2D&) { Destroy(trigger->gameObject()); };
    Steps(3);
    EXPECT_FALSE(trigger);
    EXPECT_FALSE(c);
    EXPECT_TRUE(Ears(b).heard.empty());  // switched off before its Enter was due
    EXPECT_EQ(Ears(a).heard, (Journal{"Enter:T", "Stay:T", "Exit:T"}));
    EXPECT_EQ(Physics2DWorld::Current().contactCount(), 0);
}

// One Enter and five Stays make six messages. A pass run once per frame would leave two.
TEST_F(PhysicsTest, TheTriggerPassRunsOncePerFixedStep) {
    auto trigger = Box("T", {0, 0}, {2, 2}, true);
    Box("O", {0.5f, 0}, {1, 1}, false);
    rt.Frame(0.1f);  // five fixed steps in one frame
    EXPECT_EQ(Ears(trigger).heard.size(), 6u);
}

// A scene swapped in from a callback frees the other sides in the middle of the pass.
TEST_F(PhysicsTest, ASceneLoadedFromACallbackMidPassLeavesNothingDangling) {
    rt.RegisterScene("Empty", [](Scene&) {});
    auto keeper = Box("Keeper", {0, 0}, {4, 4}, true);
    // Without this the keeper would be removed by the scene load along with the others, and there
    // would be no journal left to read.
    DontDestroyOnLoad(keeper->gameObject());
    Box("First", {-1, 0}, {1, 1}, false);
    Box("Second", {1, 0}, {1, 1}, false);
    Ears(keeper).onEnter = [this](Collider2D&) { rt.LoadSceneImmediate("Empty"); };
    Steps(2);
    // The load happens inside First's Enter, so the Stay and Exit for First and the Enter for
    // Second have no other side left and must not arrive.
    EXPECT_EQ(Ears(keeper).heard, (Journal{"Enter:First"}));
    EXPECT_EQ(Physics2DWorld::Current().contactCount(), 0);
    // The keeper's collider is the one that remains, so the colliders of the old scene have also
    // left the world's list.
    EXPECT_EQ(Physics2DWorld::Current().colliders().size(), 1u);
}
