#pragma once
// `bricklane autoplay`: the game played from the splash by a pretend child, through real
// input only. The child accepts the policy on a first start, goes to each level asked for,
// opens a locked one by watching the rewarded video, closes every full-screen ad once its
// close button shows, and hands each scene to that scene's playbook until the chain is back
// on the level page; then the next level.
//
// One line per level on standard output, then
//   autoplay: 20 levels completed, 2714.3 s of game time, 4.1 s wall, 662x real time
// Exit 0 only when every level asked for ended completed in the save file with the menu back;
// on a stuck step the scene, the step, what it waited for and a screenshot path, exit 1.

#include <ostream>

#include "app/command_line.h"

namespace app {

int RunAutoplay(const AutoplayCommand& command);
int RunAutoplay(const AutoplayCommand& command, std::ostream& out);

}  // namespace app
