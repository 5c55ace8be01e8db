#pragma once
// The simulated monetization class. Log lines go, in the phone log's own shape
// ("I/QNMonetization: text", "E/QNMonetization: text"), to <dataFolder>/logs/monetization.log
// and are kept in memory for tests.

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "services/device/monetization_bridge.h"

namespace services {

class SimMonetizationBridge final : public QNMonetization {
  public:
    SimMonetizationBridge(const std::filesystem::path& dataFolder, std::string advertisingId);

    void logMessage(const std::string& message) override;
    void logError(const std::string& message) override;
    std::string getAdvertisingId(const Activity* currentActivity) override;

    std::vector<std::string> Lines() const;
    std::filesystem::path logFile() const { return file_; }

  private:
    void Write(char level, const std::string& message);

    const std::filesystem::path file_;
    const std::string advertisingId_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    std::vector<std::string> lines_;
};

}  // namespace services
