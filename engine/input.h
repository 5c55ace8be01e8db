#pragma once
// Touches, mouse and the device back key, as the game reads them each frame.
//
// Backends (and the scripted player) push raw events between frames; at the start of each
// frame the input phase turns the queue into that frame's state, so every component of a
// frame sees the same touches. The mouse and touch 0 stand in for each other: on desktop
// the left button makes a touch exist while it is held, and on a touch screen the first
// finger drives mouse button 0 and the mouse position.

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "engine/math.h"
#include "engine/runtime.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // since the last frame
};

// Escape is the device back key.
enum class KeyCode { Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return };

// One raw event as a backend reports it.
struct RawPointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Move;
    Vector2 position;        // screen pixels, origin bottom-left
    int fingerId = 0;        // touches only
    bool fromMouse = false;  // a mouse event; `button` says which button
    int button = 0;          // 0 left, 1 right, 2 middle
};

class InputSystem : public RuntimeSubsystem {
  public:
    static constexpr int kMouseButtons = 3;

    explicit InputSystem(Runtime& runtime);

    // Backend side: events wait in a queue until the next input phase.
    void PushPointer(const RawPointerEvent& e);
    void PushTouch(RawPointerEvent::Kind kind, int fingerId, Vector2 position);
    void PushMouse(RawPointerEvent::Kind kind, Vector2 position, int button = 0);
    void PushKey(KeyCode key, bool down);
    void SetScreenSize(int width, int height);

    // Turns the queued events into this frame's state. Runs in the input phase; tests of
    // this class alone may call it directly.
    void Sample();

    // Game side (the same values as Input::).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;  // out of range: logs and returns a default touch
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetKey(KeyCode key) const { return keysHeld_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // When off, only one finger exists for the game: a finger that lands while another is
    // down stays invisible for its whole press. Lives as long as the runtime, so switching
    // it off in one scene keeps it off in every later scene.
    bool multiTouchEnabled = true;

  private:
    // One finger (or the mouse standing in for touch 0) from down to its Ended frame.
    struct Track {
        int fingerId = 0;
        bool fromMouse = false;
        bool hidden = false;  // landed while multi-touch was off and another finger was down
        Vector2 position;
        Vector2 previous;  // position at the end of the last frame
        bool began = false, ended = false, canceled = false;
    };
    struct MouseButtonState {
        bool held = false, down = false, up = false;
    };

    void StartFrame();
    bool Apply(const RawPointerEvent& e);  // false: the event must wait for the next frame
    bool ApplyTouch(const RawPointerEvent& e, bool fromMouse);
    bool ApplyMouseButton(const RawPointerEvent& e);
    bool ApplyKey(KeyCode key, bool down);
    Track* FindLive(int fingerId, bool fromMouse);
    bool AnyVisibleLive() const;
    void FollowPrimaryTouch(const Track& t, RawPointerEvent::Kind kind);
    void Publish();

    struct Queued {
        bool isKey = false;
        RawPointerEvent pointer;
        KeyCode key = KeyCode::Escape;
        bool keyDown = false;
    };

    std::deque<Queued> queue_;
    std::vector<Track> tracks_;
    std::vector<Touch> touches_;
    std::array<MouseButtonState, kMouseButtons> mouse_{};
    Vector2 mousePosition_;
    std::optional<int> mouseFinger_;  // the finger mouse button 0 follows on a touch screen
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
};

// The game's view of the current runtime's input.
class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
};

// Pixel size of the game's screen (window or headless surface). Default 1280x720.
class Screen {
  public:
    static int width();
    static int height();
};

}  // namespace engine
