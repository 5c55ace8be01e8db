#pragma once
// `bricklane progress show|reset|unlock-all [--data-dir DIR]`: look at or change the
// child's saved progress without starting the game, in the same files the game uses.

#include <ostream>

#include "app/command_line.h"

namespace app {

// show        prints the record the game would start with, as its save text, on one line.
//             A missing file gives the shipped values; an unreadable one gives them too,
//             followed by a second line saying that they are the initial values and why the
//             file could not be read (exit 0 either way: the output is what the game would
//             see).
// reset       writes the shipped values.
// unlock-all  opens every level of both stages (every stored entry of both unlock arrays)
//             and saves. It refuses (exit 1, nothing written) when the file cannot be
//             loaded, rather than replacing a save it could not read.
// Returns the process exit status: 0 done, 1 failed (the console line says why), 2 for an
// unknown action. The data folder is --data-dir, else the game's usual one.
int RunProgressCommand(const ProgressCommand& command);
int RunProgressCommand(const ProgressCommand& command, std::ostream& out);

}  // namespace app
