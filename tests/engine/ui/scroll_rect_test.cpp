/*
 * Drives a scroll rect with a simulated finger and checks how its content follows a drag, coasts
 * after the release, stops at an end, jumps to a set position and shares presses with its buttons.
 * The horizontal tests use a list 800 units wider than its window, so a normalised position is a
 * distance over 800. Each test creates the Runtime before the scene and the Finger. Finger calls
 * run a frame themselves, which the frame counts allow for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_world.h"

using namespace engine;
using namespace uitest;

namespace {

// A parts list like the assembling scene's: a 400x100 window at the screen centre
// (x 440..840, y 310..410) showing 1200 units of content, twelve 80x80 buttons 100 apart.
struct PartsList {
    Ref<GameObject> view;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    std::vector<Ref<Button>> items;
};

// Anchor and pivot pin the content to the window's left edge, so its anchored x is 0 at the start
// of the list and -800 at the end. Item i is centred 50 + 100 * i from that edge, at screen x 490
// + 100 * i: item 1 at 590, item 4 at 890, beyond the window's right edge.
PartsList SpawnPartsList() {
    PartsList p;
    auto canvas = SpawnCanvas();
    p.view = SpawnPanel("Scroll", canvas, {400, 100});
    p.view->AddComponent<RectMask2D>();
    auto content = SpawnElement("Content", p.view, {{0, 0}, {0, 1}, {0, .5f}, {1200, 0}, {}});
    p.content = content->GetComponent<RectTransform>();
    for (int i = 0; i < 12; ++i) {
        auto item = SpawnElement("Item" + std::to_string(i), content,
                                 {{0, .5f}, {0, .5f}, {.5f, .5f}, {80, 80}, {50.f + 100 * i, 0}});
        item->AddComponent<Image>();
        p.items.push_back(item->AddComponent<Button>());
    }
    p.scroll = p.view->AddComponent<ScrollRect>();
    p.scroll->content = p.content;
    p.scroll->vertical = false;
    return p;
}

// Ten moves of 20 pixels from `fromX`; the drag starts at the first move, so the content
// follows the nine after it (180 units, 180 / 800 of the way).
struct DragCase {
    const char* name;
    float start;  // normalised position before the drag
    bool enabled;
    float fromX, stepX;
    float afterDrag;     // normalised position when the finger lifts
    int velocitySign;    // while dragging: the sign the assembling scene reads
    float fiveFramesOn;  // normalised position five frames after the release (NAN: coasting)
};

TEST(UiScrollRect, ADragMovesTheContentWithTheFingerAndReportsItsDirection) {
    const DragCase cases[] = {
        {"left, from the start", 0, true, 700, -20, 180.f / 800, -1, NAN},
        {"right, from the middle", 0.5f, true, 500, 20, 0.5f - 180.f / 800, 1, NAN},
        {"left, into the end", 0.9f, true, 700, -20, 1, -1, 1},
        {"switched off", 0, false, 700, -20, 0, 0, 0},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        PartsList list = SpawnPartsList();
        // From 0.9 the drag would reach 0.9 + 0.225 = 1.125, but the content has just 80 units
        // left to travel and is held at 1.
        list.scroll->SetHorizontalNormalizedPosition(c.start);
        list.scroll->SetEnabled(c.enabled);
        Finger f(rt);
        f.Down({c.fromX, 360});
        f.Slide({c.stepX, 0}, 10);
        EXPECT_FLOAT_EQ(list.scroll->horizontalNormalizedPosition(), c.afterDrag);
        float v = list.scroll->velocity().x;
        EXPECT_EQ((v > 0) - (v < 0), c.velocitySign) << v;
        EXPECT_EQ(list.scroll->velocity().y, 0);
        f.Up();
        rt.Step(5);
        if (std::isnan(c.fiveFramesOn)) {
            EXPECT_NE(list.scroll->horizontalNormalizedPosition(), c.afterDrag) << "it coasts on";
        } else {
            EXPECT_FLOAT_EQ(list.scroll->horizontalNormalizedPosition(), c.fiveFramesOn);
            EXPECT_EQ(list.scroll->velocity().x, 0);
        }
    }
}

TEST(UiScrollRect, AFlingCoastsToAStopShortOfTheEnd) {
    Runtime rt;
    PartsList list = SpawnPartsList();
    Finger f(rt);
    f.Down({700, 360});
    f.Slide({-20, 0}, 10);
    // Read before Up, which runs a frame in which the list may already slow down.
    float v0 = list.scroll->velocity().x;
    ASSERT_LT(v0, -500);
    f.Up();
    float released = list.scroll->horizontalNormalizedPosition();
    // Up has run one frame, so 59 more make sixty. After that second the speed must be 0.135 of
    // v0, to within a thousandth of v0.
    rt.Step(59);  // one second after the release
    EXPECT_NEAR(list.scroll->velocity().x, v0 * 0.135f, std::abs(v0) * 1e-3f);
    EXPECT_GT(list.scroll->horizontalNormalizedPosition(), released);

    rt.Step(600);
    // Exactly 0, not merely small: eleven seconds of that decay alone would still leave a nonzero
    // float, so a slow coast has to be cut off.
    EXPECT_EQ(list.scroll->velocity().x, 0);
    float rest = list.scroll->horizontalNormalizedPosition();
    // The finger moved 20 units a frame, 1200 a second. A coast that starts at that speed and
    // decays this way covers about 600 units, less than the 620 left after the drag's 180.
    EXPECT_LT(rest, 1) << "this fling is too weak to reach the end";
    rt.Step(10);
    EXPECT_EQ(list.scroll->horizontalNormalizedPosition(), rest);
}

struct NormalisedCase {
    float set;
    bool clamped;
    float contentX;
    float reads;
};

TEST(UiScrollRect, NormalisedPositionMovesTheContentAtOnce) {
    const NormalisedCase cases[] = {
        {0, true, 0, 0},       {0.5f, true, -400, 0.5f}, {1, true, -800, 1},
        {1.5f, true, -800, 1}, {-1, true, 0, 0},         {1.5f, false, -1200, 1.5f},
    };
    for (const NormalisedCase& c : cases) {
        Runtime rt;
        PartsList list = SpawnPartsList();
        list.scroll->SetVelocity({-300, 0});
        // Has to come before the position is set: the movement type decides whether 1.5 is held at
        // 1 (x -800) or let through (x -1200).
        if (!c.clamped) list.scroll->movementType = ScrollRect::MovementType::Unrestricted;
        list.scroll->SetHorizontalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(list.content->anchoredPosition().x, c.contentX) << c.set;
        EXPECT_FLOAT_EQ(list.scroll->horizontalNormalizedPosition(), c.reads) << c.set;
        EXPECT_EQ(list.scroll->velocity().x, 0) << c.set;
    }
}

// The window shows 400 of 1000 units, which leaves 600 to scroll. The pivot is on the top edge, so
// y 0 shows the top and reads as 1, while y 600 shows the bottom and reads as 0.
TEST(UiScrollRect, VerticalNormalisedPositionRunsFromBottomToTop) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto view = SpawnPanel("Walls", canvas, {100, 400});
    // 1000 units tall, hanging from the window's top edge.
    auto content = SpawnElement("Content", view, {{0, 1}, {1, 1}, {.5f, 1}, {0, 1000}, {}});
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    scroll->horizontal = false;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0) << "no wider than its window";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 600);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

// Notes the drag notifications a carousel next to the scroll rect would hear.
class DragNotes : public Component {
  public:
    Journal notes;
    void OnBeginDrag(PointerEventData&) override { notes.push_back("BeginDrag"); }
    void OnDrag(PointerEventData&) override { notes.push_back("Drag"); }
    void OnEndDrag(PointerEventData&) override { notes.push_back("EndDrag"); }
};

TEST(UiScrollRect, ADragFromAnItemScrollsAndTheItemLetsGoWithoutAClick) {
    Runtime rt;
    PartsList list = SpawnPartsList();
    // Added to the view, not the item, so its notes show that the drag goes to the scroll rect's
    // object although the press landed on a button.
    auto notes = list.view->AddComponent<DragNotes>();
    auto item = list.items[1];  // centred at x 590
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });
    Finger f(rt);
    f.Down({590, 360});
    EXPECT_TRUE(item->isPressed());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), item->gameObject());
    f.Slide({-20, 0}, 3);
    EXPECT_FALSE(item->isPressed());
    // The first of the three moves starts the drag without shifting anything, so the content
    // follows 2 * 20 units.
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().x, -40);
    // The finger is at 530 and the item, now centred at 550, spans 510 to 590. It is released over
    // the item, so the click is lost to the drag and not to leaving the button.
    f.Up();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(notes->notes, (Journal{"BeginDrag", "Drag", "Drag", "Drag", "EndDrag"}));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), item->gameObject())
        << "the picked part stays selected";
}

TEST(UiScrollRect, AStillPressOnAnItemClicksItAndScrollsNothing) {
    Runtime rt;
    PartsList list = SpawnPartsList();
    int clicks = 0;
    list.items[2]->onClick.AddListener([&] { ++clicks; });
    Finger f(rt);
    f.Tap({690, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.content->anchoredPosition().x, 0);
    // Item 4 is on the screen but outside the window: neither seen nor pressed.
    EXPECT_TRUE(EventSystem::current()->RaycastAll({890, 360}).empty());
}

TEST(UiScrollRect, APressCatchesACoastingList) {
    Runtime rt;
    PartsList list = SpawnPartsList();
    Finger f(rt);
    f.Down({700, 360});
    f.Slide({-20, 0}, 10);
    f.Up();
    rt.Step(5);
    ASSERT_LT(list.scroll->velocity().x, 0);
    f.Down({700, 360});
    float caught = list.content->anchoredPosition().x;
    EXPECT_EQ(list.scroll->velocity().x, 0);
    rt.Step(30);
    EXPECT_EQ(list.content->anchoredPosition().x, caught);
}

}  // namespace
