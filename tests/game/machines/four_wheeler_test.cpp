// The standard vehicle's animations: what each operation does to each kind of part, the
// reset to rest, and that there is only ever one set of tweens running.
#include "game/machines/four_wheeler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/tween.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// Angles compared the short way round.
#define EXPECT_ANGLE(actual, expected) \
    EXPECT_NEAR(Mathf::DeltaAngle((actual), (expected)), 0, 0.05f)

// Works on the fixture's truck and calls the vehicle's operations directly, so no controller input
// or finished loading is needed.
class FourWheelerTest : public MachinesTest {
  protected:
    void SetUp() override {
        MachinesTest::SetUp();
        Open("Level1");
        rt().SetFrameTime(0.01f);  // so 0.15 s is a whole number of frames
    }
    float Seconds(float s) {
        rt().StepSeconds(s);
        return s;
    }
    // Every part still there exactly at its rest value (wheel angles aside).
    void ExpectAtRest() {
        // Equality is exact, because a reset has to write the stored values back and even a small
        // leftover from a tween counts as a failure. The cabin is guarded because one test
        // destroys it and its Ref then tests false.
        for (const auto& w : wheels) EXPECT_EQ(w->localScale(), kWheelRest);
        if (cabin) {
            EXPECT_EQ(cabin->localPosition(), kCabinRest);
        }
        EXPECT_EQ(body->localScale(), kBodyRest);
        EXPECT_EQ(body->localEulerAngles(), Vector3::zero());
        EXPECT_EQ(bucket->localEulerAngles(), kBucketRest);
    }
    // Twelve while driving: each wheel has a spin and a scale tween, the cabin a bob, the body a
    // stretch and a tilt, the bucket a rock. Idle drops the four spins and the tilt, which leaves
    // seven.
    static constexpr int kOneSet = 4 * 2 + 1 + 2 + 1;  // wheels, cabin, body, bucket
};

