#pragma once
// The ad package's phone-side class "com.quillnest.device.QNMonetization": the ad log goes
// to it rather than to the console, and it answers the device's advertising id. Callable
// from any thread.

#include <string>

#include "services/device/activity.h"

namespace services {

inline constexpr const char* kMonetizationClassName = "com.quillnest.device.QNMonetization";

class QNMonetization {
  public:
    virtual ~QNMonetization() = default;

    virtual void logMessage(const std::string& message) = 0;
    virtual void logError(const std::string& message) = 0;
    // The advertising id; throws std::runtime_error when there is no activity or no id.
    virtual std::string getAdvertisingId(const Activity* currentActivity) = 0;
};

}  // namespace services
