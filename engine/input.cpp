/*
 * Queues raw pointer and key events, then replays them in order into finger tracks, mouse buttons
 * and key sets until one has to wait. Sample drives this: StartFrame clears the one-frame flags,
 * the Apply methods change state or answer false to hold an event back, and Publish turns the
 * tracks into the touch list. The static facades at the end read the current runtime's
 * InputSystem, so touches, buttons and keys keep their answers until the next Sample.
 */
#include "engine/input.h"

#include <string>

#include "engine/log.h"

namespace engine {

using Kind = RawPointerEvent::Kind;

InputSystem::InputSystem(Runtime& runtime) {
    // The hook captures `this`, so the system must stay at its address for as long as the runtime
    // may call it.
    runtime.AddInputHook([this] { Sample(); });
}

void InputSystem::PushPointer(const RawPointerEvent& e) {
    Queued q;
    q.pointer = e;
    queue_.push_back(q);
}

void InputSystem::PushTouch(Kind kind, int fingerId, Vector2 position) {
    RawPointerEvent e;
    e.kind = kind;
    e.fingerId = fingerId;
    e.position = position;
    PushPointer(e);
}

void InputSystem::PushMouse(Kind kind, Vector2 position, int button) {
    RawPointerEvent e;
    e.kind = kind;
    e.position = position;
    e.fromMouse = true;
    e.button = button;
    PushPointer(e);
}

void InputSystem::PushKey(KeyCode key, bool down) {
    Queued q;
    q.isKey = true;
    q.key = key;
    q.keyDown = down;
    queue_.push_back(q);
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("ignored screen size " + std::to_string(width) + "x" +
                              std::to_string(height) + ": both sides must be positive",
                          "Input");
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

// Each finger, button and key changes at most once per frame: an event that would hide a
// phase the game has not seen yet (a release in the frame of its press) waits, with every
// event behind it, for the next frame. A tap that comes and goes between two frames is
// therefore still seen as Began, then Ended.
void InputSystem::Sample() {
    StartFrame();
    while (!queue_.empty()) {
        const Queued& q = queue_.front();
        bool applied = q.isKey ? ApplyKey(q.key, q.keyDown) : Apply(q.pointer);
        // A refused event stays at the front and is tried first in the next frame, which keeps the
        // queue in order.
        if (!applied) break;
        queue_.pop_front();
    }
    Publish();
}

void InputSystem::StartFrame() {
    // Finished tracks survive one Publish so that the game sees Ended or Canceled. Dropping them
    // here also lets the same finger id start a new track.
    std::erase_if(tracks_, [](const Track& t) { return t.ended || t.canceled; });
    for (Track& t : tracks_) {
        // Taken before new events are applied, so the delta covers all the moves of the coming
        // frame together.
        t.previous = t.position;
        t.began = false;
    }
    for (auto& b : mouse_) b.down = b.up = false;
    keysDown_.clear();
    keysUp_.clear();
}

bool InputSystem::Apply(const RawPointerEvent& e) {
    if (!e.fromMouse) return ApplyTouch(e, false);
    if (e.kind == Kind::Move) {
        mousePosition_ = e.position;
        // A move is never refused. When the mouse has no track, ApplyTouch ignores it and only the
        // mouse position changes.
        return ApplyTouch(e, true);
    }
    return ApplyMouseButton(e);
}

bool InputSystem::ApplyMouseButton(const RawPointerEvent& e) {
    if (e.button < 0 || e.button >= kMouseButtons) return true;  // buttons the game never reads
    MouseButtonState& b = mouse_[e.button];
    if (e.kind == Kind::Down) {
        if (b.held) return true;
        // The button was released earlier this frame; pressing it now would set down and up
        // together. The branch below holds back a release in the same way.
        if (b.up) return false;
    } else {
        if (!b.held) return true;
        if (b.down) return false;
    }
    // Only the left button stands in for a finger; check it can move before changing state.
    if (e.button == 0 && !ApplyTouch(e, true)) return false;
    mousePosition_ = e.position;
    // Any kind but Down counts as a release here, so a mouse Cancel sets `up` as well.
    b.held = e.kind == Kind::Down;
    (b.held ? b.down : b.up) = true;
    return true;
}

bool InputSystem::ApplyTouch(const RawPointerEvent& e, bool fromMouse) {
    // FindLive also returns tracks that ended or were canceled this frame, since they stay in the
    // list until the next StartFrame; `finished` tells them apart.
    Track* t = FindLive(e.fingerId, fromMouse);
    bool finished = t && (t->ended || t->canceled);
    if (e.kind == Kind::Down) {
        if (finished) return false;  // the same finger lands again: a new press next frame
        // A repeated Down for a finger already held only moves it and gives no second Began.
        if (t) {
            t->position = e.position;
            return true;
        }
        bool othersDown = AnyVisibleLive();
        bool othersLifting = false;
        // With multi-touch off, a finger that lands in the frame another lifts has to wait.
        // Otherwise finger 1 as Ended and finger 2 as Began would both be published, two touches
        // where the game expects one.
        for (const Track& o : tracks_) othersLifting |= !o.hidden && (o.ended || o.canceled);
        if (!multiTouchEnabled && !othersDown && othersLifting) return false;
        Track n;
        n.fingerId = e.fingerId;
        n.fromMouse = fromMouse;
        n.hidden = !multiTouchEnabled && othersDown;
        n.position = n.previous = e.position;
        n.began = true;
        tracks_.push_back(n);
        if (!fromMouse) FollowPrimaryTouch(tracks_.back(), e.kind);
        return true;
    }
    if (!t || finished) return true;  // a finger we never saw land, or already lifted
    // A lift or cancel waits while the track is new, so began and ended are never set together; a
    // move can be applied at once.
    if (e.kind != Kind::Move && t->began) return false;
    t->position = e.position;
    if (e.kind == Kind::Up) t->ended = true;
    if (e.kind == Kind::Cancel) t->canceled = true;
    if (!fromMouse) FollowPrimaryTouch(*t, e.kind);
    return true;
}

InputSystem::Track* InputSystem::FindLive(int fingerId, bool fromMouse) {
    for (Track& t : tracks_)
        if (t.fingerId == fingerId && t.fromMouse == fromMouse) return &t;
    return nullptr;
}

bool InputSystem::AnyVisibleLive() const {
    for (const Track& t : tracks_)
        if (!t.hidden && !t.ended && !t.canceled) return true;
    return false;
}

// On a touch screen the first finger down is also mouse button 0, as game code written
// for both ("primary button or first touch") expects.
void InputSystem::FollowPrimaryTouch(const Track& t, Kind kind) {
    MouseButtonState& left = mouse_[0];
    if (t.hidden) return;
    if (kind == Kind::Down) {
        // A finger can claim the button only as it lands, and only while the button is free. A
        // second finger therefore does not take over when the first one lifts.
        if (left.held || left.up || mouseFinger_) return;
        mouseFinger_ = t.fingerId;
        left.held = left.down = true;
        mousePosition_ = t.position;
        return;
    }
    if (!mouseFinger_ || *mouseFinger_ != t.fingerId) return;
    mousePosition_ = t.position;
    if (kind == Kind::Up || kind == Kind::Cancel) {
        mouseFinger_.reset();
        left.held = false;
        left.up = true;
    }
}

void InputSystem::Publish() {
    // Touches keep the order in which their fingers landed. Hidden tracks take no index, so an
    // index is not a finger id.
    touches_.clear();
    for (const Track& t : tracks_) {
        if (t.hidden) continue;
        Touch touch;
        touch.fingerId = t.fingerId;
        touch.position = t.position;
        // Moves in the landing frame show in the position but not in the delta.
        touch.deltaPosition = t.began ? Vector2{} : t.position - t.previous;
        // The order matters: a finger that goes from x 10 to 15 and lifts in the same frame is
        // Ended, with a delta of 5, and not Moved.
        if (t.canceled)
            touch.phase = TouchPhase::Canceled;
        else if (t.ended)
            touch.phase = TouchPhase::Ended;
        else if (t.began)
            touch.phase = TouchPhase::Began;
        else if (t.position != t.previous)
            touch.phase = TouchPhase::Moved;
        else
            touch.phase = TouchPhase::Stationary;
        touches_.push_back(touch);
    }
}

bool InputSystem::ApplyKey(KeyCode key, bool down) {
    bool held = keysHeld_.count(key) > 0;
    if (down) {
        if (held) return true;  // key repeat
        if (keysUp_.count(key)) return false;
        keysHeld_.insert(key);
        keysDown_.insert(key);
    } else {
        if (!held) return true;
        // For a key pressed and released between two samples, the first sample fills keysDown_ and
        // stops here; the next clears keysDown_, applies the release and fills keysUp_.
        if (keysDown_.count(key)) return false;
        keysHeld_.erase(key);
        keysUp_.insert(key);
    }
    return true;
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("GetTouch(" + std::to_string(index) + ") is out of range: " +
                            std::to_string(touchCount()) + " touches this frame",
                        "Input");
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

// Unlike GetTouch, a button out of range simply reads as not pressed, with nothing logged.
bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[button].held;
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[button].down;
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[button].up;
}

// --- facades ---

namespace {
// Looked up on every call and not kept, so the facades follow whichever runtime is current.
InputSystem& In() {
    return Runtime::Current().Subsystem<InputSystem>();
}
}  // namespace

int Input::touchCount() {
    return In().touchCount();
}
Touch Input::GetTouch(int index) {
    return In().GetTouch(index);
}
bool Input::GetMouseButton(int button) {
    return In().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return In().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return In().GetMouseButtonUp(button);
}
Vector2 Input::mousePosition() {
    return In().mousePosition();
}
bool Input::GetKey(KeyCode key) {
    return In().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return In().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return In().GetKeyUp(key);
}
bool Input::multiTouchEnabled() {
    return In().multiTouchEnabled;
}
// Matters only when a finger lands: touches already tracked keep their hidden flag.
void Input::SetMultiTouchEnabled(bool value) {
    In().multiTouchEnabled = value;
}

// Without a runtime (tools laying out a picture) the default surface size applies.
int Screen::width() {
    return Runtime::HasCurrent() ? In().screenWidth() : 1280;
}
int Screen::height() {
    return Runtime::HasCurrent() ? In().screenHeight() : 720;
}

}  // namespace engine
