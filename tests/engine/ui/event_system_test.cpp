/*
 * Drives the event system with simulated mouse and touch input and checks who hears a press, what
 * counts as a click and which object ends up selected. The tests build a canvas, and in two cases
 * a camera with a scene collider, then move a Finger through down, move and up. Results come back
 * through listener counters, a Journal of event names or EventSystem::current(), which is read
 * only after a canvas has been spawned. Several tests change the scene or the event system in the
 * middle of a press, so the order of steps is part of what they check.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/log.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using namespace uitest;

namespace {

const Vector2 kCentre{640, 360};
const Vector2 kAside{100, 100};  // empty screen

struct ClickCase {
    const char* name;
    bool interactable;
    bool touch;
    std::vector<Vector2> path;  // press at the first point, release at the last
    int clicks;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClickCase. Without it, failures would print the raw bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClicks, ThroughTheInputPath) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto button = SpawnButton("Play", canvas, {200, 100});
    button->interactable = GetParam().interactable;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Finger f(rt, GetParam().touch);
    const auto& path = GetParam().path;
    f.Down(path.front());
    // Moves through the inner points only. A two-point path skips the loop, and writing i + 1 <
    // size() avoids the unsigned wrap that size() - 1 would give on an empty path.
    for (size_t i = 1; i + 1 < path.size(); ++i) f.Move(path[i]);
    f.Up(path.back());
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_FALSE(EventSystem::current()->pressing());
}

// The button covers x 540 to 740 and y 310 to 410, so (640, 500) is off it and (650, 360) is on it
// again. Both ends of the path must be on the button for a click; what lies between does not
// matter. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ui, ButtonClicks,
    testing::Values(
        ClickCase{"Tap", true, false, {kCentre, kCentre}, 1},
        ClickCase{"TapWithAFinger", true, true, {kCentre, kCentre}, 1},
        ClickCase{"NotInteractable", false, false, {kCentre, kCentre}, 0},
        ClickCase{"SlidOffBeforeRelease", true, false, {kCentre, {640, 500}, {640, 500}}, 0},
        ClickCase{"SlidOffAndBack", true, false, {kCentre, {640, 500}, {650, 360}}, 1},
        ClickCase{"PressedBesideThenSlidOn", true, false, {kAside, kCentre, kCentre}, 0}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST(UiEventTrigger, HoldToDriveHearsDownThenUpOnRelease) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto right = SpawnPanel("Right", canvas, {120, 120}, {500, -250});
    auto trigger = right->AddComponent<EventTrigger>();
    bool driving = false;
    int downs = 0, ups = 0;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) {
        driving = true;
        ++downs;
    });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) {
        driving = false;
        ++ups;
    });
    Finger f(rt, true);
    // The panel's centre is (1140, 110). Its right edge is at 1200, so the later slip of 30 pixels
    // to 1170 stays on it, and the counts show that moving sends no second down or up.
    Vector2 at = *ScreenCenterOfUI(*right);
    f.Down(at);
    EXPECT_TRUE(driving);
    rt.Step(30);  // held for half a second, then the thumb slips a little
    f.Move(at + Vector2{30, 0});
    EXPECT_TRUE(driving);
    f.Up();
    EXPECT_FALSE(driving);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST(UiEventTrigger, ItsListenersMayThrowAndTheFrameGoesOn) {
    Runtime rt;
    LogCapture log;
    auto canvas = SpawnCanvas();
    auto trigger = SpawnPanel("Left", canvas, {200, 200})->AddComponent<EventTrigger>();
    bool second = false;
    // Registered first on purpose: the second listener can only run if the exception is caught for
    // each listener and not around the whole list. The message has to reach the log as well.
    trigger->AddListener(EventTriggerType::PointerDown,
                         [](PointerEventData&) { throw std::runtime_error("wheel fell off"); });
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { second = true; });
    Finger(rt).Tap(kCentre);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains("wheel fell off"));
}

TEST(UiEventSystem, TheSelectedObjectFollowsPresses) {
    Runtime rt;
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transformRef().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto crate = GameObject::Create("Crate");  // a scene object at the world origin: (640, 360)
    crate->AddComponent<BoxCollider2D>();

    auto canvas = SpawnCanvas();
    auto first = SpawnButton("Item1", canvas, {100, 100}, {-300, -250});
    auto second = SpawnButton("Item2", canvas, {100, 100}, {-150, -250});
    auto locked = SpawnButton("Item3", canvas, {100, 100}, {0, -250});
    locked->interactable = false;
    // Sits over the centre of Item1, at (340, 110), so presses aimed there land on the label and
    // select the button found among its parents.
    auto label = SpawnPanel("Label", first->gameObject(), {40, 40});  // no selectable of its own
    SpawnPanel("Banner", canvas, {200, 60}, {0, 300});

    EventSystem& es = *EventSystem::current();
    Finger f(rt);
    auto press = [&](Vector2 p) {
        f.Tap(p);
        return es.currentSelectedGameObject();
    };
    EXPECT_EQ(press(*ScreenCenterOfUI(*first->gameObject())), first->gameObject());
    EXPECT_EQ(press(*ScreenCenterOfUI(*second->gameObject())), second->gameObject());
    EXPECT_EQ(press(*ScreenCenterOfUI(*label)), first->gameObject()) << "found up the chain";
    EXPECT_EQ(press(*ScreenCenterOfUI(*locked->gameObject())), nullptr);
    // Selects Item1 again so that the null expected next comes from the press on the banner and is
    // not left over from the locked button. The same is done before the press on the crate.
    press(*ScreenCenterOfUI(*first->gameObject()));
    EXPECT_EQ(press({640, 660}), nullptr) << "a press on a panel that is not selectable";
    press(*ScreenCenterOfUI(*first->gameObject()));
    EXPECT_EQ(press(kCentre), nullptr) << "a press on a scene object";

    press(*ScreenCenterOfUI(*second->gameObject()));
    second->gameObject()->SetActive(false);
    EXPECT_EQ(es.currentSelectedGameObject(), second->gameObject()) << "hidden, still selected";
    // Hiding keeps the selection but destroying ends it. The frame stepped here lets the
    // destruction take effect before the selection is read.
    Destroy(second->gameObject());
    rt.Step();
    EXPECT_EQ(es.currentSelectedGameObject(), nullptr);
    es.SetSelectedGameObject(first->gameObject());
    EXPECT_EQ(es.currentSelectedGameObject(), first->gameObject());
}

// Samples IsPointerOverGameObject inside the handler, so the answer is the one a scene object gets
// while its press is being delivered.
class SceneProbe : public Component {
  public:
    int downs = 0;
    bool overUi = false;
    void OnPointerDown(PointerEventData&) override {
        ++downs;
        overUi = EventSystem::current()->IsPointerOverGameObject();
    }
};

TEST(UiEventSystem, ScenePressesUnderAPanelStillReachTheSceneObject) {
    Runtime rt;
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transformRef().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto soap = GameObject::Create("Soap");
    soap->AddComponent<BoxCollider2D>();
    auto probe = soap->AddComponent<SceneProbe>();
    auto canvas = SpawnCanvas();
    // Covers the whole screen but has no receiver. It still counts as UI under the pointer, yet
    // the press passes on to the collider behind it.
    SpawnPanel("Veil", canvas, {1280, 720}, {}, 0);

    Finger(rt).Tap(kCentre);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_TRUE(probe->overUi);
}

TEST(UiEventSystem, ComponentsOptInAndTheFirstReceiverUpTheChainHearsIt) {
    Runtime rt;
    Journal j;
    auto canvas = SpawnCanvas();
    auto card = SpawnPanel("Card", canvas, {300, 300});
    Record(card, j);
    SpawnPanel("Picture", card, {100, 100});  // what the finger lands on: no receiver
    Finger f(rt);
    f.Tap(kCentre);
    f.Down(kCentre);
    // Four moves of 40 take the pointer from y 360 to 520, past the card's top edge at 510. Card
    // still gets the Up because it took the press, but no Click because the release is elsewhere.
    f.Slide({0, 40}, 4);  // no drag receiver: no drag, and the press goes on
    f.Up();
    EXPECT_EQ(j, (Journal{"Card.Down", "Card.Up", "Card.Click", "Card.Down", "Card.Up"}))
        << "released off the card";
}

TEST(UiEventSystem, AnObjectGoneMidPressHearsNoMore) {
    Runtime rt;
    Journal j;
    auto canvas = SpawnCanvas();
    auto a = SpawnPanel("A", canvas, {200, 200});
    // Kept as a handle that tests false once the component is destroyed, which is how the check
    // after the tap knows that A is really gone.
    auto recorder = Record(a, j);
    a->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerDown,
                                                 [a](PointerEventData&) { Destroy(a); });
    auto b = SpawnPanel("B", canvas, {200, 200}, {300, 0});
    Record(b, j);
    // B is only switched off, not destroyed, and the outcome must be the same: its Down is
    // journaled, then neither Up nor Click. It spans x 840 to 1040, clear of A.
    b->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerDown,
                                                 [b](PointerEventData&) { b->SetActive(false); });
    Finger f(rt);
    f.Tap(kCentre);
    EXPECT_FALSE(recorder);
    f.Tap(*ScreenCenterOfUI(*b));
    EXPECT_EQ(j, (Journal{"A.Down", "B.Down"}));
}

TEST(UiEventSystem, SwitchedOffItLetsGoAndIgnoresPresses) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto button = SpawnButton("Accept", canvas, {200, 100});
    int clicks = 0;
    bool held = false;
    button->onClick.AddListener([&] { ++clicks; });
    auto trigger = button->gameObject()->AddComponent<EventTrigger>();
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { held = true; });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { held = false; });
    EventSystem& es = *EventSystem::current();
    Finger f(rt);
    f.Down(kCentre);
    EXPECT_TRUE(held);
    EXPECT_EQ(es.currentSelectedGameObject(), button->gameObject());
    // Disabling in mid-press sends the PointerUp at once, with no frame stepped, so a held control
    // cannot stay stuck. It also clears the selection.
    es.SetEnabled(false);
    EXPECT_FALSE(held);
    EXPECT_EQ(es.currentSelectedGameObject(), nullptr);
    // The press was already let go, so this release must not turn into a click, and the tap after
    // it is ignored altogether.
    f.Up();
    f.Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(es.IsPointerOverGameObject()) << "raycasts still answer";
    es.SetEnabled(true);
    // The count goes to exactly 1: nothing from the time it was disabled is replayed.
    f.Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
