/*
 * Builds the playbooks' finger moves on the engine's Child: wait for an object, press it, slide,
 * release. A press or slide that fails throws PlaybookStuck with the current step and the player's
 * last error.
 */
#include "game/prep/prep_playbook.h"

#include "engine/input.h"
#include "game/prep/prep_vehicles.h"

using namespace engine;

namespace prep::play {

namespace {
constexpr float kUnitsHigh = 10;
constexpr float kPatience = 20;
}  // namespace

int ShownVehicle(const Child& child) {
    // If several vehicles are shown, the lowest index wins.
    for (int i = 0; i < kVehicleCount; ++i)
        if (child.IsThere(Numbered("Cranes", i))) return i;
    return -1;
}

float PixelsPerUnit() {
    // A screen 1080 pixels high gives 108 pixels per unit.
    return static_cast<float>(Screen::height()) / kUnitsHigh;
}

Vector2 Below(Child& child, const std::string& name, float lift) {
    Vector2 at;
    child.WaitUntil(
        name + " on the screen", [&] { return child.WhereIs(name, at); }, kPatience);
    // On that screen a lift of 1 turns y = 540 into 432.
    return {at.x, at.y - lift * PixelsPerUnit()};
}

void PressOn(Child& child, const std::string& name) {
    child.WaitUntilShown(name, kPatience);
    if (!child.player().Press(ScriptTarget::Named(name)))
        throw PlaybookStuck(child.step(), "press " + name, child.player().lastError());
}

void SlideTo(Child& child, Vector2 screen, float seconds) {
    if (!child.player().MoveTo(ScriptTarget::Screen(screen.x, screen.y), seconds))
        throw PlaybookStuck(child.step(), "slide the finger", child.player().lastError());
}

void Lift(Child& child) {
    // Does nothing when no finger is down, so it can follow any step.
    if (child.player().pressed()) child.player().Release();
}

}  // namespace prep::play
