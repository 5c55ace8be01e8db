/*
 * Plays pointer, touch and key input into a running game, and reads a line-based script that
 * drives the same player. A step resolves its target to a screen point, queues a raw event in the
 * InputSystem and then steps the runtime, so the game reacts in the frame after the push. The
 * steps share the record of which fingers are down and where, and a stop request clears the down
 * flags. A script is parsed completely into steps before the first one plays, and playing ends at
 * the first failure or when the run is stopped.
 */
#include "engine/scripted_player.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/ui_rect_transform.h"

namespace engine {

namespace {

// Default stream formatting keeps messages short: 10 prints as "10", where std::to_string would
// give "10.000000".
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Pair(Vector2 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ")";
    return s.str();
}

// All four edges count as on the screen, so a point at x equal to the width passes. A NaN
// coordinate fails every comparison and so counts as off the screen.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) &&
           p.y <= static_cast<float>(Screen::height());
}

}  // namespace

// --- targets ---

ScriptTarget ScriptTarget::Named(std::string objectName) {
    ScriptTarget t;
    t.kind = Kind::Named;
    t.name = std::move(objectName);
    return t;
}

ScriptTarget ScriptTarget::World(float x, float y) {
    ScriptTarget t;
    t.kind = Kind::World;
    t.point = {x, y};
    return t;
}

ScriptTarget ScriptTarget::Screen(float x, float y) {
    ScriptTarget t;
    t.kind = Kind::Screen;
    t.point = {x, y};
    return t;
}

// The text goes into error messages, where a named target shows its bare name and the other kinds
// show their coordinates.
std::string ScriptTarget::Describe() const {
    switch (kind) {
        case Kind::Named:
            return name;
        case Kind::World:
            return "world " + Pair(point);
        case Kind::Screen:
            break;
    }
    return "screen " + Pair(point);
}

// --- the player ---

ScriptedPlayer::ScriptedPlayer(Runtime& runtime) : runtime_(runtime) {}

// Returns false in every case, so a step can end with `return Fail(...)`. A later success does not
// clear lastError_; read it only after a step has returned false.
bool ScriptedPlayer::Fail(std::string message) {
    lastError_ = std::move(message);
    Debug::LogWarning(lastError_, "ScriptedPlayer");
    return false;
}

// Once the run has stopped no frame plays any more, so a held finger is as good as lifted.
bool ScriptedPlayer::Playing(const std::string& what) {
    // Steps ask this before pushing, so that a stopped run gets no further event, and again after
    // their frames, because the stop may have come while those played. Only the flags are cleared:
    // no Up event is pushed, and the last positions stay.
    if (!runtime_.stopRequested()) return true;
    pressed_ = false;
    second_.pressed = false;
    return Stopped("the run stopped during " + what);
}

// A stop is how a run ends, not a fault of the step: the console hears it as news.
bool ScriptedPlayer::Stopped(std::string message) {
    lastError_ = std::move(message);
    Debug::Log(lastError_, "ScriptedPlayer");
    return false;
}

int ScriptedPlayer::FramesFor(float seconds) const {
    // Written as a negated comparison so that NaN gives 0 frames as well as zero and negative
    // times.
    if (!(seconds > 0)) return 0;
    // Rounds up to whole frames: with a frame time of 0.02, 0.05 s is 2.5 frames and becomes 3.
    // The small subtraction absorbs float error, so that 0.1 s, whose quotient may land just above
    // 5, gives 5 frames and not 6.
    return static_cast<int>(std::ceil(seconds / runtime_.frameTime() - 1e-4));
}

// Only queues the event; the caller must step a frame for the game to see it and must keep
// pressed_ up to date itself. Remembering the position here gives MoveTo its starting point and
// Lift the place to end the touch.
void ScriptedPlayer::Push(RawPointerEvent::Kind kind, Vector2 screen) {
    auto& input = runtime_.Subsystem<InputSystem>();
    if (useTouch)
        input.PushTouch(kind, 0, screen);
    else
        input.PushMouse(kind, screen, 0);
    pointer_ = screen;
}

void ScriptedPlayer::PushSecond(RawPointerEvent::Kind kind, Vector2 screen) {
    // The second finger goes in as a touch even when useTouch is false and the first pointer is
    // the mouse.
    runtime_.Subsystem<InputSystem>().PushTouch(kind, kSecondFinger, screen);
    second_.at = screen;
}

