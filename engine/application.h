#pragma once
// Facts about the device and the running application, and the few things the game may ask
// of it (open a web address, quit). The headless backend keeps them as settable values so
// tests can pose as any device; the desktop backend fills them from the machine.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

struct DeviceFacts {
    std::string version = "1.0.0";
    std::string identifier = "com.quillnest.bricklane";
    std::string systemLanguage = "English";
    int systemMemorySize = 4096;  // megabytes
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::filesystem::path persistentDataPath;
    int vibrations = 0;  // how often the game has buzzed the device so far
};

// Where the game keeps its files: the explicit folder (command line) if given, else the
// BRICKLANE_DATA_DIR environment variable, else $XDG_DATA_HOME/bricklane-haulers, else
// ~/.local/share/bricklane-haulers.
std::filesystem::path ResolvePersistentDataPath(const std::filesystem::path& explicitFolder = {});

class Application {
  public:
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& systemLanguage();
    static int systemMemorySize();
    static NetworkReachability internetReachability();
    static std::string persistentDataPath();
    static bool isPlaying();
    static void OpenURL(const std::string& url);
    static void Quit();
};

// The device's buzzer: a short vibration (a missed drop). Headless runs count the buzzes.
class Handheld {
  public:
    static void Vibrate();
};

}  // namespace engine
