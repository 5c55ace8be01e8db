/*
 * Formats log messages into single lines, keeps them in memory and appends them to a file when one
 * could be opened, and hands out a fixed advertising id. The constructor settles the file once;
 * after that both log methods go through Write, whose mutex keeps memory and file in the same
 * order.
 */
#include "services/device/sim_monetization_bridge.h"

#include <stdexcept>

#include "engine/log.h"

namespace services {

SimMonetizationBridge::SimMonetizationBridge(const std::filesystem::path& dataFolder,
                                             std::string advertisingId)
    : file_(dataFolder.empty() ? std::filesystem::path{}
                               : dataFolder / "logs" / "monetization.log"),
      advertisingId_(std::move(advertisingId)) {
    if (file_.empty()) return;
    std::error_code ec;
    // The error code keeps a failure from throwing; the open below then fails too and gives the
    // warning.
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::app);
    if (!out_)
        engine::Debug::LogWarning("cannot write " + file_.string() + "; the ad log stays in memory",
                                  "QNMonetization");
}

void SimMonetizationBridge::Write(char level, const std::string& message) {
    std::string line = std::string(1, level) + "/QNMonetization: " + message;
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    // Flushed per line so the file can be followed while the game runs.
    if (out_) out_ << line << '\n' << std::flush;
}

void SimMonetizationBridge::logMessage(const std::string& message) {
    Write('I', message);
}
void SimMonetizationBridge::logError(const std::string& message) {
    Write('E', message);
}

std::string SimMonetizationBridge::getAdvertisingId(const Activity* currentActivity) {
    // Checked first, so a null activity is reported as such even when the id is empty too.
    if (!currentActivity) throw std::runtime_error("no current activity");
    if (advertisingId_.empty()) throw std::runtime_error("advertising id unavailable");
    return advertisingId_;
}

std::vector<std::string> SimMonetizationBridge::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace services
