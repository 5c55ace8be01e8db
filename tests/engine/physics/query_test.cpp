/*
 * Checks the Physics2D queries for points, boxes, areas and rays against small scenes of named
 * colliders. Hits are turned into names, with "none" for a miss, so that tables of cases can state
 * results as plain strings. List comparisons also fix the order: higher sorting order first, then
 * smaller z, then the newest object. The scenes are queried straight after being built, without
 * stepping a frame.
 */
#include <map>

#include "engine/sprite_renderer.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (Collider2D* c : hits) out.push_back(c->name());
    return out;
}

// Because a miss reads as "none", no test object may carry that name.
std::string NameOf(const Collider2D* c) {
    return c ? c->name() : "none";
}

using PhysicsQueryTest = PhysicsTest;

struct Layered {
    const char* name;
    int sortingOrder;
    float z;
};

struct TopmostCase {
    const char* name;
    std::vector<Layered> objects;  // in creation order
    std::vector<std::string> expected;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TopmostTest : public PhysicsQueryTest, public ::testing::WithParamInterface<TopmostCase> {};

}  // namespace

TEST_P(TopmostTest, OverlapPointAllOrdersBySortingOrderThenZThenNewest) {
    for (const Layered& o : GetParam().objects) {
        auto box = Box(o.name, {0, 0, o.z}, {2, 2}, false);
        // A press goes to what is drawn on top: the sprite's own order ranks it.
        if (o.sortingOrder != 0)
            box->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = o.sortingOrder;
    }
    // Spans x from 4.5 to 5.5, so the point at 0.5 misses it and it must not appear in the
    // results.
    Box("Elsewhere", {5, 0}, {1, 1}, false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0.5f})), GetParam().expected);
    // The single query must agree with the head of the full list, so each case needs at least one
    // expected name.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.5f, 0.5f})), GetParam().expected.front());
}

// Each case sets a later rule against an earlier one. High wins with order 15 although Mid and Low
// have smaller z, and Under comes last with order 2 although its z of -4 is the smallest. Old and
// New tie on both, so the later one leads.
INSTANTIATE_TEST_SUITE_P(
    Physics, TopmostTest,
    ::testing::Values(TopmostCase{"SortingOrderFirst",
                                  {{"Low", 1, -5}, {"High", 15, 0}, {"Mid", 5, -9}},
                                  {"High", "Mid", "Low"}},
                      TopmostCase{"ThenNearerZ",
                                  {{"Far", 0, 2}, {"Near", 0, -1}, {"Middle", 0, 0}},
                                  {"Near", "Middle", "Far"}},
                      TopmostCase{"ThenNewest",
                                  {{"Old", 3, 0}, {"New", 3, 0}, {"Under", 2, -4}},
                                  {"New", "Old", "Under"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, QueriesSkipLayersOutsideTheMaskAndSwitchedOffColliders) {
    auto tools = Box("Tool", {0, 0}, {2, 2}, true);
    tools->gameObject()->layer = 3;
    auto ground = Box("Ground", {0, 0, 1}, {2, 2}, false);
    // Off and Hidden have the smallest z, so either would come first in the results if it were not
    // skipped.
    auto off = Box("Off", {0, 0, -1}, {2, 2}, false);
    off->SetEnabled(false);
    auto hidden = Box("Hidden", {0, 0, -1}, {2, 2}, false);
    hidden->gameObject()->SetActive(false);
    const int toolsOnly = 1 << 3;
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, toolsOnly)), "Tool");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, ~toolsOnly)), "Ground");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})),
              (std::vector<std::string>{"Tool", "Ground"}));
    // The corners are given upper right first, so the query must accept them in either order. The
    // area from 0.5 to 3 overlaps the tool, which ends at 1.
    EXPECT_EQ(NameOf(Physics2D::OverlapArea({3, 3}, {0.5f, 0.5f}, toolsOnly)), "Tool");
    EXPECT_EQ(NameOf(Physics2D::OverlapBox({0, 0}, {1, 1}, 0, 1 << 4)), "none");
}

