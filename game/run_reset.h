#pragma once
// Every run-scoped static of the game back to its value at launch. The app calls it at
// start and every test fixture in its set-up, so no run sees another's leftovers. It sits
// above every area of the game (core knows nothing of ads, flow or the levels): a class
// with run-scoped statics, in whatever area, adds its ResetRunState() call to run_reset.cpp.

void ResetGameRunState();
