/*
 * Checks collider geometry: the world-space bounds of boxes and circles, whether two shapes really
 * overlap, and whether a point lies inside one. Bounds and point queries are read straight after a
 * transform or offset is set, with no physics step between, so they have to reflect the current
 * state. Shape pairs go through one step, and the outcome is read both from the collider and from
 * the messages heard.
 */
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physicstest::Journal;
using physicstest::PhysicsTest;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The expected center and extents are world values. Extents are half sizes, and their z is 0
// because the shapes are flat, while the center keeps the object's own z.
struct BoundsCase {
    const char* name;
    bool circle;
    Vector2 offset;
    Vector3 position;
    float degrees;
    Vector3 scale;
    float parentDegrees;  // the object sits under a parent at the origin turned this much
    Vector3 center, extents;
};

class BoundsTest : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

}  // namespace

TEST_P(BoundsTest, FollowPositionRotationScaleAndLocalOffset) {
    const BoundsCase& c = GetParam();
    auto parent = GameObject::Create("Parent");
    parent->transformRef().SetLocalEulerAngles({0, 0, c.parentDegrees});
    auto go = GameObject::Create("Part", parent->transform());
    go->transformRef().SetLocalPosition(c.position);
    go->transformRef().SetLocalEulerAngles({0, 0, c.degrees});
    go->transformRef().SetLocalScale(c.scale);
    Ref<Collider2D> collider;
    if (c.circle) {
        collider = go->AddComponent<CircleCollider2D>();  // radius 0.5
    } else {
        // The box keeps its concrete type until its size is set; the shared code below works
        // through the base reference.
        auto box = go->AddComponent<BoxCollider2D>();
        box->size = {2, 1};
        collider = box;
    }
    collider->offset = c.offset;
    Bounds b = collider->bounds();
    ExpectNear(b.center, c.center);
    ExpectNear(b.extents, c.extents);
}

// UnderTurnedParent: local (2, 0) under a 90 degree parent lands at (0, 2), and the half sizes (1,
// 0.5) swap. MirroredBox: scale -1 flips the offset to -1, yet the extents stay positive.
// CircleScaled: radius 0.5 times 3 is 1.5, while the offset scales by its own axis, 1 times 3.
INSTANTIATE_TEST_SUITE_P(
    Physics, BoundsTest,
    ::testing::Values(
        BoundsCase{"Plain", false, {0, 0}, {3, 4, 5}, 0, {1, 1, 1}, 0, {3, 4, 5}, {1, 0.5f, 0}},
        // Offset (1, 0) scaled by 2 then turned 90 degrees: (0, 2). Half sizes (2, 1.5) swap.
        BoundsCase{"TurnedScaledOffset",
                   false,
                   {1, 0},
                   {3, 4, 5},
                   90,
                   {2, 3, 1},
                   0,
                   {3, 6, 5},
                   {1.5f, 2, 0}},
        // A 2 x 1 box at 45 degrees: each extent is (1 + 0.5) / sqrt 2.
        BoundsCase{"Diagonal",
                   false,
                   {0, 0},
                   {0, 0, 0},
                   45,
                   {1, 1, 1},
                   0,
                   {0, 0, 0},
                   {1.06066f, 1.06066f, 0}},
        BoundsCase{
            "MirroredBox", false, {1, 0}, {0, 0, 0}, 0, {-1, 1, 1}, 0, {-1, 0, 0}, {1, 0.5f, 0}},
        BoundsCase{"UnderTurnedParent",
                   false,
                   {0, 0},
                   {2, 0, 0},
                   0,
                   {1, 1, 1},
                   90,
                   {0, 2, 0},
                   {0.5f, 1, 0}},
        // A circle's radius takes the larger scale.
        BoundsCase{"CircleScaled",
                   true,
                   {0, 1},
                   {0, 0, -2},
                   0,
                   {2, 3, 1},
                   0,
                   {0, 3, -2},
                   {1.5f, 1.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ShapeCase {
    const char* name;
    float boxDegrees;
    bool secondIsCircle;
    Vector3 secondAt;
    bool overlap;
};

class ShapeOverlap : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

}  // namespace

// Every "apart" row has overlapping bounds, so only the real shapes can tell them apart.
TEST_P(ShapeOverlap, ReportsOnlyWhenTheShapesReallyMeet) {
    const ShapeCase& c = GetParam();
    auto box = Box("Box", {0, 0}, {2, 2}, true);
    box->transform()->SetEulerAngles({0, 0, c.boxDegrees});
    Ref<Collider2D> second = c.secondIsCircle
                                 ? Ref<Collider2D>(Circle("S", c.secondAt, 0.5f, false))
                                 : Ref<Collider2D>(Box("S", c.secondAt, {1, 1}, false));
    // Guards the premise of the test: if the bounds were apart, a mere bounds check would also
    // give the right answer and the row would prove nothing.
    ASSERT_TRUE(box->bounds().Intersects(second->bounds()));
    Steps(1);
    EXPECT_EQ(box->IsTouching(*second), c.overlap);
    // One step of overlap yields both messages, Enter and then Stay.
    EXPECT_EQ(Ears(box).heard, c.overlap ? Journal({"Enter:S", "Stay:S"}) : Journal());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ShapeOverlap,
    ::testing::Values(
        // The corner (1, 1) of the upright box is 0.28 from the circle's centre.
        ShapeCase{"UprightBoxCircle", 0, true, {1.2f, 1.2f}, true},
        // Turned 45 degrees the box's face is 1 from its centre along the diagonal, the
        // circle's centre 1.70: a gap of 0.2.
        ShapeCase{"TurnedBoxCircle", 45, true, {1.2f, 1.2f}, false},
        ShapeCase{"TurnedBoxCircleClose", 45, true, {0.9f, 0.9f}, true},
        ShapeCase{"UprightBoxes", 0, false, {1.3f, 1.3f}, true},
        ShapeCase{"TurnedBoxBox", 45, false, {1.4f, 1.4f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The turned box holds points with |x| + |y| up to 1.41, so (0.9, 0.9) with a sum of 1.8 is
// outside. The circle's offset puts its centre at (5, 1): (5, 1.9) is 0.9 away, and (5, -0.5) is
// 1.5 away although it is close to the object's position.
TEST_F(PhysicsTest, OverlapPointTestsTheTurnedShapeNotItsBounds) {
    auto box = Box("Box", {0, 0}, {2, 2}, false);
    box->transform()->SetEulerAngles({0, 0, 45});
    EXPECT_TRUE(box->OverlapPoint({1.3f, 0}));      // along the diagonal reach of 1.41
    EXPECT_FALSE(box->OverlapPoint({0.9f, 0.9f}));  // inside the bounds, outside the box
    auto circle = Circle("Circle", {5, 0}, 1, false);
    circle->offset = {0, 1};
    EXPECT_TRUE(circle->OverlapPoint({5, 1.9f}));
    EXPECT_FALSE(circle->OverlapPoint({5, -0.5f}));
}
