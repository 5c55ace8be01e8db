/*
 * Turns the argument list into a single Command. The first word chooses the parser: "progress" and
 * "autoplay" have their own, and everything else is read as play options. Each parser walks the
 * list once from left to right over a struct of defaults and returns at the first bad argument, so
 * a caller gets either a complete command or one error message. Paths are stored as typed; nothing
 * here checks that they exist.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace app {

namespace {
// Used by both the --loops check and its message, so the two stay in step.
constexpr int kMostLoops = 1000;

// Reads the whole text as a decimal number. The sign test makes int and unsigned behave alike,
// since from_chars would take a minus for int. Comparing the end pointer refuses trailing
// characters: "12x" stops at the x and fails. A number too large for T comes back as an error
// code, and empty text fails before that.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The parsers return this from functions of type Command, where it becomes the variant's error
// alternative.
CommandLineError Error(std::string message) {
    return {std::move(message)};
}

// Starts at 1 because args[0] is the word "progress" itself. The action and --data-dir may come in
// either order.
Command ParseProgress(const std::vector<std::string>& args) {
    ProgressCommand cmd;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-dir") {
            if (++i >= args.size()) return Error("--data-dir needs a folder");
            cmd.dataDir = args[i];
        } else if (cmd.action.empty() && (a == "show" || a == "reset" || a == "unlock-all")) {
            cmd.action = a;
        } else {
            return Error("progress: unknown argument '" + a + "' (use show, reset or unlock-all)");
        }
    }
    if (cmd.action.empty()) return Error("progress needs one of: show, reset, unlock-all");
    return cmd;
}
// "3" or "2-5", within 1..10.
bool ParseLevels(const std::string& text, int& first, int& last) {
    // With "2-5" the dash is at 1, giving "2" and "5". Extra or missing parts fail in ParseNumber:
    // "2-5-7" leaves "5-7" as the second number, and "3-" leaves an empty one.
    auto dash = text.find('-');
    unsigned a = 0, b = 0;
    if (dash == std::string::npos) {
        if (!ParseNumber(text, a)) return false;
        b = a;
    } else if (!ParseNumber(text.substr(0, dash), a) || !ParseNumber(text.substr(dash + 1), b)) {
        return false;
    }
    // These three tests together keep both numbers within 1 to 10, so the casts lose nothing. The
    // outputs are written only after them, and a refused range leaves the caller's values alone.
    if (a < 1 || b > 10 || a > b) return false;
    first = static_cast<int>(a);
    last = static_cast<int>(b);
    return true;
}

// Here the value is only looked at through v, and each option that uses it must step i past it; a
// flag such as --window must not. A missing step would make the loop read the value as the next
// argument.
Command ParseAutoplay(const std::vector<std::string>& args) {
    AutoplayCommand cmd;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Null when the option is the last argument, so each use tests it first.
        const std::string* v = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (a == "--window") {
            cmd.window = true;
        } else if (a == "--stage") {
            if (!v) return Error("--stage needs building, house or both");
            // Both flags are assigned, replacing the default of both stages: "house" clears
            // building and sets house. An unknown word clears both, which is how the next test
            // recognises it.
            cmd.building = *v == "building" || *v == "both";
            cmd.house = *v == "house" || *v == "both";
            if (!cmd.building && !cmd.house)
                return Error("--stage: '" + *v + "' is not building, house or both");
            ++i;
        } else if (a == "--levels") {
            if (!v || !ParseLevels(*v, cmd.firstLevel, cmd.lastLevel))
                return Error("--levels needs A-B with 1 <= A <= B <= 10");
            ++i;
        } else if (a == "--data-dir") {
            if (!v || v->empty()) return Error("--data-dir needs a folder");
            cmd.dataDir = *v;
            ++i;
        } else if (a == "--seed") {
            unsigned n = 0;
            if (!v || !ParseNumber(*v, n)) return Error("--seed needs a whole number");
            cmd.seed = n;
            ++i;
        } else if (a == "--loops") {
            int n = 0;
            // Signs are already refused by ParseNumber, so the lower bound is there for "0"; 1000
            // passes and 1001 does not.
            if (!v || !ParseNumber(*v, n) || n < 1 || n > kMostLoops)
                return Error("--loops needs a number from 1 to " + std::to_string(kMostLoops));
            // Once set, even to 1, the option counts as given, and the contact sheet check after
            // the loop refuses it.
            cmd.loops = n;
            ++i;
        } else if (a == "--frame-stats") {
            cmd.frameStats = true;
        } else if (a == "--resume") {
            cmd.resume = true;
        } else if (a == "--contact-sheet") {
            if (!v || v->empty()) return Error("--contact-sheet needs a file");
            cmd.contactSheet = *v;
            ++i;
        } else {
            return Error("autoplay: unknown argument '" + a + "' (see --help)");
        }
    }
    // The sheet is made from two identical fresh runs.
    if (!cmd.contactSheet.empty() &&
        (cmd.window || cmd.resume || cmd.loops || !cmd.dataDir.empty()))
        return Error(
            "--contact-sheet plays fresh runs: not with --window, --resume, --loops or "
            "--data-dir");
    // The conflict check stands after the loop so that it sees all the options, whatever order
    // they came in.
    return cmd;
}

}  // namespace

// The two command words count only in first place; later on, "progress" is an unknown option. No
// arguments at all gives the default PlayOptions.
Command ParseCommandLine(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "progress") return ParseProgress(args);
    if (!args.empty() && args[0] == "autoplay") return ParseAutoplay(args);
    PlayOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the option's value and steps i onto it in one go, unlike the look-ahead in
        // ParseAutoplay. At the end of the list it returns null and leaves i where it is.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)what;
            return &args[++i];
        };
        // Returns at once, dropping options already read. An error further left still wins:
        // "--bogus --help" is an error, "--help --bogus" shows the help.
        if (a == "--help" || a == "-h") return HelpRequest{};
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames") {
            auto v = value("frames");
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n <= 0)
                return Error("--frames needs a positive number");
            o.frames = n;
        } else if (a == "--seed") {
            auto v = value("seed");
            unsigned n = 0;
            if (!v || !ParseNumber(*v, n)) return Error("--seed needs a whole number");
            o.seed = n;
        } else if (a == "--screenshot" || a == "--scene" || a == "--data-dir" || a == "--script" ||
                   a == "--expect-scene") {
            auto v = value(a.c_str());
            if (!v || v->empty()) return Error(a + " needs a value");
            // The reference a was bound before value() moved i, so it still names the option and
            // not its value.
            if (a == "--screenshot") o.screenshot = *v;
            if (a == "--scene") o.scene = *v;
            if (a == "--data-dir") o.dataDir = *v;
            if (a == "--script") o.script = *v;
            if (a == "--expect-scene") o.expectScene = *v;
        } else {
            return Error("unknown option '" + a + "' (see --help)");
        }
    }
    return o;
}

// The option names and the 1 to 10 level range are typed by hand here, so a change in the parsers
// has to be repeated in this text. A closing parenthesis directly followed by a double quote would
// end the raw string early.
std::string UsageText() {
    return R"(Bricklane Haulers - build, drive and wash construction vehicles.

usage: bricklane [options]
       bricklane progress show|reset|unlock-all [--data-dir DIR]
       bricklane autoplay [--stage building|house|both] [--levels A-B] [--data-dir DIR]
                          [--window] [--seed N] [--loops N] [--frame-stats] [--resume]
                          [--contact-sheet FILE]

options:
  --headless            run without a window (game time is not tied to the clock)
  --frames N            run N frames, then quit
  --screenshot PATH     write the last frame as a PNG when quitting
  --scene NAME          start in this scene
  --data-dir DIR        keep saves, settings and logs in DIR
  --fullscreen          start in full screen
  --seed N              seed the game's random numbers
  --script FILE         play the steps of FILE (wait, tap, press, release, hold, drag,
                        key back, screenshot; one per line, # for comments)
  --expect-scene NAME   exit 0 as soon as NAME is active, 1 if the frames run out first
  --help                show this text

progress:
  show                  print the saved progress record
  reset                 write the initial progress record
  unlock-all            open every level of both stages

autoplay: a pretend child plays the game from the splash through real taps, one line
per level; exit 0 when every level asked for ended completed in the save file.
  --stage S             building, house or both (default both, Building first)
  --levels A-B          the levels to play, 1 to 10 (default 1-10; "3" is 3-3)
  --data-dir DIR        play in DIR (default: a fresh folder, removed after a clean run);
                        without a services.json there, quick ads that always fill
  --window              play at real speed in the window
  --seed N              seed the game's and the simulated ads' random numbers
  --loops N             play it all N times on one process, printing the live counts
                        (objects, components, tweens, routines, calls, listeners) on every
                        return to the menu and the memory after every loop
  --frame-stats         per scene: its frames' longest and 99th percentile (without
                        drawing) and its load (build, awake and first frame)
  --resume              skip the levels already completed in the save file
  --contact-sheet FILE  a PNG of every scene half way through its playbook (both stages'
                        work scenes), from two fresh runs
)";
}

}  // namespace app
