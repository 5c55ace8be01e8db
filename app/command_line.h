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

// `bricklane autoplay [--stage building|house|both] [--levels A-B] [--data-dir DIR]
// [--window] [--seed N] [--loops N] [--frame-stats] [--resume] [--contact-sheet FILE]`: the
// game played from the splash by a pretend child.
struct AutoplayCommand {
    bool building = true;  // the stages to play, Building first
    bool house = true;
    int firstLevel = 1;  // as the child counts them, 1 to 10
    int lastLevel = 10;
    std::filesystem::path dataDir;  // empty: a fresh folder, removed after a clean run
    bool window = false;            // play at real speed in a window
    std::optional<unsigned> seed;
    // The whole requested game this many times on one process; given, the run prints the
    // live counts on every return to the menu and the memory after every loop.
    std::optional<int> loops;
    bool frameStats = false;  // the longest and the 99th-percentile frame and the load, per scene
    bool resume = false;      // skip the levels the save file already has completed
    // Plays twice: once to time each scene, once to take its picture half way; then one
    // sheet of them all.
    std::filesystem::path contactSheet;
};

struct HelpRequest {};

struct CommandLineError {
    std::string message;  // one line
};

using Command =
    std::variant<PlayOptions, ProgressCommand, AutoplayCommand, HelpRequest, CommandLineError>;

Command ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
