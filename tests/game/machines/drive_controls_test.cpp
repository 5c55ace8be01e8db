// The drive controls as a child uses them: held arrows on the screen, through the real
// input path.
#include "game/machines/drive_controls.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/scripted_player.h"
#include "engine/ui.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// Presses two on-screen arrows with a scripted player and watches the truck and the controller's
// direction flags. SetUp builds the drive first, because each arrow is bound to the controller as
// it is made. The player comes last, once the canvas and its buttons exist.
class DriveControlsTest : public MachinesTest {
  protected:
    void SetUp() override {
        MachinesTest::SetUp();
        Drive("Level1", {.startPoint = 0, .endPoint = 40});
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        Button("Left", {0, 0}, {150, 120}, DriveDirection::Reverse, canvas->transform());
        Button("Right", {1, 0}, {-150, 120}, DriveDirection::Forward, canvas->transform());
        rt().Step();
        player = std::make_unique<ScriptedPlayer>(rt());
    }
    // The position is an offset from the anchor: Left sits 150 in from the left corner, and Right,
    // anchored at x = 1, needs -150 to sit as far in from the other side.
    void Button(const char* name, Vector2 anchor, Vector2 at, DriveDirection direction,
                Ref<Transform> canvas) {
        auto go = GameObject::Create(name, canvas);
        auto rect = RectTransform::Of(*go);
        rect->SetAnchors(anchor, anchor);
        rect->sizeDelta = {160, 160};
        go->transform()->SetLocalPosition({at.x, at.y, 0});
        go->AddComponent<Image>();
        go->AddComponent<engine::Button>();
        BindDriveControl(go, direction, controller);
    }

    std::unique_ptr<ScriptedPlayer> player;
};

TEST_F(DriveControlsTest, HoldingAnArrowDrivesAndLettingGoStops) {
    ASSERT_TRUE(player->Press(ScriptTarget::Named("Right")));
    EXPECT_TRUE(controller->isRight);
    player->Wait(1);
    ASSERT_TRUE(player->Release());
    EXPECT_FALSE(controller->isRight);
    float x = TruckX();
    EXPECT_NEAR(x, 5, 0.2f) << "about 50 steps of 0.1";
    EXPECT_TRUE(Playing("TruckIdle"));

    ASSERT_TRUE(player->Hold(ScriptTarget::Named("Left"), 1));
    // Reverse covers 2.5 in a second where forward covers 5, so going back is half as fast.
    EXPECT_NEAR(TruckX(), x - 2.5f, 0.15f);
    EXPECT_FALSE(controller->isLeft);
}

TEST_F(DriveControlsTest, SlidingOffTheArrowBeforeLettingGoStillStops) {
    ASSERT_TRUE(player->Press(ScriptTarget::Named("Right")));
    // The finger is lifted over an empty part of the screen, so the arrow has to notice the
    // release even though it no longer lies under the finger.
    ASSERT_TRUE(player->MoveTo(ScriptTarget::Screen(640, 500), 0.3f));
    ASSERT_TRUE(player->Release());
    EXPECT_FALSE(controller->isRight);
    float x = TruckX();
    player->Wait(0.5f);
    // Compared exactly with the place where the finger was lifted, since even one more driven step
    // would show.
    EXPECT_EQ(TruckX(), x);
}

TEST_F(DriveControlsTest, ArrowsThatOutliveTheirControllerDoNothing) {
    Destroy(Ref<Object>(controller));
    // The step lets the destruction take effect before the arrow is pressed. The button itself is
    // still there, so the hold succeeds and the truck stays at its start.
    rt().Step();
    EXPECT_TRUE(player->Hold(ScriptTarget::Named("Right"), 0.5f));
    EXPECT_EQ(TruckX(), 0.f);
}

}  // namespace
}  // namespace machinestest