bool ScriptedPlayer::Frame(int frames) {
    runtime_.Step(frames);
    return !runtime_.stopRequested();
}

bool ScriptedPlayer::Wait(float seconds) {
    // The result of Frame is dropped because Playing makes the same check and also records the
    // message.
    Frame(FramesFor(seconds));
    return Playing("a wait of " + Num(seconds) + " s");
}

// Named UI objects bypass the camera, while other named objects and world points go through it.
// Every kind must then pass the screen check, even a point given in screen units. `screen` may
// already be overwritten when that last check fails, so callers should use it only on true.
bool ScriptedPlayer::ScreenPointOf(const ScriptTarget& target, Vector2& screen) {
    if (target.kind == ScriptTarget::Kind::Screen) {
        screen = target.point;
    } else {
        Vector3 world = target.point;
        std::optional<Vector2> onUI;
        if (target.kind == ScriptTarget::Kind::Named) {
            Ref<GameObject> go = runtime_.FindObject(target.name, nullptr);
            if (!go) return Fail("no active object named \"" + target.name + "\"");
            onUI = ScreenCenterOfUI(*go);
            Ref<Collider2D> collider = go->GetComponent<Collider2D>();
            // A collider's centre can lie away from the object's position, for instance when the
            // collider has an offset, so it takes priority as the point to aim at.
            world = collider ? collider->bounds().center : go->transformRef().position();
        }
        if (onUI) {
            screen = *onUI;
        } else {
            Ref<Camera> cam = Camera::main();
            if (!cam) return Fail("no camera to aim at " + target.Describe());
            screen = cam->WorldToScreenPoint(world);
        }
    }
    if (!OnScreen(screen))
        return Fail(target.Describe() + " is off the screen, at " + Pair(screen));
    return true;
}

bool ScriptedPlayer::Press(const ScriptTarget& target) {
    // The checks run before the push, so a press that is refused here, has no valid target or
    // comes after a stop leaves the input untouched.
    if (pressed_) return Fail("press on " + target.Describe() + " while already pressing");
    Vector2 screen;
    if (!ScreenPointOf(target, screen)) return false;
    if (!Playing("a press on " + target.Describe())) return false;
    Push(RawPointerEvent::Kind::Down, screen);
    // Must be set before the closing Playing call, which clears it if the run stopped in this
    // frame. Set afterwards, it would leave a finger marked as held in a run that plays no more
    // frames.
    pressed_ = true;
    Frame();
    return Playing("a press on " + target.Describe());
}

bool ScriptedPlayer::MoveTo(const ScriptTarget& target, float seconds) {
    if (!pressed_) return Fail("move to " + target.Describe() + " without a press");
    return Slide(target, seconds, pointer_, "a move to ",
                 [this](Vector2 p) { Push(RawPointerEvent::Kind::Move, p); });
}

