#include "game/levels/building/playbook_moves.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/runtime.h"
#include "game/levels/site/work_site.h"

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

namespace {

// Frames with the finger down and the reflexes waiting (a reflex cannot tap while the
// finger is busy).
void Frames(Child& child, float seconds) {
    const float frameTime = engine::Runtime::Current().frameTime();
    for (float t = 0; t < seconds - 1e-4f; t += frameTime) child.player().Frame();
}

bool Aim(Child& child, const std::string& outline, float seconds) {
    Vector2 at;
    if (!child.WhereIs(outline, at)) return false;
    return child.player().MoveTo(ScriptTarget::Screen(at.x, at.y - UnitOnScreen()), seconds);
}

}  // namespace

void CarryPiece(Child& child, const std::string& button, const std::string& outline, float hold) {
    if (!child.IsThere(button)) return;  // placed already
    // Something may come over the scene meanwhile (an ad): the child lets go, lets the
    // reflexes deal with it, and carries the piece again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Pressed(child, button, "hold " + button);
        Frames(child, hold + 0.15f);
        // The camera may move to the piece's place as it comes loose: aim, then aim again.
        if (Aim(child, outline, 0.5f) && Aim(child, outline, 0.15f)) Frames(child, 0.4f);
        child.player().Release();
        child.Watch(0.15f);
        if (!child.IsThere(button)) return;  // placed: the button has left its list
    }
    throw PlaybookStuck(child.step(), "carry " + button, "its piece to stay on " + outline);
}

void Push(Child& child, const std::string& control, float seconds) {
    const int frames =
        std::max(1, static_cast<int>(seconds / engine::Runtime::Current().frameTime()));
    int held = 0;
    HoldUntil(
        child, control, "a push on " + control, [&] { return ++held > frames; }, seconds + 1);
}

}  // namespace worksite
