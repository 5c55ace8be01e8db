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

void Push(Child& child, const std::string& control, float seconds) {
    const int frames =
        std::max(1, static_cast<int>(seconds / engine::Runtime::Current().frameTime()));
    int held = 0;
    HoldUntil(
        child, control, "a push on " + control, [&] { return ++held > frames; }, seconds + 1);
}

}  // namespace worksite
