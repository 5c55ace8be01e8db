/*
 * Static front for the current Runtime: each call looks the runtime up afresh and forwards to its
 * device facts, its preference store or the runtime itself, so no state is kept here. The
 * exception is the choice of data folder, which depends only on its argument, the environment and
 * the working directory.
 */
#include "engine/application.h"

#include <cstdlib>

#include "engine/player_prefs.h"
#include "engine/runtime.h"

namespace engine {

std::filesystem::path ResolvePersistentDataPath(const std::filesystem::path& explicitFolder) {
    if (!explicitFolder.empty()) return explicitFolder;
    // getenv gives null for an unset variable, and the second test treats an empty one as unset
    // too. This folder is used exactly as given, while the XDG and HOME choices append the game's
    // own subfolder: XDG_DATA_HOME=/data gives /data/bricklane-haulers.
    if (const char* env = std::getenv("BRICKLANE_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bricklane-haulers";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bricklane-haulers";
    // Last resort when none of the variables is set: a folder under the working directory, so the
    // result depends on where the program was started.
    return std::filesystem::current_path() / "bricklane-data";
}

namespace {
DeviceFacts& D() {
    return Runtime::Current().device();
}
PlayerPrefsStore& P() {
    return Runtime::Current().prefs();
}
}  // namespace

// Returns a reference into the device facts, not a copy, so a later change to them shows through
// it.
const std::string& Application::version() {
    return D().version;
}
const std::string& Application::identifier() {
    return D().identifier;
}
const std::string& Application::systemLanguage() {
    return D().systemLanguage;
}
int Application::systemMemorySize() {
    return D().systemMemorySize;
}
NetworkReachability Application::internetReachability() {
    return D().internetReachability;
}
std::string Application::persistentDataPath() {
    return D().persistentDataPath.string();
}
bool Application::isPlaying() {
    // Only asks whether a runtime exists, without fetching it as the other calls do.
    return Runtime::HasCurrent();
}
void Application::OpenURL(const std::string& url) {
    Runtime::Current().OpenURL(url);
}
void Application::Quit() {
    Runtime::Current().RequestQuit();
}
void Handheld::Vibrate() {
    ++D().vibrations;
}

int PlayerPrefs::GetInt(const std::string& k, int f) {
    return P().GetInt(k, f);
}
float PlayerPrefs::GetFloat(const std::string& k, float f) {
    return P().GetFloat(k, f);
}
std::string PlayerPrefs::GetString(const std::string& k, const std::string& f) {
    return P().GetString(k, f);
}
void PlayerPrefs::SetInt(const std::string& k, int v) {
    P().SetInt(k, v);
}
void PlayerPrefs::SetFloat(const std::string& k, float v) {
    P().SetFloat(k, v);
}
void PlayerPrefs::SetString(const std::string& k, const std::string& v) {
    P().SetString(k, v);
}
bool PlayerPrefs::HasKey(const std::string& k) {
    return P().HasKey(k);
}
void PlayerPrefs::DeleteKey(const std::string& k) {
    P().DeleteKey(k);
}
void PlayerPrefs::DeleteAll() {
    P().DeleteAll();
}
void PlayerPrefs::Save() {
    P().Save();
}

}  // namespace engine