TEST_F(FourWheelerTest, EachOperationMovesEachKindOfPartAsTheTableSays) {
    // Values 0.15 s in: halfway up every 0.3 s swing.
    struct Case {
        const char* name;
        std::function<void(FourWheeler&)> run;
        float wheelZ;
        Vector3 wheelScale;
        float cabinY, bodyScaleY, bodyZ, bucketZ;
    };
    // The swings are linear, so the cabin, going from 1.0 to 1.1, reads 1.05 and the body, going
    // from 1.2 to 1.25, reads 1.225. Forward spins 180 degrees in 0.5 s, which gives 54 in 0.15 s;
    // Reverse takes 1.5 s for the same half turn and gives 18. StartVehicle's 0.2 s bob is three
    // quarters up at 1.075, while its 0.1 s stretch is halfway back down.
    const Case cases[] = {
        {"Forward",
         [](FourWheeler& f) { f.Forward(); },
         -54,
         {0.9f, 0.905f, 1},
         1.05f,
         1.225f,
         1,
         7},
        {"Reverse",
         [](FourWheeler& f) { f.Reverse(); },
         18,
         {0.9f, 0.91f, 1},
         1.05f,
         1.225f,
         -1,
         7},
        {"Idle", [](FourWheeler& f) { f.Idle(); }, 0, {0.885f, 0.915f, 1}, 1.05f, 1.225f, 0, 6},
        // The shudder: 0.2 s bobs and 0.1 s stretches from the start, three times each.
        {"StartVehicle", [](FourWheeler& f) { f.StartVehicle(); }, 0, kWheelRest, 1.075f, 1.225f, 0,
         6},
        {"ResetIdleForWorking",
         [](FourWheeler& f) { f.ResetIdleForWorking(); },
         0,
         {0.885f, 0.915f, 1},
         1.05f,
         1.225f,
         0,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case must begin from rest, and ResetAll leaves the wheel angle where it was, so
        // the wheels are turned back by hand.
        wheeler->ResetAll();
        for (const auto& w : wheels) w->SetLocalEulerAngles(Vector3::zero());
        c.run(*wheeler);
        Seconds(0.15f);
        for (const auto& w : wheels) {
            EXPECT_ANGLE(w->localEulerAngles().z, c.wheelZ);
            EXPECT_NEAR(w->localScale().x, c.wheelScale.x, 1e-4f);
            EXPECT_NEAR(w->localScale().y, c.wheelScale.y, 1e-4f);
        }
        EXPECT_NEAR(cabin->localPosition().y, c.cabinY, 1e-4f);
        EXPECT_EQ(cabin->localPosition().x, kCabinRest.x);
        EXPECT_NEAR(body->localScale().y, c.bodyScaleY, 1e-4f);
        EXPECT_EQ(body->localScale().x, kBodyRest.x) << "only y is named";
        EXPECT_ANGLE(body->localEulerAngles().z, c.bodyZ);
        EXPECT_ANGLE(bucket->localEulerAngles().z, c.bucketZ);
    }
}

TEST_F(FourWheelerTest, WheelsSpinOnAndOnWhileEverythingElseSwingsBackAndForth) {
    wheeler->Forward();
    Seconds(1.5f);  // three half turns clockwise
    for (const auto& w : wheels) EXPECT_ANGLE(w->localEulerAngles().z, -540);
    Seconds(0.15f);
    for (const auto& w : wheels) EXPECT_ANGLE(w->localEulerAngles().z, -594);
    // 1.65 s is five whole 0.3 s swings and half of the sixth. The fifth ended at the top, so the
    // sixth is on its way down through 1.05.
    EXPECT_NEAR(cabin->localPosition().y, 1.05f, 1e-4f) << "bob on its way down again";
    EXPECT_EQ(wheeler->RunningTweenCount(), kOneSet);

    wheeler->Reverse();  // a third of the speed, the other way
    Seconds(1.5f);
    // Counted from zero, since a new operation sets the wheel angles back first. Had the 126
    // degrees left by Forward stayed, the wheels would point at 306.
    for (const auto& w : wheels) EXPECT_ANGLE(w->localEulerAngles().z, 180);
}

TEST_F(FourWheelerTest, TheEngineStartShudderPlaysThreeTimesAndEnds) {
    wheeler->StartVehicle();
    // One second outlasts the longest part, the bucket with three 0.3 s swings. Three is odd, so
    // each part ends at the far end of its swing and not at rest: the cabin at 1.1, the body at
    // 1.25.
    Seconds(1);
    EXPECT_EQ(wheeler->RunningTweenCount(), 0);
    EXPECT_NEAR(cabin->localPosition().y, kCabinRest.y + 0.1f, 1e-4f);
    EXPECT_NEAR(body->localScale().y, kBodyRest.y + 0.05f, 1e-4f);
    EXPECT_ANGLE(bucket->localEulerAngles().z, 2);
    for (const auto& w : wheels) EXPECT_EQ(w->localScale(), kWheelRest) << "untouched";
}

TEST_F(FourWheelerTest, ForwardTwiceRestartsFromRestWithOneSetOfTweens) {
    wheeler->Forward();
    Seconds(0.2f);
    wheeler->Forward();
    ExpectAtRest();
    for (const auto& w : wheels) EXPECT_EQ(w->localEulerAngles(), Vector3::zero());
    // The first count covers the whole runtime, the second what the vehicle itself tracks; equal
    // numbers mean no tween of the first Forward was left behind untracked.
    EXPECT_EQ(DOTween::TotalActiveTweens(), kOneSet);
    EXPECT_EQ(wheeler->RunningTweenCount(), kOneSet);
    Seconds(0.3f);
    EXPECT_NEAR(cabin->localPosition().y, kCabinRest.y + 0.1f, 1e-4f) << "one bob, not two";
    EXPECT_NEAR(body->localScale().y, kBodyRest.y + 0.05f, 1e-4f);

    for (int i = 0; i < 20; ++i) {
        (i % 2 ? wheeler->Idle() : wheeler->Reverse());
        Seconds(0.04f);
    }
    EXPECT_EQ(DOTween::TotalActiveTweens(), wheeler->RunningTweenCount());
    // An upper limit, because the loop ends on Idle, whose set is smaller than that of a driving
    // vehicle.
    EXPECT_LE(DOTween::TotalActiveTweens(), kOneSet);
}

TEST_F(FourWheelerTest, ResetAllStopsEverythingAndPutsThePartsBackButNotTheWheelAngle) {
    wheeler->Forward();
    Seconds(0.1f);
    float angle = wheels[0]->localEulerAngles().z;
    ASSERT_NE(angle, 0.f);
    wheeler->ResetAll();
    ExpectAtRest();
    EXPECT_EQ(wheels[0]->localEulerAngles().z, angle);
    EXPECT_TRUE(wheeler->movingparts.empty() && wheeler->scalingparts.empty() &&
                wheeler->wheels.empty() && wheeler->rot.empty());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    Seconds(0.2f);
    ExpectAtRest();
}

TEST_F(FourWheelerTest, APartDestroyedByTheSceneIsSkippedAndTheRestStillAnimates) {
    wheeler->Forward();
    Destroy(Ref<Object>(cabin->gameObject()));
    Seconds(0.1f);
    EXPECT_NO_THROW(wheeler->ResetAll());
    ExpectAtRest();
    EXPECT_NO_THROW(wheeler->Idle());
    Seconds(0.15f);
    EXPECT_NEAR(body->localScale().y, 1.225f, 1e-4f);
    // 12 less four wheel spins, the body's tilt and the destroyed cabin's bob leaves six.
    EXPECT_EQ(DOTween::TotalActiveTweens(), kOneSet - 4 - 1 - 1) << "idle wheels do not turn";
}

TEST_F(FourWheelerTest, ADestroyedVehicleLeavesNoTweenRunning) {
    // A part that lives outside the vehicle's own object.
    auto flag = GameObject::Create("Flag");
    wheeler->RotationParts.push_back(flag->transform());
    wheeler->Forward();
    Seconds(0.1f);
    ASSERT_EQ(DOTween::TotalActiveTweens(), kOneSet + 1);

    // The flag is not a child of the truck, so it outlives it, and its tween stops just because
    // the vehicle ends its own tweens on destruction.
    Destroy(Ref<Object>(truck->gameObject()));
    Seconds(0.02f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    ASSERT_TRUE(flag);
    float z = flag->transform()->localEulerAngles().z;
    Seconds(0.2f);
    EXPECT_EQ(flag->transform()->localEulerAngles().z, z) << "nothing turns it any more";
}

TEST_F(FourWheelerTest, AVehiclePutTogetherAtRunTimeKeepsTheRestValuesItHadBeforeMoving) {
    auto root = GameObject::Create("Digger");
    auto arm = GameObject::Create("Arm", root->transform());
    arm->transform()->SetLocalPosition({0.5f, 0.25f, 0});
    auto digger = root->AddComponent<FourWheeler>();  // created, then given its parts
    digger->MovingParts = {arm->transform()};
    // The component existed before it had parts, so there was nothing to store at that moment; the
    // rest values have to be taken by the time Idle first moves the arm.
    digger->Idle();
    Seconds(0.2f);
    digger->ResetAll();
    EXPECT_EQ(arm->transform()->localPosition(), Vector3(0.5f, 0.25f, 0));
    ASSERT_EQ(digger->MovingPartsStartPso.size(), 1u);
}

}  // namespace
}  // namespace machinestest
