#include "services/analytics/simulated_analytics.h"

namespace services {

SimulatedAnalytics::SimulatedAnalytics(std::filesystem::path dataFolder, bool keepInMemory)
    : log_(std::move(dataFolder), keepInMemory),
      appMetrica_(log_),
      gameAnalytics_(log_),
      firebase_(log_),
      adjust_(log_) {}

}  // namespace services
