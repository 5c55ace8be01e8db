#pragma once
// The `bricklane` command line.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct PlayOptions {
    bool headless = false;
    bool fullscreen = false;
    std::optional<int> frames;  // run this many frames, then quit
    std::filesystem::path screenshot;
    std::string scene;  // start scene; empty: the game's first scene
    std::filesystem::path dataDir;
    std::optional<unsigned> seed;
    std::filesystem::path script;
    std::string expectScene;
};

// `bricklane progress show|reset|unlock-all [--data-dir DIR]`
struct ProgressCommand {
    std::string action;
    std::filesystem::path dataDir;
};

struct HelpRequest {};

struct CommandLineError {
    std::string message;  // one line
};

using Command = std::variant<PlayOptions, ProgressCommand, HelpRequest, CommandLineError>;

Command ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
