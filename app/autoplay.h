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

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/face.h"
#include "engine/playbook.h"
#include "engine/runtime.h"

namespace app {

struct LevelToPlay {
    int stage;  // 0 Building, 1 House
    int level;  // 0 to 9
};

// The levels a command asks for, in the order they are played (Building first).
std::vector<LevelToPlay> LevelsOf(const AutoplayCommand& command);

using PlaybookLookup = std::function<const engine::Playbook*(const std::string& scene)>;

// Plays `levels` from the first scene on a runtime set up as the game sets itself up, its
// data in `folder`, writing the lines to `out`; returns the exit status. `playbooks` gives
// each scene's playbook (the registry's unless a test stands in for scenes).
int PlayLevels(engine::Runtime& runtime, const ScreenshotFn& screenshot,
               const std::filesystem::path& folder, const std::vector<LevelToPlay>& levels,
               std::ostream& out, const PlaybookLookup& playbooks);

int RunAutoplay(const AutoplayCommand& command);
int RunAutoplay(const AutoplayCommand& command, std::ostream& out);

}  // namespace app
