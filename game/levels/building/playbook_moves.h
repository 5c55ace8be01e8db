#pragma once
// What a child's hands do in the building and decoration levels, for their playbooks:
// holding a list button until its piece comes loose and carrying it onto its outline, and
// holding a control while watching the scene. Only the scripted player and the child's eyes.

#include <functional>
#include <string>

#include "engine/playbook.h"

namespace worksite {

// One world unit on the screen, in pixels, at the standard view (10 units tall).
float UnitOnScreen();

// Waits until `button` can be pressed, holds it until its piece comes loose (`hold`
// seconds), carries the floating piece (a unit above the finger) onto `outline` and lets go
// once it has rested there a moment.
void CarryPiece(engine::Child& child, const std::string& button, const std::string& outline,
                float hold);

// Presses `control` for `seconds` (a short push) once it can be pressed; holding until
// something is seen is the site's HoldUntil (game/levels/site/work_site.h).
void Push(engine::Child& child, const std::string& control, float seconds);

}  // namespace worksite
