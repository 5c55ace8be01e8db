/*
 * Checks how raw mouse and touch events turn into press, click and drag callbacks on scene
 * objects. Each test builds a Runtime, a main camera and boxes whose recorders share one Journal,
 * pushes raw events at screen points and steps a frame so they are dispatched. The journal is then
 * compared whole, so the order of the messages counts as much as their presence. The camera has to
 * be spawned before ScreenOf is called, because that looks up the main camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input.h"
#include "engine/log.h"
#include "tests/engine/input/press_world.h"

using namespace engine;
using namespace inputtest;
using Kind = RawPointerEvent::Kind;

namespace {

struct PressCase {
    const char* name;
    std::vector<Vector2> path;  // world points: press at the first, release at the last
    Journal expected;
};
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class ScenePresses : public testing::TestWithParam<PressCase> {};

TEST_P(ScenePresses, GoToTheObjectThatGotTheDown) {
    Runtime rt;
    SpawnMainCamera();
    Journal j;
    SpawnBox("Crate", 0, 0, j);
    auto& in = rt.Subsystem<InputSystem>();
    const auto& path = GetParam().path;
    for (size_t i = 0; i < path.size(); ++i) {
        Vector2 screen = ScreenOf(path[i].x, path[i].y);
        // A path needs at least two points: a single one would send a Down with no Up and leave
        // the object pressed.
        Kind kind = i == 0 ? Kind::Down : (i + 1 == path.size() ? Kind::Up : Kind::Move);
        in.PushMouse(kind, screen);
        // One frame per event, so that Down, Move and Up are not handled together.
        rt.Step();
    }
    EXPECT_EQ(j, GetParam().expected);
    EXPECT_FALSE(rt.Subsystem<PointerEvents>().pressed());
}

// At 72 pixels per unit, the 0.05 wiggle is 3.6 pixels and still ends in a Click, though MouseDrag
// is sent. Moving 2 units is 144 pixels, so BeginDrag and Drag come too, and the release off the
// crate gives no Click.
INSTANTIATE_TEST_SUITE_P(
    PointerEvents, ScenePresses,
    testing::Values(PressCase{"Tap",
                              {{0, 0}, {0, 0}},
                              {"Crate.PointerDown", "Crate.MouseDown", "Crate.PointerUp",
                               "Crate.MouseUp", "Crate.Click"}},
                    // One world unit is 72 pixels here: far beyond the drag threshold.
                    PressCase{
                        "DraggedOffAndReleasedElsewhere",
                        {{0, 0}, {2, 0}, {3, 0}},
                        {"Crate.PointerDown", "Crate.MouseDown", "Crate.BeginDrag", "Crate.Drag",
                         "Crate.MouseDrag", "Crate.PointerUp", "Crate.MouseUp", "Crate.EndDrag"}},
                    PressCase{"WiggleWithinTheThresholdStillClicks",
                              {{0, 0}, {0.05f, 0}, {0.05f, 0}},
                              {"Crate.PointerDown", "Crate.MouseDown", "Crate.MouseDrag",
                               "Crate.PointerUp", "Crate.MouseUp", "Crate.Click"}},
                    PressCase{"PressOnGroundThenSlideOntoTheCrate", {{3, 3}, {0, 0}, {0, 0}}, {}}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST(PointerEvents, TopmostEnabledComponentsOfTheTopmostActiveObjectHearIt) {
    Runtime rt;
    SpawnMainCamera();
    Journal j;
    SpawnBox("Far", 0, 0, j);
    auto near = SpawnBox("Near", 0, 0, j);
    near->transform()->SetPosition({0, 0, -1});  // nearer the camera
    // This recorder writes to the same journal, so a call to it despite being disabled would show
    // up as a second "Near" line.
    auto muted = near->gameObject()->AddComponent<PressRecorder>();
    muted->journal = &j;
    muted->SetEnabled(false);
    // At z -2 this box is the closest to the camera at z -10, so only its inactive state keeps it
    // from taking the press.
    auto hidden = SpawnBox("Hidden", 0, 0, j);
    hidden->transform()->SetPosition({0, 0, -2});
    hidden->gameObject()->SetActive(false);

    auto& in = rt.Subsystem<InputSystem>();
    in.PushMouse(Kind::Down, ScreenOf(0, 0));
    rt.Step();
    EXPECT_EQ(j, (Journal{"Near.PointerDown", "Near.MouseDown"}));
    EXPECT_EQ(rt.Subsystem<PointerEvents>().pressed(), near->gameObject());
}

TEST(PointerEvents, ATouchPressesLikeTheMouseAndAThrowingHandlerSparesItsNeighbour) {
    Runtime rt;
    SpawnMainCamera();
    Journal j;
    auto first = SpawnBox("Pump", 1, 1, j);
    // The recorder notes PointerDown before it calls onDown, so the throwing handler still leaves
    // its line in the journal.
    first->onDown = [] { throw std::runtime_error("pump jammed"); };
    auto second = first->gameObject()->AddComponent<PressRecorder>();
    second->journal = &j;
    LogCapture log;
    rt.Subsystem<InputSystem>().PushTouch(Kind::Down, 0, ScreenOf(1, 1));
    rt.Step();
    // Both recorders get PointerDown before either gets MouseDown, and the one that threw still
    // receives its MouseDown.
    EXPECT_EQ(
        j, (Journal{"Pump.PointerDown", "Pump.PointerDown", "Pump.MouseDown", "Pump.MouseDown"}));
    EXPECT_TRUE(log.Contains("pump jammed"));
}

TEST(PointerEvents, ReleaseAfterThePressedObjectIsDestroyedIsQuiet) {
    Runtime rt;
    SpawnMainCamera();
    Journal j;
    auto box = SpawnBox("Stone", 0, 0, j);
    auto& in = rt.Subsystem<InputSystem>();
    in.PushMouse(Kind::Down, ScreenOf(0, 0));
    rt.Step();
    Destroy(box->gameObject());
    rt.Step();
    // Capturing starts only now, so the check covers just the frame that handles the release.
    LogCapture log;
    in.PushMouse(Kind::Up, ScreenOf(0, 0));
    rt.Step();
    EXPECT_EQ(j, (Journal{"Stone.PointerDown", "Stone.MouseDown"}));
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

}  // namespace
