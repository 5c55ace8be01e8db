/*
 * Checks where UI elements land on screen, from anchors, pivots, sizes and offsets through canvas
 * scaling to the scale and turn of a parent. Most tests place an element under a canvas, change
 * something and compare its screen bounds with hand-worked pixels. The window is 1280x720 unless a
 * test resizes it, so one canvas unit is then one pixel, with the origin at the lower left.
 * Geometry is read right after a change without stepping a frame, except in the tween test, which
 * needs time to pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using namespace uitest;

namespace {

void ExpectRect(const Rect& r, Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-3f);
    EXPECT_NEAR(r.y, e.y, 1e-3f);
    EXPECT_NEAR(r.width, e.width, 1e-3f);
    EXPECT_NEAR(r.height, e.height, 1e-3f);
}

// Fails the test and returns an empty rect when there is no geometry, so the comparison that
// follows reports a mismatch and never reads an empty optional.
Rect ScreenRectOf(const GameObject& go) {
    auto g = UIGeometryOf(go);
    EXPECT_TRUE(g.has_value());
    return g ? g->ScreenBounds() : Rect{};
}

struct LayoutCase {
    const char* name;
    Place place;
    Rect at1280x720;  // screen pixels, 16:9 reference window: one unit is one pixel
    Rect at2880x720;  // a very wide window: scale 1.5, the canvas is 1920x480 units
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheElementOnBothScreens) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto element = SpawnElement("E", canvas, GetParam().place);
    ExpectRect(ScreenRectOf(*element), GetParam().at1280x720);
    // No frame is stepped before the next read, so the layout has to follow the new window size
    // immediately.
    rt.Subsystem<InputSystem>().SetScreenSize(2880, 720);
    ExpectRect(ScreenRectOf(*element), GetParam().at2880x720);
}

// Worked example, the top right corner at scale 1.5: the right edge is 2880 - 15 = 2865, less 150
// gives x 2715; the top is 720 - 30 = 690, less 75 gives y 615. With stretched anchors the size is
// added to the parent's, so -40 makes (1920 - 40) * 1.5 = 2820 pixels.
INSTANTIATE_TEST_SUITE_P(
    Ui, RectLayout,
    testing::Values(LayoutCase{"Centred",
                               {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}},
                               {540, 310, 200, 100},
                               {1290, 285, 300, 150}},
                    LayoutCase{"BottomLeftCorner",
                               {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}},
                               {10, 20, 100, 50},
                               {15, 30, 150, 75}},
                    LayoutCase{"TopRightCornerStaysInItsCorner",
                               {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}},
                               {1170, 650, 100, 50},
                               {2715, 615, 150, 75}},
                    LayoutCase{"StretchedWithInsets",
                               {{0, 0}, {1, 1}, {.5f, .5f}, {-40, -20}, {0, 0}},
                               {20, 10, 1240, 700},
                               {30, 15, 2820, 690}},
                    LayoutCase{"BottomBar",
                               {{0, 0}, {1, 0}, {.5f, 0}, {0, 80}, {0, 0}},
                               {0, 0, 1280, 80},
                               {0, 0, 2880, 120}},
                    LayoutCase{"OffCentrePivot",
                               {{.5f, .5f}, {.5f, .5f}, {1, 0}, {100, 100}, {0, 0}},
                               {540, 360, 100, 100},
                               {1290, 360, 150, 150}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(UiCanvasScaler, MatchesWidthAndHeightHalfAndHalfInLogSpace) {
    Runtime rt;
    CanvasScaler scaler;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({1280, 720}), 1);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2560, 1440}), 2);
    // The width ratio is 2880 / 1280 = 2.25 and the height ratio is 1. Averaging their logarithms
    // gives the square root of 2.25 * 1, which is 1.5; a plain average would give 1.625.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2880, 720}), 1.5f);
    // At 1 only the height counts, and 720 / 720 is 1.
    scaler.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2880, 720}), 1);
}

TEST(UiRectTransform, ChildrenLayOutInsideTheirParentWithItsScaleAndTurn) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    // A 400x200 panel with its pivot at its lower-left corner, placed at the screen centre.
    auto panel = SpawnElement("Panel", canvas, {{.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 200}, {}});
    // Its top right corner is held 10 units inside the panel's, so its lower left is at 400 - 60 =
    // 340 and 200 - 30 = 170 from the panel's pivot.
    auto child = SpawnElement("Child", panel, {{1, 1}, {1, 1}, {1, 1}, {50, 20}, {-10, -10}});
    ExpectRect(ScreenRectOf(*child), {640 + 400 - 60, 360 + 200 - 30, 50, 20});

    // Scaling works from the pivot, so the corner at (640, 360) stays put while the child's
    // distance from it and its size both double.
    panel->transformRef().SetLocalScale({2, 2, 1});
    ExpectRect(ScreenRectOf(*child), {640 + 800 - 120, 360 + 400 - 60, 100, 40});

    // A quarter turn about the panel's corner swings the child to the left of the centre.
    panel->transformRef().SetLocalScale({1, 1, 1});
    // A point (x, y) from the pivot goes to (-y, x). The child's x 340 to 390 and y 170 to 190
    // become x -190 to -170 and y 340 to 390, so its bounds turn from 50x20 to 20x50.
    panel->transformRef().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(ScreenRectOf(*child), {640 - 190, 360 + 340, 20, 50});
}

TEST(UiRectTransform, OffsetsKeepTheOppositeCorner) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto e = SpawnElement("E", canvas, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {}});
    auto rt1 = e->GetComponent<RectTransform>();
    rt1->SetOffsetMin({10, 20});
    // Must leave the corner set just before in place. The size delta is then max minus min: (-30 -
    // 10, -40 - 20) = (-40, -60).
    rt1->SetOffsetMax({-30, -40});
    ExpectRect(ScreenRectOf(*e), {10, 20, 1240, 660});
    EXPECT_EQ(rt1->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt1->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rt1->sizeDelta, Vector2(-40, -60));
    ExpectRect(rt1->rect(), {-620, -330, 1240, 660});
}

TEST(UiRectTransform, LocalPositionIsTheAnchoredPositionSoTweensMoveUi) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto hint = SpawnElement("DragIndicator", canvas, {});  // 100x100 at the centre
    // Linear easing makes half the time half the way, (-300, -60). The halfway check allows half a
    // unit of slack, while the end value must be exact.
    DOLocalMove(hint->transform(), {-600, -120, 0}, 1).SetEase(Ease::Linear);
    rt.StepSeconds(0.5f);
    auto rect = hint->GetComponent<RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition().x, -300, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition().y, -60, 0.5f);
    rt.StepSeconds(1);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-600, -120));
    EXPECT_EQ(*ScreenCenterOfUI(*hint), Vector2(40, 240));
}

TEST(UiRectTransform, OnlyObjectsUnderACanvasHaveAScreenPlace) {
    Runtime rt;
    auto loose = GameObject::Create("Loose");
    auto rect = loose->AddComponent<RectTransform>();
    EXPECT_FALSE(ScreenCenterOfUI(*loose).has_value());
    // Without a canvas the local rect still works: the default 100x100 size around a central pivot
    // starts at -50.
    ExpectRect(rect->rect(), {-50, -50, 100, 100});

    auto canvas = SpawnCanvas();
    auto plain = GameObject::Create("Group", canvas->transform());  // no RectTransform: fills
    ExpectRect(ScreenRectOf(*plain), {0, 0, 1280, 720});
    auto inner = SpawnElement("Inner", plain, {});
    // Being inactive does not take away an element's place: the child still resolves through its
    // hidden parent.
    plain->SetActive(false);
    EXPECT_EQ(*ScreenCenterOfUI(*inner), Vector2(640, 360));
}

}  // namespace
