/*
 * Feeds raw pointer and key events into the input system and checks what the game sees in each
 * frame. Events are queued with the Push calls and take effect on the next Step, which settles one
 * phase per touch and the matching state of mouse button 0. The touch cases are tables of frames
 * compared as text through Summary, while the later tests cover other buttons, switched-off
 * multi-touch, the back key, bad indices and the screen size. A press and release queued together
 * must still be seen as two separate frames.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"

using namespace engine;
using Kind = RawPointerEvent::Kind;

namespace {

// Touch event for the tables. Kind, finger and position are set here, and the other fields keep
// their defaults.
RawPointerEvent T(Kind k, int finger, float x, float y) {
    RawPointerEvent e;
    e.kind = k;
    e.fingerId = finger;
    e.position = {x, y};
    return e;
}

// The same event marked as coming from the mouse. It uses finger id 0, the id under which an
// emulated touch shows up.
RawPointerEvent M(Kind k, float x, float y) {
    RawPointerEvent e = T(k, 0, x, y);
    e.fromMouse = true;
    return e;
}

const char* PhaseName(TouchPhase p) {
    // The order must match the numeric values of TouchPhase, which index this array directly with
    // no range check.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names[static_cast<int>(p)];
}

// "0 Moved (15,12) d(5,2); 1 Began (50,50) | mouse (15,12) held" — touches, then button 0.
std::string Summary(const InputSystem& in) {
    std::ostringstream s;
    // Touches are listed in the order the system keeps them. A delta is printed only when it is
    // not zero, so a row without "d(...)" also states that the finger did not move.
    for (size_t i = 0; i < in.touches().size(); ++i) {
        const Touch& t = in.touches()[i];
        s << (i ? "; " : "") << t.fingerId << ' ' << PhaseName(t.phase) << " (" << t.position.x
          << ',' << t.position.y << ')';
        if (t.deltaPosition != Vector2{})
            s << " d(" << t.deltaPosition.x << ',' << t.deltaPosition.y << ')';
    }
    if (in.touches().empty()) s << '-';
    s << " | mouse (" << in.mousePosition().x << ',' << in.mousePosition().y << ')';
    // Three independent flags: the first frame of a press shows "held down", later ones "held",
    // and the release frame only "up".
    if (in.GetMouseButton(0)) s << " held";
    if (in.GetMouseButtonDown(0)) s << " down";
    if (in.GetMouseButtonUp(0)) s << " up";
    return s.str();
}

// One simulated frame. An empty event list is a case of its own, because phases must still advance
// when nothing arrives.
struct FrameRow {
    std::vector<RawPointerEvent> events;  // pushed before the frame
    std::string expected;                 // Summary() during the frame
};

struct PhaseCase {
    const char* name;
    std::vector<FrameRow> frames;
};
void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchPhases : public testing::TestWithParam<PhaseCase> {};

// Pushes a row's events, steps once and compares. State carries over from row to row within a
// case, so the rows can't be reordered, and each case starts with a fresh runtime.
TEST_P(TouchPhases, RawEventsBecomeOneStatePerFrame) {
    Runtime rt;
    auto& in = rt.Subsystem<InputSystem>();
    int frame = 0;
    for (const FrameRow& row : GetParam().frames) {
        for (const auto& e : row.events) in.PushPointer(e);
        rt.Step();
        EXPECT_EQ(Summary(in), row.expected) << "frame " << frame;
        ++frame;
    }
}

// The tables fix these rules. Several moves in one frame merge: from 15 through 16 to 20 gives one
// delta of 5. An up that arrives with its own down waits a frame, so Began and Ended are both
// seen. A down that arrives with the up of the same finger waits as well. Button 0 follows the
// finger that started the press, and a second finger doesn't take it over when the first lifts. A
// cancel releases the button like an up. Mouse moves without a press make no touch.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchPhases,
    testing::Values(
        PhaseCase{"HeldFinger",
                  {{{T(Kind::Down, 0, 10, 10)}, "0 Began (10,10) | mouse (10,10) held down"},
                   {{}, "0 Stationary (10,10) | mouse (10,10) held"},
                   {{T(Kind::Move, 0, 15, 12)}, "0 Moved (15,12) d(5,2) | mouse (15,12) held"},
                   {{T(Kind::Move, 0, 16, 12), T(Kind::Move, 0, 20, 12)},
                    "0 Moved (20,12) d(5,0) | mouse (20,12) held"},
                   {{T(Kind::Up, 0, 20, 12)}, "0 Ended (20,12) | mouse (20,12) up"},
                   {{}, "- | mouse (20,12)"}}},
        PhaseCase{"TapBetweenTwoFramesIsStillSeenWhole",
                  {{{T(Kind::Down, 0, 5, 5), T(Kind::Up, 0, 5, 5)},
                    "0 Began (5,5) | mouse (5,5) held down"},
                   {{}, "0 Ended (5,5) | mouse (5,5) up"},
                   {{}, "- | mouse (5,5)"}}},
        PhaseCase{"Canceled",
                  {{{T(Kind::Down, 3, 1, 1)}, "3 Began (1,1) | mouse (1,1) held down"},
                   {{T(Kind::Cancel, 3, 1, 1)}, "3 Canceled (1,1) | mouse (1,1) up"},
                   {{}, "- | mouse (1,1)"}}},
        PhaseCase{"SecondFingerOutlivesTheFirstAndNeverDrivesTheMouse",
                  {{{T(Kind::Down, 0, 10, 10)}, "0 Began (10,10) | mouse (10,10) held down"},
                   {{T(Kind::Down, 1, 50, 50)},
                    "0 Stationary (10,10); 1 Began (50,50) | mouse (10,10) held"},
                   {{T(Kind::Up, 0, 10, 10), T(Kind::Move, 1, 55, 50)},
                    "0 Ended (10,10); 1 Moved (55,50) d(5,0) | mouse (10,10) up"},
                   {{}, "1 Stationary (55,50) | mouse (10,10)"}}},
        PhaseCase{
            "SameFingerLandingInItsEndedFrameStartsAgainNextFrame",
            {{{T(Kind::Down, 0, 1, 1)}, "0 Began (1,1) | mouse (1,1) held down"},
             {{T(Kind::Up, 0, 1, 1), T(Kind::Down, 0, 2, 2)}, "0 Ended (1,1) | mouse (1,1) up"},
             {{}, "0 Began (2,2) | mouse (2,2) held down"}}},
        PhaseCase{"MouseEmulatesTouchZero",
                  {{{M(Kind::Move, 30, 40)}, "- | mouse (30,40)"},
                   {{M(Kind::Down, 100, 200)}, "0 Began (100,200) | mouse (100,200) held down"},
                   {{M(Kind::Move, 110, 200)}, "0 Moved (110,200) d(10,0) | mouse (110,200) held"},
                   {{}, "0 Stationary (110,200) | mouse (110,200) held"},
                   {{M(Kind::Up, 110, 200)}, "0 Ended (110,200) | mouse (110,200) up"},
                   {{}, "- | mouse (110,200)"}}},
        PhaseCase{
            "MouseClickBetweenTwoFrames",
            {{{M(Kind::Down, 7, 8), M(Kind::Up, 7, 8)}, "0 Began (7,8) | mouse (7,8) held down"},
             {{}, "0 Ended (7,8) | mouse (7,8) up"}}}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return info.param.name; });

TEST(Input, OnlyTheLeftButtonStandsInForAFinger) {
    Runtime rt;
    auto& in = rt.Subsystem<InputSystem>();
    // The last argument is the button index. Button 1 reports its own state but must create no
    // touch and leave button 0 alone.
    in.PushMouse(Kind::Down, {5, 5}, 1);
    rt.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // An index outside the known buttons must simply read as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));  // a button the game never has
}

TEST(Input, MultiTouchOffHidesLaterFingersAndStaysOffAcrossScenes) {
    Runtime rt;
    rt.RegisterScene("AssemblingScene", [](Scene&) {});
    rt.RegisterScene("Fueling", [](Scene&) {});
    rt.LoadSceneImmediate("AssemblingScene");
    // Set before the scene change on purpose: the switch belongs to the input system and not to a
    // scene, so the load must not reset it.
    Input::SetMultiTouchEnabled(false);
    SceneManager::LoadScene("Fueling");
    rt.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Fueling");
    EXPECT_FALSE(Input::multiTouchEnabled());

    auto& in = rt.Subsystem<InputSystem>();
    in.PushTouch(Kind::Down, 0, {10, 10});
    in.PushTouch(Kind::Down, 1, {50, 50});
    rt.Step();
    EXPECT_EQ(Summary(in), "0 Began (10,10) | mouse (10,10) held down");
    // Finger 0 lifts while the hidden finger 1 is still down and moving. Finger 1 must not be
    // promoted in its place, neither in this frame nor in the next.
    in.PushTouch(Kind::Up, 0, {10, 10});
    in.PushTouch(Kind::Move, 1, {60, 50});
    rt.Step();
    EXPECT_EQ(Summary(in), "0 Ended (10,10) | mouse (10,10) up");
    rt.Step();
    EXPECT_EQ(Input::touchCount(), 0) << "the hidden finger stays hidden for its whole press";
    // Finger 1 was never lifted, yet a fresh press is accepted, because only visible touches count
    // against the limit. Its id of 2 shows that the mouse follows the first visible finger and not
    // id 0.
    in.PushTouch(Kind::Down, 2, {70, 70});
    rt.Step();
    EXPECT_EQ(Summary(in), "2 Began (70,70) | mouse (70,70) held down");
}

TEST(Input, FingerLandingAsTheOnlyOneLiftsIsSeenNextFrameWithMultiTouchOff) {
    Runtime rt;
    auto& in = rt.Subsystem<InputSystem>();
    in.multiTouchEnabled = false;
    in.PushTouch(Kind::Down, 0, {1, 1});
    rt.Step();
    // Finger 0 still fills the single slot in this frame, because its Ended phase has to be shown.
    // Finger 1 therefore waits for the next frame instead of being hidden for its whole press.
    in.PushTouch(Kind::Up, 0, {1, 1});
    in.PushTouch(Kind::Down, 1, {9, 9});
    rt.Step();
    EXPECT_EQ(Summary(in), "0 Ended (1,1) | mouse (1,1) up");
    rt.Step();
    EXPECT_EQ(Summary(in), "1 Began (9,9) | mouse (9,9) held down");
}

struct KeyRow {
    // Pushed in order before the frame; an empty list means no key event arrived.
    std::vector<bool> pushes;  // true: down, false: up
    bool held, down, up;
};

TEST(Input, BackKeyIsDownAndUpForExactlyOneFrame) {
    // Rows run as one continuous sequence. In the sixth the key goes down and up before the frame:
    // that frame reports held and down, and the up is put off to the seventh.
    const std::vector<KeyRow> frames = {
        {{true}, true, true, false},        {{}, true, false, false},
        {{true}, true, false, false},  // key repeat changes nothing
        {{false}, false, false, true},      {{}, false, false, false},
        {{true, false}, true, true, false},  // pressed and let go between two frames
        {{}, false, false, true},           {{}, false, false, false},
    };
    Runtime rt;
    auto& in = rt.Subsystem<InputSystem>();
    for (size_t i = 0; i < frames.size(); ++i) {
        for (bool down : frames[i].pushes) in.PushKey(KeyCode::Escape, down);
        rt.Step();
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), frames[i].held) << "frame " << i;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), frames[i].down) << "frame " << i;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), frames[i].up) << "frame " << i;
        // The Escape events must not leak into the state of another key.
        EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    }
}

TEST(Input, TouchOutOfRangeLogsAndGivesADefaultTouch) {
    Runtime rt;
    LogCapture log;
    rt.Step();
    // No finger is down, so index 2 is past the end. The call must log and return a default touch
    // instead of reading outside the list.
    Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2{});
    EXPECT_TRUE(log.Contains("GetTouch(2) is out of range"));
}

TEST(Input, ScreenSizeIsSettableAndRefusesNonsense) {
    Runtime rt;
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    auto& in = rt.Subsystem<InputSystem>();
    in.SetScreenSize(1024, 768);
    // Capturing starts after the valid change, so the single line counted below belongs to the
    // refused one.
    LogCapture log;
    // One bad dimension refuses the whole call: the height of 100 is not taken over either, and
    // 1024x768 stays.
    in.SetScreenSize(0, 100);
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_EQ(Screen::height(), 768);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
