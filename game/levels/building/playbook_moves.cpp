#include "game/levels/building/playbook_moves.h"

#include "engine/input.h"
#include "engine/runtime.h"

using namespace engine;

namespace worksite {

namespace {

void Pressed(Child& child, const std::string& control, const std::string& action) {
    child.WaitUntil(
        control + " to be shown", [&] { return child.CanPress(control); }, child.patience);
    if (!child.player().Press(ScriptTarget::Named(control)))
        throw PlaybookStuck(child.step(), action, child.player().lastError());
}

}  // namespace

float UnitOnScreen() {
    return static_cast<float>(Screen::height()) / 10;
}

void CarryPiece(Child& child, const std::string& button, const std::string& outline, float hold) {
    Pressed(child, button, "hold " + button);
    child.Watch(hold + 0.15f);
    Vector2 at;
    child.WaitUntil(
        outline + " to show where the piece goes", [&] { return child.WhereIs(outline, at); }, 2);
    if (!child.player().MoveTo(ScriptTarget::Screen(at.x, at.y - UnitOnScreen()), 0.5f))
        throw PlaybookStuck(child.step(), "carry the piece", child.player().lastError());
    child.Watch(0.4f);
    child.player().Release();
    child.Watch(0.1f);
}

// Holds `control` for at most `seconds` or until `done`. The finger stays on the control, so
// the reflexes (closing an ad) wait: when something comes over the control the child lets
// go, lets the reflexes deal with it, and presses again. False when the time ran out.
bool Held(Child& child, const std::string& control, const std::function<bool()>& done,
          float seconds) {
    Pressed(child, control, "hold " + control);
    const float frameTime = engine::Runtime::Current().frameTime();
    for (float held = 0; held < seconds - 1e-4f; held += frameTime) {
        if (done() || !child.IsThere(control)) {
            child.player().Release();
            return true;
        }
        if (!child.Sees(control)) {
            child.player().Release();
            Pressed(child, control, "hold " + control + " again");
        }
        child.player().Frame();
    }
    child.player().Release();
    return false;
}

void HoldUntil(Child& child, const std::string& control, const std::string& what,
               const std::function<bool()>& done, float seconds) {
    if (!Held(child, control, done, seconds))
        throw PlaybookStuck(child.step(), "hold " + control, what);
}

void Push(Child& child, const std::string& control, float seconds) {
    Held(
        child, control, [] { return false; }, seconds);
}

}  // namespace worksite
