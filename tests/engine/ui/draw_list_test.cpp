/*
 * Checks the flat list that CollectUIDrawList builds from a scene: which graphics get in, in what
 * order, and the pixel values, state flags and colours each entry carries. The tests build canvas
 * trees inside a live Runtime, collect the list and look entries up by object name. The list is a
 * snapshot, so the button test collects it again after each change of input.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_world.h"

using namespace engine;
using namespace uitest;

namespace {

std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> out;
    for (const UIDrawItem& i : items) out.push_back(i.object->name());
    return out;
}

// The result points into items, so the vector has to outlive it. Null means no entry has that
// name.
const UIDrawItem* Find(const std::vector<UIDrawItem>& items, const std::string& name) {
    for (const UIDrawItem& i : items)
        if (i.object->name() == name) return &i;
    return nullptr;
}

TEST(UiDrawList, ComesInDrawOrderWithWhatTheBackendNeeds) {
    Runtime rt;
    auto top = SpawnCanvas("Overlay", 3);
    SpawnPanel("Veil", top, {1280, 720}, {}, 0);  // invisible: hit, never drawn
    auto hud = SpawnCanvas("Hud", 0);
    auto bar = SpawnPanel("Bar", hud, {400, 40}, {0, 200});
    bar->GetComponent<Image>()->SetFillAmount(0.4f);
    auto label = SpawnElement("Label", bar, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {}});
    auto text = label->AddComponent<Text>();
    text->text = "Level 3";
    text->fontSize = 30;
    text->alignment = TextAnchor::MiddleCenter;
    auto spinner = SpawnPanel("Spinner", hud, {100, 50});
    spinner->transformRef().SetLocalEulerAngles({0, 0, 90});
    // The canvas scale of 2 multiplies this local 2 to give 4: 100 units become 400 pixels, and
    // the unturned rect starts at 1280 - 200 = 1080.
    spinner->transformRef().SetLocalScale({2, 2, 1});
    auto faded = SpawnPanel("Faded", hud, {10, 10});
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    rt.Subsystem<InputSystem>().SetScreenSize(2560, 1440);  // two pixels per unit

    auto items = CollectUIDrawList(rt);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Bar", "Label", "Spinner", "Faded"}));

    const UIDrawItem& b = *Find(items, "Bar");
    EXPECT_EQ(b.kind, UIDrawItem::Kind::Image);
    EXPECT_FLOAT_EQ(b.fillAmount, 0.4f);
    // Bar's centre lies 200 units above the middle, at 720 + 200 * 2 = 1120 pixels. Taking half of
    // 800x80 off (1280, 1120) gives (880, 1080).
    EXPECT_FLOAT_EQ(b.screenRect.x, 880);
    EXPECT_FLOAT_EQ(b.screenRect.y, 1080);
    EXPECT_FLOAT_EQ(b.screenRect.width, 800);
    EXPECT_FLOAT_EQ(b.screenRect.height, 80);

    const UIDrawItem& l = *Find(items, "Label");
    EXPECT_EQ(l.kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(l.text, "Level 3");
    // The size stays in canvas units even on the doubled screen; the factor of 2 travels
    // separately in scale.
    EXPECT_EQ(l.fontSize, 30);
    EXPECT_EQ(l.alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(l.scale.x, 2);

    const UIDrawItem& s = *Find(items, "Spinner");
    EXPECT_NEAR(s.rotation, 90, 1e-3f);
    EXPECT_NEAR(s.scale.x, 4, 1e-5f);
    EXPECT_NEAR(s.screenRect.width, 400, 1e-3f) << "before the turn";
    EXPECT_NEAR(s.screenRect.x, 1080, 1e-3f);
    EXPECT_NEAR(s.pivot.x, 1280, 1e-3f);

    EXPECT_FLOAT_EQ(Find(items, "Faded")->color.a, 0.5f);
}

TEST(UiDrawList, ButtonsShowWhenTheyAreHeldOrSwitchedOff) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto play = SpawnButton("Play", canvas, {200, 100});
    auto locked = SpawnButton("Locked", canvas, {100, 100}, {300, 0});
    locked->interactable = false;
    // Returns the item by value, because the collected vector is a temporary that dies at the end
    // of the statement.
    auto look = [&](const std::string& name) { return *Find(CollectUIDrawList(rt), name); };
    EXPECT_FALSE(look("Play").pressed);
    EXPECT_EQ(look("Play").color, Color::white());
    EXPECT_TRUE(look("Locked").disabled);
    EXPECT_EQ(look("Locked").color, locked->colors.disabledColor);

    Finger f(rt);
    f.Down({640, 360});
    EXPECT_TRUE(look("Play").pressed);
    EXPECT_EQ(look("Play").color, play->colors.pressedColor);
    f.Up();
    EXPECT_FALSE(look("Play").pressed);
}

}  // namespace
