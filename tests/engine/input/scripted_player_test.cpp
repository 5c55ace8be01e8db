/*
 * Checks the script language and the player that acts it out against a running scene. ParseScript
 * turns text into ScriptSteps or a ScriptError naming the line; RunScript plays such text through
 * a ScriptedPlayer, which feeds input and advances the Runtime frame by frame. Small components
 * placed in the scene record what game code sees meanwhile: messages, held time, touches and
 * update counts. The player keeps its press state and last error between calls, so a finger left
 * down by one script is still down for the next.
 */
#include "engine/scripted_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "tests/engine/input/press_world.h"

using namespace engine;
using namespace inputtest;

namespace {

// One line per step: "hold Right world (1, 2) 3s" style, for comparing parses.
std::string Show(const ScriptStep& s) {
    // Indexed by the numeric value of the step's op, so the order of these words must match the
    // order of the enum; a new op in the middle shifts every later name.
    static const char* ops[] = {"wait", "tap", "press",      "release", "hold",
                                "drag", "key", "screenshot", "waitfor", "waitscene"};
    std::string out = std::to_string(s.line) + " " + ops[static_cast<int>(s.op)];
    if (!s.text.empty()) out += " [" + s.text + "]";
    for (const auto& t : s.targets) out += " " + t.Describe();
    // Milliseconds keep fractions visible in whole numbers: 0.75 becomes "750ms". A step without a
    // duration prints nothing here.
    if (s.seconds > 0) out += " " + std::to_string(static_cast<int>(s.seconds * 1000)) + "ms";
    return out;
}

TEST(Script, GoodLinesParse) {
    const char* text =
        "# Fueling run\n"
        "wait 1.5\n"
        "\n"
        "tap ContainerButton   # the big one\n"
        "press Right\n"
        "release\n"
        "hold Right 3\n"
        "drag PetrolPipe -2.5,1 0.75\n"
        "drag \"Thread Dispatcher\" 0,0 1\n"
        "key back\n"
        "screenshot out/fuel.png\n"
        "waitfor DrillButton\n"
        "waitscene Fueling 20\n";
    std::vector<ScriptStep> steps;
    ScriptError e = ParseScript(text, steps);
    ASSERT_TRUE(e.ok()) << e.Text();
    std::vector<std::string> shown;
    for (const auto& s : steps) shown.push_back(Show(s));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "2 wait 1500ms", "4 tap ContainerButton", "5 press Right", "6 release",
                         "7 hold Right 3000ms", "8 drag PetrolPipe world (-2.5, 1) 750ms",
                         "9 drag Thread Dispatcher world (0, 0) 1000ms", "10 key [back]",
                         "11 screenshot [out/fuel.png]", "12 waitfor [DrillButton] 10000ms",
                         "13 waitscene [Fueling] 20000ms"}));
    // Index 7 is the key step, since the list counts steps and not script lines; "back" maps to
    // the Escape key.
    EXPECT_EQ(steps[7].key, KeyCode::Escape);
}

// One faulty script and the full error text it must produce, compared exactly, so rewording a
// message means changing it here too.
struct BadLine {
    const char* text;
    const char* error;
};
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.error;
}

class ScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheirLine) {
    std::vector<ScriptStep> steps;
    EXPECT_EQ(ParseScript(GetParam().text, steps).Text(), GetParam().error);
}

// The faults sit on different lines on purpose: the unfinished hold follows a comment and the bad
// point follows a blank line, which proves that skipped lines are counted. "1,x" is refused as a
// point because of its comma and not looked up as a name, and "release now" fails because of the
// extra word.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptErrors,
    testing::Values(
        BadLine{"wait 1\njump Right\n", "line 2: unknown command \"jump\""},
        BadLine{"# hold needs seconds\nhold Right\n", "line 2: expected hold TARGET SECONDS"},
        BadLine{"wait soon", "line 1: \"soon\" is not a number of seconds"},
        BadLine{"wait -1", "line 1: \"-1\" is not a number of seconds"},
        BadLine{"tap\n", "line 1: expected tap TARGET"},
        BadLine{"wait 1\n\ndrag 1,x Right 1", "line 3: \"1,x\" is not a world point x,y"},
        BadLine{"key home", "line 1: unknown key \"home\""},
        BadLine{"tap \"Left", "line 1: a quoted name is not closed"},
        BadLine{"release now", "line 1: expected release"}));

class ScriptedPlay : public testing::Test {
  protected:
    // The runtime is declared before the player because the player is constructed from it, and
    // members are built in the order of declaration. SetUp runs after both, when the camera can be
    // created.
    Runtime rt;
    Journal j;
    ScriptedPlayer player{rt};
    void SetUp() override { SpawnMainCamera(); }
};

TEST_F(ScriptedPlay, AMissingObjectFailsItsLineWithoutPlayingTheRest) {
    SpawnBox("Right", 0, 0, j);
    LogCapture log;
    ScriptError e = RunScript("tap Right\ntap Left\ntap Right\n", player);
    EXPECT_EQ(e.Text(), "line 2: no active object named \"Left\"");
    // A single click means the first line was played and the third was not.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Right.Click"), 1);
    EXPECT_FALSE(player.pressed());
}

TEST_F(ScriptedPlay, AnEndlessPressAndAnOffScreenTargetAreReported) {
    SpawnBox("Right", 0, 0, j);
    SpawnBox("FarAway", 40, 0, j);
    LogCapture log;
    // This error carries no line number, since it concerns the end of the script and not one of
    // its steps.
    EXPECT_EQ(RunScript("press Right\n", player).Text(),
              "the script ends while still pressing; add a release");
    // The failed script leaves the finger down, so it must be lifted before the next script can
    // start a press.
    ASSERT_TRUE(player.Release());
    // The camera shows 72 pixels per unit, so x = 40 lands at 640 + 40 * 72 = 3520, well past the
    // 1280 pixel width.
    EXPECT_EQ(RunScript("tap FarAway", player).Text(),
              "line 1: FarAway is off the screen, at (3520, 360)");
}

TEST_F(ScriptedPlay, WaitUntilCountsGameTimeAndSaysWhatItWaitedFor) {
    LogCapture log;
    float start = Time::time();
    EXPECT_FALSE(player.WaitUntil([] { return false; }, 2, "the lift to rise"));
    EXPECT_NEAR(Time::time() - start, 2.f, 1e-3f);
    EXPECT_EQ(player.lastError(), "timed out after 2 s waiting for the lift to rise");
    EXPECT_TRUE(log.Contains("timed out after 2 s waiting for the lift to rise"));
    int frames = 0;
    // The condition is false for counts 1 to 3 and true at 4; the final count of 4 shows that it
    // is not asked again once it has held.
    EXPECT_TRUE(player.WaitUntil([&] { return ++frames > 3; }, 2, "three frames"));
    EXPECT_EQ(frames, 4);
}

// Counts the game time the left button (or touch 0) is held.
class HoldMeter : public Component {
  public:
    float held = 0;
    int backReleases = 0;
    void Update() override {
        // Adds up whole frames during which the button reads as down. The touch round relies on
        // touch 0 being reported as mouse button 0 as well.
        if (Input::GetMouseButton(0)) held += Time::deltaTime();
        if (Input::GetKeyUp(KeyCode::Escape)) ++backReleases;
    }
};

// Plays the same script by mouse and by touch. The wait after the hold would add to the held time
// if the press were not lifted. Only held is reset per round, so one back release in each round
// adds up to 2.
TEST_F(ScriptedPlay, HoldLastsItsSecondsOfGameTimeAndKeyBackIsOneRelease) {
    SpawnBox("Right", 0, 0, j);
    auto meter = GameObject::Create("Meter")->AddComponent<HoldMeter>();
    for (bool touch : {false, true}) {
        player.useTouch = touch;
        meter->held = 0;
        ScriptError e = RunScript("hold Right 1.5\nwait 0.5\nkey back\n", player);
        ASSERT_TRUE(e.ok()) << e.Text();
        EXPECT_NEAR(meter->held, 1.5f, 1e-3f) << (touch ? "touch" : "mouse");
    }
    EXPECT_EQ(meter->backReleases, 2);
}

// The callback's return value tells whether the picture was written, and false turns into an error
// on that line. A run without a callback reports that it cannot take pictures instead of skipping
// the step.
TEST_F(ScriptedPlay, ScreenshotsGoThroughTheCallback) {
    std::vector<std::string> taken;
    ScriptCallbacks cb;
    cb.screenshot = [&](const std::string& path) {
        taken.push_back(path);
        return path != "bad.png";
    };
    EXPECT_TRUE(RunScript("screenshot a.png\nwait 0.1\nscreenshot b.png", player, cb).ok());
    EXPECT_EQ(taken, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(RunScript("screenshot bad.png", player, cb).Text(),
              "line 1: screenshot bad.png could not be written");
    EXPECT_EQ(RunScript("screenshot x.png", player).Text(),
              "line 1: screenshot x.png: this run cannot take pictures");
}

// Follows the finger while pressed, the way the game's drag handlers do.
class FollowFinger : public Component {
  public:
    void OnMouseDrag() override {
        // The depth that comes back from the camera is dropped and z is set to 0, which keeps the
        // object in the plane where the boxes lie.
        Vector3 p = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
        transform()->SetPosition({p.x, p.y, 0});
    }
};

// The nozzle moves only through its own MouseDrag handler, so reaching (3, 1) shows that the moves
// kept going to it even over the inlet. Both objects must hear exactly one TriggerEnter, although
// they stay overlapped after the first contact.
TEST_F(ScriptedPlay, DraggingOneObjectOntoAnotherFiresTheirTrigger) {
    auto nozzle = SpawnBox("Nozzle", -4, 0, j, /*trigger=*/true);
    nozzle->gameObject()->AddComponent<FollowFinger>();
    SpawnBox("Inlet", 3, 1, j);
    ScriptError e = RunScript("drag Nozzle Inlet 0.5\nwait 0.1\n", player);
    ASSERT_TRUE(e.ok()) << e.Text();
    EXPECT_NEAR(nozzle->transform()->position().x, 3, 1e-3f);
    EXPECT_NEAR(nozzle->transform()->position().y, 1, 1e-3f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Inlet.TriggerEnter Nozzle"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Nozzle.TriggerEnter Inlet"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Inlet.PointerDown"), 0)
        << "presses belong to the nozzle";
}

// Writes down each frame's touches as "id:phase" (phases Began 0 ... Canceled 4).
class TouchWatcher : public Component {
  public:
    std::vector<std::string> frames;
    void Update() override {
        std::string seen;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            seen += (seen.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" +
                    std::to_string(static_cast<int>(t.phase));
        }
        // Frames without touches are left out, so the list holds only the frames in which a finger
        // was reported, including the one where it lifts.
        if (!seen.empty()) frames.push_back(seen);
    }
};

TEST_F(ScriptedPlay, ASecondFingerIsATouchOfItsOwnAndPressesOnlyWhenItLandsAlone) {
    SpawnBox("Right", 0, 0, j);
    SpawnBox("Left", -3, 0, j);
    auto watcher = GameObject::Create("Watcher")->AddComponent<TouchWatcher>();
    player.useTouch = true;
    ASSERT_TRUE(player.Press(ScriptTarget::Named("Right")));
    ASSERT_TRUE(player.PressSecond(ScriptTarget::Named("Left")));
    EXPECT_TRUE(player.secondPressed());
    ASSERT_TRUE(player.MoveSecondTo(ScriptTarget::Named("Right")));
    ASSERT_TRUE(player.Release());
    ASSERT_TRUE(player.ReleaseSecond());
    // One entry per player call, as each takes one frame: press, second press, second move, first
    // release, second release. In "0:3 1:2" finger 0 is lifting while finger 1 rests, and "1:3" is
    // the second finger lifting alone.
    EXPECT_EQ(watcher->frames,
              (std::vector<std::string>{"0:0", "0:2 1:0", "0:2 1:1", "0:3 1:2", "1:3"}));
    EXPECT_EQ(j, (Journal{"Right.PointerDown", "Right.MouseDown", "Right.PointerUp",
                          "Right.MouseUp", "Right.Click"}))
        << "the second finger, down while the first was, pressed nothing";

    j.clear();
    ASSERT_TRUE(player.PressSecond(ScriptTarget::Named("Left")));
    ASSERT_TRUE(player.ReleaseSecond());
    EXPECT_EQ(std::count(j.begin(), j.end(), "Left.Click"), 1) << "alone it presses";
    LogCapture log;
    // Lifting a finger that is already up is refused and sets lastError.
    EXPECT_FALSE(player.ReleaseSecond());
    EXPECT_EQ(player.lastError(), "second finger lifted while it is up");
}

TEST_F(ScriptedPlay, ACancelledTouchEndsThePressWhereTheFingerIs) {
    SpawnBox("Right", 0, 0, j);
    auto watcher = GameObject::Create("Watcher")->AddComponent<TouchWatcher>();
    player.useTouch = true;
    ASSERT_TRUE(player.Press(ScriptTarget::Named("Right")));
    // x = 1280 lies (1280 - 640) / 72, or about 8.9 units, right of the centre, far off the box
    // that was pressed. The cancel there still sends PointerUp but no Click.
    ASSERT_TRUE(player.MoveTo(ScriptTarget::Screen(1280, 360)));
    ASSERT_TRUE(player.Cancel());
    EXPECT_FALSE(player.pressed());
    EXPECT_EQ(watcher->frames.back(), "0:4");
    EXPECT_EQ(std::count(j.begin(), j.end(), "Right.PointerUp"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Right.Click"), 0) << "it ended off the box";
}

// Counts the frames whose Update ran.
class UpdateCounter : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

// A hook that stops the run at the start of frame `at`, as the game's command does once its
// expected scene shows.
void StopAtFrame(Runtime& rt, int at) {
    // The hook outlives this call, so at is captured by value, while rt is held by reference and
    // must stay alive as long as hooks run. The test is >= and not ==, so the request is repeated
    // if frames go on.
    rt.AddInputHook([&rt, at] {
        if (Time::frameCount() >= at) rt.RequestStop();
    });
}

TEST_F(ScriptedPlay, AStopEndsTheStepOrWaitInProgressAndEveryLaterOneAtOnce) {
    struct Case {
        const char* name;
        std::function<bool(ScriptedPlayer&)> step;
        const char* error;
    };
    // Each error names what was interrupted. A drag is cut during its move, so its message names
    // the destination and not the object being dragged.
    const Case cases[] = {
        {"wait", [](ScriptedPlayer& p) { return p.Wait(1); },
         "the run stopped during a wait of 1 s"},
        {"hold", [](ScriptedPlayer& p) { return p.Hold(ScriptTarget::Named("Right"), 1); },
         "the run stopped during a hold on Right"},
        {"drag",
         [](ScriptedPlayer& p) {
             return p.Drag(ScriptTarget::Named("Right"), ScriptTarget::World(2, 1), 1);
         },
         "the run stopped during a move to world (2, 1)"},
        {"wait until",
         [](ScriptedPlayer& p) { return p.WaitUntil([] { return false; }, 5, "the lift"); },
         "the run stopped while waiting for the lift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Runtime for each case starts the frame count over and leaves the previous case's
        // stop behind; the fixture's own runtime is not stepped here.
        Runtime run;
        SpawnMainCamera();
        SpawnBox("Right", 0, 0, j);
        auto counter = GameObject::Create("Counter")->AddComponent<UpdateCounter>();
        ScriptedPlayer p(run);
        StopAtFrame(run, 10);
        LogCapture log;
        EXPECT_FALSE(c.step(p));
        EXPECT_EQ(p.lastError(), c.error);
        EXPECT_FALSE(p.pressed());
        // Frames 1 to 9 update the counter. In frame 10 the input hook asks for the stop before
        // Update would run.
        EXPECT_EQ(counter->updates, 9) << "the stopping frame runs no game code";
        // Once stopped, further steps return false without advancing a frame, which the unchanged
        // frame count below confirms.
        EXPECT_FALSE(p.Tap(ScriptTarget::Named("Right")));
        EXPECT_FALSE(p.Wait(1));
        EXPECT_EQ(Time::frameCount(), 10) << "no frame after the stop";
    }
}

// Calls on the player return false after a stop, but a whole script treats it as an ordinary end
// and reports no error. The stop falls inside the hold, so there is one PointerDown; a tap that
// still ran would have added a second.
TEST_F(ScriptedPlay, AScriptEndsQuietlyWhenTheRunStopsUnderIt) {
    SpawnBox("Right", 0, 0, j);
    StopAtFrame(rt, 30);
    ScriptError e = RunScript("wait 0.2\nhold Right 1\ntap Right\n", player);
    EXPECT_TRUE(e.ok()) << e.Text();
    EXPECT_EQ(std::count(j.begin(), j.end(), "Right.PointerDown"), 1) << "the hold began";
    EXPECT_EQ(std::count(j.begin(), j.end(), "Right.Click"), 0) << "the tap never came";
}

}  // namespace
