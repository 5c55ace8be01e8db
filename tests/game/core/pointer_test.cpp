// The pointer and touch questions of Singleton and Utility, through the real input path.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "game/core/singleton.h"
#include "game/core/utility.h"
#include "tests/game/core/core_fixture.h"

using namespace engine;

namespace {

// Camera at the origin, size 5, on a 1280x720 screen: world (x, y) is at these pixels.
Vector2 ScreenOf(float x, float y) {
    // A size of 5 means 10 world units over 720 pixels, so 72 pixels per unit, counted from the
    // centre (640, 360). World (1, -2), for example, lies at pixel (712, 216).
    return {640 + x * 72, 360 + y * 72};
}

class PointerTest : public coretest::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        StartRuntime();
        auto camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transformRef().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        // Runs one frame so that the camera is in place before a test asks for world positions.
        rt().Step();
    }
    InputSystem& input() { return rt().Subsystem<InputSystem>(); }

    Ref<BoxCollider2D> SpawnBox(const std::string& name, float x, float y, int layer = 0) {
        auto go = GameObject::Create(name);
        go->layer = layer;
        go->transformRef().SetPosition({x, y, 0});
        // Returns the collider, since that is what the Utility questions take. Its size stays at
        // the default unless the test changes it.
        return go->AddComponent<BoxCollider2D>();
    }
};

