/*
 * Pins down the transform arithmetic: how local position, rotation and scale combine through
 * parents, and how world values are turned back into local ones. The tests build small hierarchies
 * with GameObject::Create, change one transform and compare the world values of its children with
 * results worked out by hand. Reparenting, refused cycles and a half turn about y are covered too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_object.h"
#include "engine/runtime.h"

using namespace engine;

namespace {
// Compares each axis with a small tolerance, since values that pass through rotations carry float
// rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldValuesComposeThroughTheParentChain) {
    Runtime rt;
    auto arm = GameObject::Create("Arm");
    arm->transform()->SetLocalPosition({2, 1, 0});
    arm->transform()->SetLocalEulerAngles({0, 0, 90});
    arm->transform()->SetLocalScale({2, 2, 1});
    auto bucket = GameObject::Create("Bucket", arm->transform());
    bucket->transform()->SetLocalPosition({1, 0, -1});
    bucket->transform()->SetLocalEulerAngles({0, 0, 45});
    bucket->transform()->SetLocalScale({0.5f, 3, 1});

    // One unit along the arm's x, turned 90 degrees and doubled: two units up.
    ExpectNear(bucket->transform()->position(), {2, 3, -1});
    // Rotations about the same axis add up: 90 + 45. The scales below multiply per axis: 2 * 0.5
    // is 1 and 2 * 3 is 6.
    EXPECT_NEAR(bucket->transform()->eulerAngles().z, 135, 1e-4f);
    ExpectNear(bucket->transform()->lossyScale(), {1, 6, 1});
    // This equality holds only because the bucket's world x scale is exactly 1. With another scale
    // the point would land that many times right() away.
    ExpectNear(bucket->transform()->TransformPoint({1, 0, 0}),
               bucket->transform()->position() + bucket->transform()->right());
}

TEST(Transform, SettingWorldValuesKeepsThemUnderAParent) {
    Runtime rt;
    auto crane = GameObject::Create("Crane");
    crane->transform()->SetLocalPosition({-3, 2, 0});
    crane->transform()->SetLocalEulerAngles({0, 0, 30});
    crane->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto hook = GameObject::Create("Hook", crane->transform());
    // The setters must undo the crane's offset, turn and scale to find a local value that gives
    // the asked-for world value.
    hook->transform()->SetPosition({4, -1, 0});
    hook->transform()->SetEulerAngles({0, 0, 10});
    ExpectNear(hook->transform()->position(), {4, -1, 0});
    EXPECT_NEAR(hook->transform()->eulerAngles().z, 10, 1e-3f);
    // 10 in the world less the crane's 30 is -20, and angles are read back in the range 0 to 360,
    // hence 340.
    EXPECT_NEAR(hook->transform()->localEulerAngles().z, 340, 1e-3f);
}

TEST(Transform, SetParentKeepsOrDropsTheWorldPlacement) {
    Runtime rt;
    auto lift = GameObject::Create("Lift");
    lift->transform()->SetLocalPosition({5, 5, 0});
    lift->transform()->SetLocalScale({2, 2, 1});
    auto truck = GameObject::Create("Truck");
    truck->transform()->SetLocalPosition({1, 1, 0});

    // True keeps the world placement, so the local values are recomputed: (1 - 5) / 2 is -2 on x
    // and y. The lift's scale of 2 is cancelled as well, and the world scale stays 1.
    truck->transform()->SetParent(lift->transform(), true);
    ExpectNear(truck->transform()->position(), {1, 1, 0});
    ExpectNear(truck->transform()->lossyScale(), {1, 1, 1});
    ExpectNear(truck->transform()->localPosition(), {-2, -2, 0});

    truck->transform()->SetParent(nullptr, true);
    ExpectNear(truck->transform()->position(), {1, 1, 0});

    truck->transform()->SetLocalPosition({1, 1, 0});
    // False keeps the local values and lets the world placement jump: 5 + 2 * 1 is 7 on both axes.
    truck->transform()->SetParent(lift->transform(), false);
    ExpectNear(truck->transform()->position(), {7, 7, 0});
}

TEST(Transform, ParentingUnderOwnChildIsRefused) {
    Runtime rt;
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B", a->transform());
    // Accepting this would make a loop of parents, and a walk up the chain would not end. The call
    // must leave both links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_FALSE(a->transform()->parent());
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

// The mower turns round for its second pass with a y rotation of 180 degrees: everything on
// it faces the other way, what it carries (its cutter's trigger included) sits mirrored.
TEST(Transform, AHalfTurnAboutYMirrorsTheWholeHierarchy) {
    Runtime rt;
    auto mower = GameObject::Create("Mower");
    mower->transform()->SetLocalPosition({38, -1.85f, 0});
    auto cutter = GameObject::Create("Gaurd", mower->transform());
    cutter->transform()->SetLocalPosition({2, -0.5f, 0});
    cutter->transform()->SetLocalEulerAngles({0, 0, 10});
    auto blade = GameObject::Create("Blade", cutter->transform());
    blade->transform()->SetLocalPosition({1, 0, 0});

    // A half turn about y negates the x offset of what hangs below and leaves y alone: the cutter
    // goes from 38 + 2 to 38 - 2 = 36, with y still -1.85 - 0.5 = -2.35.
    mower->transform()->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(cutter->transform()->position(), {36, -2.35f, 0});
    Vector3 tip = blade->transform()->position();
    // The blade sits one unit out along the cutter's 10 degree tilt. Mirrored, the cosine part is
    // subtracted from x while the sine part is still added to y.
    EXPECT_NEAR(tip.x, 36 - std::cos(10 * Mathf::Deg2Rad), 1e-4f) << "the cutter now reaches left";
    EXPECT_NEAR(tip.y, -2.35f + std::sin(10 * Mathf::Deg2Rad), 1e-4f);

    // Placing it in the world and turning it back both still agree.
    blade->transform()->SetPosition({30, 0, 0});
    ExpectNear(blade->transform()->position(), {30, 0, 0});
    // The blade was placed 8 units left of the mower at 38, so turning back swings it to about 46.
    mower->transform()->SetLocalEulerAngles({0, 0, 0});
    EXPECT_GT(blade->transform()->position().x, 38) << "facing right again";
}
