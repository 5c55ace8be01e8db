/*
 * Checks how presses behave when UI and scene objects share the screen. Hud builds a canvas whose
 * transparent veil covers everything, with a button off centre that counts its clicks. One test
 * presses a box beneath the veil with raw mouse input, the other lets a ScriptedPlayer find and
 * tap the button by name.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/scripted_player.h"
#include "engine/ui.h"
#include "tests/engine/input/press_world.h"

using namespace engine;
using namespace inputtest;

namespace {

// A scaled screen-space canvas with a clear full-screen veil and one button on it.
struct Hud {
    Ref<GameObject> canvas, veil, button;
    int clicks = 0;

    Hud() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        veil = GameObject::Create("Veil", canvas->transform());
        RectTransform::Of(*veil)->Stretch();
        // Fully transparent, yet the event system still counts it as UI: at the screen centre it
        // is all that lies over the truck.
        veil->AddComponent<Image>()->color = Color::clear();
        button = GameObject::Create("ContainerButton", canvas->transform());
        RectTransform::Of(*button)->sizeDelta = {160, 80};
        button->transformRef().SetLocalPosition({300, -200, 0});
        button->AddComponent<Image>();
        // The listener keeps a pointer to this Hud, so the Hud must not be copied, moved or
        // destroyed while clicks can still arrive.
        button->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
};

TEST(UIAndScenePresses, AScenePressIsDeliveredUnderUIAndTheEventSystemCanTell) {
    Runtime rt;
    SpawnMainCamera();
    Journal j;
    SpawnBox("Truck", 0, 0, j);
    Hud hud;
    rt.Step();
    rt.Subsystem<InputSystem>().PushMouse(RawPointerEvent::Kind::Down, ScreenOf(0, 0));
    rt.Step();
    EXPECT_EQ(j, (Journal{"Truck.PointerDown", "Truck.MouseDown"}));
    ASSERT_NE(EventSystem::current(), nullptr);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject())
        << "game code that must ignore presses over UI asks here";
}

TEST(UIAndScenePresses, TheScriptedPlayerTapsAUIObjectAtTheCentreOfItsRect) {
    Runtime rt;
    SpawnMainCamera();
    Hud hud;
    ScriptedPlayer player(rt);
    Vector2 screen;
    ASSERT_TRUE(player.ScreenPointOf(ScriptTarget::Named("ContainerButton"), screen));
    // The button's local offset is measured from the canvas centre, (640, 360), and at this screen
    // size the scaler leaves it at one pixel per unit.
    EXPECT_NEAR(screen.x, 640 + 300, 1e-3f);
    EXPECT_NEAR(screen.y, 360 - 200, 1e-3f);
    ScriptError e = RunScript("wait 0.1\ntap ContainerButton\n", player);
    ASSERT_TRUE(e.ok()) << e.Text();
    EXPECT_EQ(hud.clicks, 1);
}

}  // namespace