// `from` is taken by value on purpose: the push callback overwrites pointer_ or second_.at each
// frame, and a reference to either would shift the start of the line during the slide.
bool ScriptedPlayer::Slide(const ScriptTarget& target, float seconds, Vector2 from,
                           const std::string& what, const std::function<void(Vector2)>& push) {
    Vector2 to;
    // The target is located once, before the first move, so the slide does not follow an object
    // that moves meanwhile.
    if (!ScreenPointOf(target, to)) return false;
    // At least one frame, so that a slide of 0 seconds still pushes a move and the division below
    // never has a zero divisor.
    const int frames = std::max(1, FramesFor(seconds));
    for (int i = 1; i <= frames; ++i) {
        if (!Playing(what + target.Describe())) return false;
        // Counting from 1 skips the starting point, where the finger already is, and ends on the
        // target. Four frames push the moves at 1/4, 1/2, 3/4 and 1 of the way.
        push(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    return Playing(what + target.Describe());
}

bool ScriptedPlayer::Release() {
    return Lift(RawPointerEvent::Kind::Up, "release", "a release");
}

bool ScriptedPlayer::Cancel() {
    return Lift(RawPointerEvent::Kind::Cancel, "cancel", "a cancelled press");
}

// Shared ending for Release and Cancel, which differ only in the event kind and the wording.
// `verb` starts the message for a missing press, and `what` names the step if the run stops.
bool ScriptedPlayer::Lift(RawPointerEvent::Kind kind, const char* verb, const char* what) {
    if (!pressed_) return Fail(std::string(verb) + " without a press");
    Push(kind, pointer_);
    pressed_ = false;
    Frame();
    return Playing(what);
}

// Does not look at pressed_, so the second finger can land with or without the first one down.
bool ScriptedPlayer::PressSecond(const ScriptTarget& target) {
    if (second_.pressed)
        return Fail("second finger on " + target.Describe() + " while it is already down");
    Vector2 screen;
    if (!ScreenPointOf(target, screen)) return false;
    if (!Playing("a second finger on " + target.Describe())) return false;
    PushSecond(RawPointerEvent::Kind::Down, screen);
    second_.pressed = true;
    Frame();
    return Playing("a second finger on " + target.Describe());
}

bool ScriptedPlayer::MoveSecondTo(const ScriptTarget& target, float seconds) {
    if (!second_.pressed) return Fail("second finger to " + target.Describe() + " while it is up");
    return Slide(target, seconds, second_.at, "a second finger's move to ",
                 [this](Vector2 p) { PushSecond(RawPointerEvent::Kind::Move, p); });
}

bool ScriptedPlayer::ReleaseSecond() {
    if (!second_.pressed) return Fail("second finger lifted while it is up");
    PushSecond(RawPointerEvent::Kind::Up, second_.at);
    second_.pressed = false;
    Frame();
    return Playing("the second finger's lift");
}

bool ScriptedPlayer::Tap(const ScriptTarget& target) {
    // The short circuit matters: after a failed press there is nothing to release, and calling
    // Release would replace the real error with "release without a press".
    return Press(target) && Release();
}

// The press frame is the first held frame, so the release comes `seconds` of frames after
// the press, as a finger held that long would.
bool ScriptedPlayer::Hold(const ScriptTarget& target, float seconds) {
    if (!Press(target)) return false;
    // Press has already played one frame. With a frame time of 0.02, a hold of 0.1 s is 5 frames,
    // so 4 remain here. A hold of 0 s would give -1, which is clamped to 0.
    Frame(std::max(0, FramesFor(seconds) - 1));
    return Playing("a hold on " + target.Describe()) && Release();
}

bool ScriptedPlayer::Drag(const ScriptTarget& from, const ScriptTarget& to, float seconds) {
    Vector2 ignored;
    if (!ScreenPointOf(to, ignored)) return false;  // fail before anything is pressed
    // MoveTo locates `to` again, because the frame played by Press may have moved it.
    return Press(from) && MoveTo(to, seconds) && Release();
}

bool ScriptedPlayer::Key(KeyCode key) {
    if (!Playing("a key press")) return false;
    auto& input = runtime_.Subsystem<InputSystem>();
    input.PushKey(key, true);
    Frame();
    // The release is pushed in a frame of its own, so the game gets one frame with the key down
    // before it goes up. It is pushed even if the run stopped in the first frame; the check at the
    // end reports that.
    input.PushKey(key, false);
    Frame();
    return Playing("a key press");
}

bool ScriptedPlayer::WaitUntil(const std::function<bool()>& predicate, float timeoutSeconds,
                               const std::string& description) {
    float waited = 0;
    for (;;) {
        // The order of the checks decides the outcome: a stop wins over everything, and the
        // predicate is tested before the time-out, so a condition that becomes true in the last
        // frame still succeeds. A timeout of 0 tests the predicate once without playing a frame.
        if (runtime_.stopRequested())
            return Stopped("the run stopped while waiting for " + description);
        bool done = false;
        // An empty predicate counts as not yet true and runs into the time-out. One that throws
        // ends the wait with an error.
        if (!Guarded("ScriptedPlayer", [&] { done = predicate && predicate(); }))
            return Fail("the check for " + description + " threw");
        if (done) return true;
        // The slack makes up for rounding in the summed frame times. With a frame time of 0.02 and
        // a timeout of 0.1 s, the wait gives up after 5 frames even if the sum falls slightly
        // short of 0.1.
        if (waited >= timeoutSeconds - 1e-4f)
            return Fail("timed out after " + Num(timeoutSeconds) + " s waiting for " + description);
        Frame();
        waited += runtime_.frameTime();
    }
}

// --- the text form ---

std::string ScriptError::Text() const {
    if (ok()) return {};
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

namespace {

using Op = ScriptStep::Op;

// Splits on blanks; "double quotes" keep spaces inside a name; # starts a comment.
bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a quoted name is not closed";
                return false;
            }
            out.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = line.find_first_of(" \t\r#", i);
            if (end == std::string_view::npos) end = line.size();
            out.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool ParseFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The whole token must be used up, so "3s" is refused. The finite check is needed because
    // from_chars accepts "inf" and "nan".
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseSeconds(const std::string& s, float& out, std::string& error) {
    if (ParseFloat(s, out) && out >= 0) return true;
    error = "\"" + s + "\" is not a number of seconds";
    return false;
}

// A token with a comma is a world point "x,y"; anything else names an object.
bool ParseTarget(const std::string& s, ScriptTarget& out, std::string& error) {
    size_t comma = s.find(',');
    if (comma == std::string::npos) {
        out = ScriptTarget::Named(s);
        return true;
    }
    float x = 0, y = 0;
    // Splits at the first comma, so "3,-1" is the point (3, -1), while "1,2,3" fails because "2,3"
    // is not one number. Blanks are not skipped either: "1, 2" in quotes fails on the leading
    // space.
    if (!ParseFloat(s.substr(0, comma), x) || !ParseFloat(s.substr(comma + 1), y)) {
        error = "\"" + s + "\" is not a world point x,y";
        return false;
    }
    out = ScriptTarget::World(x, y);
    return true;
}

bool ParseKey(const std::string& s, KeyCode& out, std::string& error) {
    static const std::map<std::string, KeyCode> keys = {
        {"back", KeyCode::Escape},      {"escape", KeyCode::Escape}, {"space", KeyCode::Space},
        {"return", KeyCode::Return},    {"enter", KeyCode::Return},  {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow}, {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow}};
    auto it = keys.find(s);
    if (it == keys.end()) {
        error = "unknown key \"" + s + "\"";
        return false;
    }
    out = it->second;
    return true;
}

// One row describes a command's arguments, and ParseLine derives both the allowed count and the
// reading order from it: the word, then the targets, then the seconds. optionalSeconds has meaning
// only together with seconds.
struct Grammar {
    Op op;
    int targets;           // leading target arguments
    bool seconds;          // a number of seconds follows the targets
    bool optionalSeconds;  // ... which may be left out (defaults to 10)
    bool word;             // one free word (key name, path, object or scene name)
    const char* usage;
};

// Built on first use and then shared. A new command needs a row here and a case for its Op in
// PlayStep.
const std::map<std::string, Grammar>& Commands() {
    static const std::map<std::string, Grammar> commands = {
        {"wait", {Op::Wait, 0, true, false, false, "wait SECONDS"}},
        {"tap", {Op::Tap, 1, false, false, false, "tap TARGET"}},
        {"press", {Op::Press, 1, false, false, false, "press TARGET"}},
        {"release", {Op::Release, 0, false, false, false, "release"}},
        {"hold", {Op::Hold, 1, true, false, false, "hold TARGET SECONDS"}},
        {"drag", {Op::Drag, 2, true, false, false, "drag FROM TO SECONDS"}},
        {"key", {Op::Key, 0, false, false, true, "key NAME"}},
        {"screenshot", {Op::Screenshot, 0, false, false, true, "screenshot PATH"}},
        {"waitfor", {Op::WaitFor, 0, true, true, true, "waitfor NAME [SECONDS]"}},
        {"waitscene", {Op::WaitScene, 0, true, true, true, "waitscene NAME [SECONDS]"}},
    };
    return commands;
}

// Needs at least one token, which ParseScript ensures by skipping lines without any.
bool ParseLine(const std::vector<std::string>& tokens, ScriptStep& step, std::string& error) {
    auto it = Commands().find(tokens[0]);
    if (it == Commands().end()) {
        error = "unknown command \"" + tokens[0] + "\"";
        return false;
    }
    const Grammar& g = it->second;
    // The command itself counts as 1. `drag` has 2 targets and required seconds, so both limits
    // are 4; `waitfor` has a word and optional seconds, so it takes 2 or 3 tokens. Passing this
    // check is what keeps the token indexing below in range.
    size_t least = 1 + static_cast<size_t>(g.targets) + (g.word ? 1 : 0) +
                   (g.seconds && !g.optionalSeconds ? 1 : 0);
    size_t most = 1 + static_cast<size_t>(g.targets) + (g.word ? 1 : 0) + (g.seconds ? 1 : 0);
    if (tokens.size() < least || tokens.size() > most) {
        error = "expected " + std::string(g.usage);
        return false;
    }
    step.op = g.op;
    size_t i = 1;
    if (g.word) step.text = tokens[i++];
    for (int t = 0; t < g.targets; ++t) {
        ScriptTarget target;
        if (!ParseTarget(tokens[i++], target, error)) return false;
        step.targets.push_back(target);
    }
    step.seconds = g.optionalSeconds ? 10.f : 0.f;
    // Only a command with optional seconds can run out of tokens here, and it then keeps the
    // default of 10.
    if (g.seconds && i < tokens.size() && !ParseSeconds(tokens[i], step.seconds, error))
        return false;
    // The key name is resolved while parsing, so a misspelt one is reported before any step plays.
    if (g.op == Op::Key) return ParseKey(step.text, step.key, error);
    return true;
}

// Indexing into `targets` relies on ParseLine having stored as many as the command's row asks for.
bool PlayStep(const ScriptStep& s, ScriptedPlayer& player, const ScriptCallbacks& callbacks,
              std::string& error) {
    bool ok = true;
    switch (s.op) {
        case Op::Wait:
            ok = player.Wait(s.seconds);
            break;
        case Op::Tap:
            ok = player.Tap(s.targets[0]);
            break;
        case Op::Press:
            ok = player.Press(s.targets[0]);
            break;
        case Op::Release:
            ok = player.Release();
            break;
        case Op::Hold:
            ok = player.Hold(s.targets[0], s.seconds);
            break;
        case Op::Drag:
            ok = player.Drag(s.targets[0], s.targets[1], s.seconds);
            break;
        case Op::Key:
            ok = player.Key(s.key);
            break;
        case Op::WaitFor:
            // The lookup is repeated before every frame, so an object that is spawned or activated
            // during the wait is found.
            ok = player.WaitUntil([&] { return static_cast<bool>(GameObject::Find(s.text)); },
                                  s.seconds, "an active object named \"" + s.text + "\"");
            break;
        case Op::WaitScene:
            ok = player.WaitUntil([&] { return SceneManager::GetActiveScene().name == s.text; },
                                  s.seconds, "the scene \"" + s.text + "\"");
            break;
        case Op::Screenshot:
            // Screenshots do not go through the player, so both failures write their own error and
            // return at once; falling through to the end would take the player's last message
            // instead.
            if (!callbacks.screenshot) {
                error = "screenshot " + s.text + ": this run cannot take pictures";
                return false;
            }
            if (!callbacks.screenshot(s.text)) {
                error = "screenshot " + s.text + " could not be written";
                return false;
            }
            break;
    }
    if (!ok) error = player.lastError();
    return ok;
}

}  // namespace

ScriptError ParseScript(std::string_view text, std::vector<ScriptStep>& steps) {
    // On an error, `steps` keeps the lines read before the bad one, so callers must check the
    // result before using it.
    steps.clear();
    int lineNumber = 0;
    size_t pos = 0;
    // The last line needs no newline: `end` then becomes the text's size and `pos` moves past it,
    // ending the loop. A text that does end in a newline gives one more empty line, which is
    // skipped below.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        std::vector<std::string> tokens;
        std::string error;
        if (!Tokenize(line, tokens, error)) return {lineNumber, error};
        if (tokens.empty()) continue;
        ScriptStep step;
        step.line = lineNumber;
        if (!ParseLine(tokens, step, error)) return {lineNumber, error};
        steps.push_back(std::move(step));
    }
    return {};
}

ScriptError RunScript(std::string_view text, ScriptedPlayer& player,
                      const ScriptCallbacks& callbacks) {
    std::vector<ScriptStep> steps;
    ScriptError parsed = ParseScript(text, steps);
    // Nothing has played yet, so a typo on the last line keeps even the first step from running.
    if (!parsed.ok()) return parsed;
    for (const ScriptStep& s : steps) {
        std::string error;
        bool played = PlayStep(s, player, callbacks, error);
        // Comes before the check of `played`, because a step cut short by the stop also returns
        // false and would otherwise be reported as a script error.
        if (player.runStopped()) return {};
        if (!played) return {s.line, error};
    }
    // A script that ends mid-press would leave the finger down for whatever runs next.
    if (player.pressed()) return {0, "the script ends while still pressing; add a release"};
    return {};
}

}  // namespace engine