TEST_F(PointerTest, ATransparentPanelCountsAsUIUnderThePointer) {
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto panel = GameObject::Create("Panel", canvas->transform());
    RectTransform::Of(*panel)->SetAnchors({0, 0}, {0.5f, 1});  // the left half of the screen
    // With no extra size the panel fills its anchors exactly, which is x from 0 to 640. The
    // pointer at 200 is inside and the one at 1000 outside.
    RectTransform::Of(*panel)->sizeDelta = {0, 0};
    auto image = panel->AddComponent<Image>();
    // Fully transparent, so a hit shows that raycastTarget decides and not what the player can
    // see.
    image->color = Color::clear();

    struct Case {
        const char* name;
        Vector2 pointer;
        bool raycastTarget;
        bool expected;
    };
    const Case cases[] = {
        {"over the clear panel", {200, 300}, true, true},
        {"beside it", {1000, 300}, true, false},
        {"over a panel that takes no raycasts", {200, 300}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->raycastTarget = c.raycastTarget;
        input().PushMouse(RawPointerEvent::Kind::Move, c.pointer);
        // The pushed event takes effect with the next frame, so the question must come after the
        // step.
        rt().Step();
        EXPECT_EQ(Singleton::IsPointerOverUIObject(), c.expected);
    }
    // On a touch screen the finger is the pointer.
    image->raycastTarget = true;
    input().PushTouch(RawPointerEvent::Kind::Down, 1, {200, 300});
    rt().Step();
    EXPECT_TRUE(Singleton::IsPointerOverUIObject());
}

TEST_F(PointerTest, ATapOnAColliderCountsOnlyForOneFreshTouch) {
    auto truck = SpawnBox("Truck", 0, 0);
    // Gives the second case something to hit: the tap lands on a collider, just not on the truck.
    SpawnBox("Sign", 3, 0);
    struct Case {
        const char* name;
        std::vector<Vector2> fingers;
        bool expected;
    };
    // In the last case both fingers are near the truck's centre, 0.2 units or about 14 pixels
    // apart, so it is their number that makes the answer false.
    const Case cases[] = {
        {"one touch on it", {ScreenOf(0, 0)}, true},
        {"one touch elsewhere", {ScreenOf(3, 0)}, false},
        {"two touches", {ScreenOf(0, 0), ScreenOf(0.2f, 0)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.fingers.size(); ++i)
            input().PushTouch(RawPointerEvent::Kind::Down, static_cast<int>(i), c.fingers[i]);
        rt().Step();
        EXPECT_EQ(Utility::isClicked_2D(truck.get()), c.expected);
        // The static keeps the answer of the latest question, so it has to follow both the true
        // and the false cases.
        EXPECT_EQ(Utility::status, c.expected);
        // Looks at the number of fingers and not at what they hit: a tap beside the truck still
        // counts as touched, two fingers do not.
        EXPECT_EQ(Utility::isTouched(), c.fingers.size() == 1);
        rt().Step();  // the same fingers, no longer fresh
        EXPECT_FALSE(Utility::isClicked_2D(truck.get()));
        // Lifts the fingers and lets two frames pass, so the next case does not start with touches
        // left over from this one.
        for (size_t i = 0; i < c.fingers.size(); ++i)
            input().PushTouch(RawPointerEvent::Kind::Up, static_cast<int>(i), c.fingers[i]);
        rt().Step(2);
    }
}

TEST_F(PointerTest, ALayeredTapSeesOnlyItsLayers) {
    auto truck = SpawnBox("Truck", 0, 0, /*layer=*/3);
    SpawnBox("Veil", 0, 0, /*layer=*/5);  // created later: on top for an all-layer query
    input().PushTouch(RawPointerEvent::Kind::Down, 0, ScreenOf(0, 0));
    rt().Step();
    // Without a mask the veil on top takes the tap. The mask 1 << 3 below leaves layer 5 out, so
    // the truck under it is found.
    EXPECT_FALSE(Utility::isClicked_2D(truck.get()));
    EXPECT_TRUE(Utility::isClicked_2Dlayer(truck.get(), 1 << 3));
}

TEST_F(PointerTest, TouchPhaseAndPositionKeepTheirLastAnswers) {
    input().PushTouch(RawPointerEvent::Kind::Down, 0, ScreenOf(1, -2));
    rt().Step();
    EXPECT_EQ(Utility::getTouched_Phase2D(0), TouchPhase::Began);
    Vector2 p = Utility::getPositionVector2();
    // The position went from world to pixels and back, so it is compared with a small tolerance.
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, -2, 1e-4f);
    input().PushTouch(RawPointerEvent::Kind::Up, 0, ScreenOf(1, -2));
    // The first frame delivers the lifted finger and the second has no touch left, which is the
    // state the next checks need.
    rt().Step(2);
    EXPECT_EQ(Utility::vector2D_getPositonVector2.x, p.x) << "no touch: the last position stays";
    EXPECT_EQ(Utility::getPositionVector2().y, p.y);

    LogCapture log;
    // There is no touch with index 1. The question answers Canceled, stores that in touchPhase as
    // well and logs one line.
    EXPECT_EQ(Utility::getTouched_Phase2D(1), TouchPhase::Canceled);
    EXPECT_EQ(Utility::touchPhase, TouchPhase::Canceled);
    EXPECT_EQ(log.lines().size(), 1u) << log.Joined();
}

TEST_F(PointerTest, TheOverlapAreaQueryUsesTheColliderBoundsAndTheLayerMask) {
    auto bucket = SpawnBox("Bucket", 0, 0);
    // The bucket now spans x from -1 to 1. A one-unit box at 1.3 starts at 0.8 and overlaps it by
    // 0.2, whereas a one-unit bucket would end at 0.5 and miss it. The box at 4 starts at 3.5,
    // well outside.
    bucket->size = {2, 1};
    SpawnBox("Stone", 1.3f, 0, /*layer=*/4);  // touches the bucket's box only through its width
    SpawnBox("FarStone", 4, 0, /*layer=*/4);
    // The bucket itself is on layer 0, so the mask for layer 4 also keeps the query from finding
    // the bucket.
    Collider2D* found = Utility::getCollider2DFromOverlapArea(bucket.get(), 1 << 4);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name(), "Stone");
    // No box is on layer 7, and an area without a match gives null.
    EXPECT_EQ(Utility::getCollider2DFromOverlapArea(bucket.get(), 1 << 7), nullptr);
}

}  // namespace
