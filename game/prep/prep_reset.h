#pragma once
// The preparation scenes' run-scoped statics (the scene managers and the shown vehicle's
// slots) back to their values at launch; part of the game's new-run reset.

void ResetPrepRunState();
