#pragma once
// Every run-scoped static of the game back to its value at launch. The app calls it at
// start and every test fixture in its set-up, so no run sees another's leftovers. A class
// with run-scoped statics adds its ResetRunState() call to run_reset.cpp.

void ResetGameRunState();