namespace {

struct AreaCase {
    const char* name;
    Vector2 centre, size;
    float angle;
    std::vector<std::string> expected;
};

class AreaTest : public PhysicsQueryTest, public ::testing::WithParamInterface<AreaCase> {};

}  // namespace

TEST_P(AreaTest, OverlapBoxAllFindsTheShapesItTouches) {
    Box("Left", {-2, 0}, {1, 1}, false);
    Circle("Right", {2, 0}, 0.5f, true);
    const AreaCase& c = GetParam();
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll(c.centre, c.size, c.angle)), c.expected);
}

// Between spans -1 to 1 and stays 0.5 short of both shapes. Wide reaches 2.1 each way and touches
// both, with Right first because it was created later. BesideRightsRim has its nearest corner at
// (1.65, 0.45), about 0.57 from the circle's centre and so outside the radius of 0.5. CornerOfLeft
// overlaps the box by 0.3 by 0.1.
INSTANTIATE_TEST_SUITE_P(
    Physics, AreaTest,
    ::testing::Values(AreaCase{"Between", {0, 0}, {2, 2}, 0, {}},
                      AreaCase{"Wide", {0, 0}, {4.2f, 0.2f}, 0, {"Right", "Left"}},
                      // A long thin box turned 90 degrees now stands upright and misses both.
                      AreaCase{"WideTurned", {0, 0}, {4.2f, 0.2f}, 90, {}},
                      // Inside the circle's bounds, beside its rim.
                      AreaCase{"BesideRightsRim", {1.55f, 0.55f}, {0.2f, 0.2f}, 0, {}},
                      AreaCase{"CornerOfLeft", {-1.6f, 0.6f}, {0.4f, 0.4f}, 0, {"Left"}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// For a case that expects "none", hitDistance and normal are placeholders that are not compared.
struct RayCase {
    const char* name;
    Vector2 origin, direction;
    float distance;
    int mask;
    std::string hit;
    float hitDistance;
    Vector2 normal;
};

class RayTest : public PhysicsQueryTest, public ::testing::WithParamInterface<RayCase> {};

}  // namespace

TEST_P(RayTest, HitsTheNearestColliderInTheMask) {
    Box("Wall", {0, 0}, {2, 2}, false);
    auto post = Circle("Post", {5, 0}, 1, true);
    post->gameObject()->layer = 2;
    const RayCase& c = GetParam();
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    EXPECT_EQ(NameOf(hit.collider), c.hit);
    // A miss has no distance, normal or point to compare, and its name has been checked already.
    if (!hit) return;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    // The direction is normalized because distances are in world units whatever its length: {2, 0}
    // from x = -5 with distance 4 meets the wall at -1, not at 3.
    Vector2 expectedPoint = c.origin + c.direction.normalized() * c.hitDistance;
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
}

constexpr float kFar = std::numeric_limits<float>::infinity();

// The wall spans -1 to 1 and the post's rim starts at x = 4, so with the wall masked out the ray
// from -5 travels 9. TooShort stops at 3.9, just before the wall at 4. A ray starting inside a
// collider hits it at distance 0 with a normal opposite to the ray, and a zero direction hits
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayTest,
    ::testing::Values(RayCase{"FrontFace", {-5, 0}, {2, 0}, kFar, ~0, "Wall", 4, {-1, 0}},
                      RayCase{"TopFace", {0.5f, 4}, {0, -1}, kFar, ~0, "Wall", 3, {0, 1}},
                      RayCase{"MaskSkipsWall", {-5, 0}, {1, 0}, kFar, 1 << 2, "Post", 9, {-1, 0}},
                      RayCase{"CircleFromAbove", {5, 3}, {0, -1}, kFar, ~0, "Post", 2, {0, 1}},
                      RayCase{"TooShort", {-5, 0}, {1, 0}, 3.9f, ~0, "none", 0, {}},
                      RayCase{"Away", {-5, 0}, {-1, 0}, kFar, ~0, "none", 0, {}},
                      RayCase{"StartsInside", {0.5f, 0.5f}, {1, 0}, kFar, ~0, "Wall", 0, {-1, 0}},
                      RayCase{"ZeroDirection", {-5, 0}, {0, 0}, kFar, ~0, "none", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });
