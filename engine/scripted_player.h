#pragma once
// A pretend child for tests and demo runs. It presses, holds and drags through the real
// input path (raw events into InputSystem, then frames of the runtime), so a scene sees
// exactly what a finger on the screen would give it. Time is game time: every frame is
// one runtime step of the runtime's frame time.
//
//   ScriptedPlayer player(runtime);
//   ASSERT_TRUE(player.Hold(ScriptTarget::Named("Right"), 3));
//   ASSERT_TRUE(player.Drag(ScriptTarget::Named("PetrolPipe"), ScriptTarget::World(2, -1), 1));
//   ASSERT_TRUE(player.WaitUntil([] { return done; }, 10, "the tank to fill"));
//
// Every step returns false and keeps a message (lastError(), also written to the console)
// when it cannot be played, e.g. when no active object has the name it aims at, or when the
// run has been stopped (Runtime::RequestStop) before or while it played.
//
// The text form (`bricklane --script FILE`), one step a line:
//   wait S              hold NAME S         key back|escape|space|return|left|right|up|down
//   tap NAME            drag FROM TO S      screenshot PATH
//   press NAME          waitfor NAME [S]    (an active object named NAME exists; default 10 s)
//   release             waitscene NAME [S]  (the active scene is NAME; default 10 s)
//   # a comment
// A target is an object name ("quoted" when it holds spaces) or a world point `x,y`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace engine {

struct ScriptTarget {
    enum class Kind { Named, World, Screen };
    Kind kind = Kind::Screen;
    std::string name;
    Vector2 point;

    static ScriptTarget Named(std::string objectName);
    static ScriptTarget World(float x, float y);
    static ScriptTarget Screen(float x, float y);
    std::string Describe() const;  // "Right", "world (1, 2)", "screen (640, 360)"
};

class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(Runtime& runtime);

    // Press, one frame, release, one frame.
    bool Tap(const ScriptTarget& target);
    // Press and keep holding (one frame passes).
    bool Press(const ScriptTarget& target);
    // Slide the held pointer to a target over `seconds` (at least one frame).
    bool MoveTo(const ScriptTarget& target, float seconds = 0);
    // Lift the held pointer where it is (one frame passes).
    bool Release();
    // The held pointer is taken from the game rather than lifted (it slid off the screen's
    // edge, the system took the touch): its touch ends Canceled where it is (one frame passes).
    bool Cancel();
    // Press, hold for `seconds`, release.
    bool Hold(const ScriptTarget& target, float seconds);
    // Press at `from`, slide to `to` over `seconds`, release there.
    bool Drag(const ScriptTarget& from, const ScriptTarget& to, float seconds);
    // Key down for one frame, then up for one frame.
    bool Key(KeyCode key);
    bool Back() { return Key(KeyCode::Escape); }

    // A second finger (touch id 1, the other hand) that lands, slides and lifts on its own
    // while the pointer above plays on; each step lets one frame pass. The game sees it as a
    // touch; presses follow whichever finger landed first, so it presses only when it lands
    // while nothing else is down.
    bool PressSecond(const ScriptTarget& target);
    bool MoveSecondTo(const ScriptTarget& target, float seconds = 0);
    bool ReleaseSecond();
    bool secondPressed() const { return second_.pressed; }
    static constexpr int kSecondFinger = 1;

    // False once the run has been stopped.
    bool Frame(int frames = 1);
    bool Wait(float seconds);
    // Steps frames until `predicate` holds (checked before every frame). On time-out
    // returns false with "timed out after N s waiting for <description>"; when the run
    // stops first, with "the run stopped while waiting for <description>".
    bool WaitUntil(const std::function<bool()>& predicate, float timeoutSeconds,
                   const std::string& description);

    // Where a target is on screen now: a scene object through the main camera (the
    // centre of its collider, else its position), a UI object by the centre of its rect.
    bool ScreenPointOf(const ScriptTarget& target, Vector2& screen);

    bool pressed() const { return pressed_; }
    bool runStopped() const { return runtime_.stopRequested(); }
    Vector2 pointer() const { return pointer_; }
    const std::string& lastError() const { return lastError_; }

    // Press with finger 0 instead of the left mouse button (both reach the game the same
    // way; this exercises the touch side).
    bool useTouch = false;

  private:
    bool Fail(std::string message);
    // True while the run goes on; else fails with "the run stopped during <what>".
    bool Playing(const std::string& what);
    bool Stopped(std::string message);
    void Push(RawPointerEvent::Kind kind, Vector2 screen);
    // Ends the held pointer's touch with `kind` where it is (one frame passes).
    bool Lift(RawPointerEvent::Kind kind, const char* verb, const char* what);
    void PushSecond(RawPointerEvent::Kind kind, Vector2 screen);
    // Slides a finger from `from` to the target over `seconds`, one pushed move a frame.
    bool Slide(const ScriptTarget& target, float seconds, Vector2 from, const std::string& what,
               const std::function<void(Vector2)>& push);
    int FramesFor(float seconds) const;

    struct Finger {
        bool pressed = false;
        Vector2 at;
    };

    Runtime& runtime_;
    bool pressed_ = false;
    Vector2 pointer_;
    Finger second_;
    std::string lastError_;
};

// --- the text form ---

struct ScriptError {
    int line = 0;         // 1-based; 0 when the script as a whole failed
    std::string message;  // empty: no error
    bool ok() const { return message.empty(); }
    std::string Text() const;  // "line 3: unknown command \"jump\""
};

struct ScriptStep {
    enum class Op { Wait, Tap, Press, Release, Hold, Drag, Key, Screenshot, WaitFor, WaitScene };
    int line = 0;
    Op op = Op::Wait;
    std::vector<ScriptTarget> targets;
    float seconds = 0;
    KeyCode key = KeyCode::Escape;
    std::string text;  // screenshot path, or the object / scene waited for
};

struct ScriptCallbacks {
    // Writes a picture of the current frame; false when it could not.
    std::function<bool(const std::string& path)> screenshot;
};

// Reads a whole script; stops at the first bad line.
ScriptError ParseScript(std::string_view text, std::vector<ScriptStep>& steps);
// Parses, then plays every step in order; the first failing step ends the run. A run that
// is stopped (it reached its end elsewhere) ends the script quietly: no error.
ScriptError RunScript(std::string_view text, ScriptedPlayer& player,
                      const ScriptCallbacks& callbacks = {});

}  // namespace engine
