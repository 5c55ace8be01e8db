#pragma once

#include "app/command_line.h"

namespace app {

// Runs a parsed command; returns the process exit status.
int Main(const Command& command);
int Play(const PlayOptions& options);

}  // namespace app
