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
// With --loops the requested game is played again and again on the same runtime, and every
// return to the menu prints the live counts (a soak run: they must come back to the same
// values); --frame-stats prints each scene's frame and load costs at the end.

#include <cstddef>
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

// One scene of a run, from its load until the next scene is on. Times are the run's game
// (unscaled) seconds; stage and level are those the child was playing (-1 before the first).
struct SceneVisit {
    std::string scene;
    int stage = -1, level = -1;
    double start = 0, end = -1;
};

// A picture to take in the visit with this ordinal (counting every visit of the run from
// 0), `after` seconds into it; put off while the loading overlay or an ad covers the scene.
struct PictureMoment {
    std::size_t visit = 0;
    std::string scene;  // the scene that visit was in when the moment was planned
    std::string label;  // under the picture: the scene, and the stage for a work scene
    double after = 0;
    std::filesystem::path file;
};

struct AutoplayOptions {
    int loops = 1;
    // The live counts on every return to the menu, and the memory after every loop.
    bool liveCounts = false;
    bool frameStats = false;
    std::vector<SceneVisit>* visits = nullptr;  // filled with the run's visits when given
    std::vector<PictureMoment> pictures;        // in visit order
};

// Plays `levels` from the first scene on a runtime set up as the game sets itself up, its
// data in `folder`, writing the lines to `out`; returns the exit status. `playbooks` gives
// each scene's playbook (the registry's unless a test stands in for scenes).
int PlayLevels(engine::Runtime& runtime, const ScreenshotFn& screenshot,
               const std::filesystem::path& folder, const std::vector<LevelToPlay>& levels,
               std::ostream& out, const PlaybookLookup& playbooks,
               const AutoplayOptions& options = {});

// The visits of a run worth a picture each, as moments half way through them, in visit
// order: the first visit of every scene, and of every work scene once per stage.
std::vector<PictureMoment> PictureMoments(const std::vector<SceneVisit>& visits,
                                          const std::filesystem::path& folder);

int RunAutoplay(const AutoplayCommand& command);
int RunAutoplay(const AutoplayCommand& command, std::ostream& out);

}  // namespace app
