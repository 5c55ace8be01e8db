#pragma once
// The engine's remote settings ("pingThreshold", "ReviewGame_19", the weekend reminder
// texts...). The device fetches them once at start-up on its own; ForceUpdate fetches again.
// Until a fetch has succeeded every read gives the caller's default.

#include <functional>
#include <string>

#include "services/device/sdk_event.h"

namespace services {

class RemoteSettings {
  public:
    virtual ~RemoteSettings() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback = false) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;

    // `onDone(updatedFromServer)` on the service's thread, after Completed.
    virtual void ForceUpdate(std::function<void(bool updatedFromServer)> onDone = {}) = 0;

    // Raised after every fetch with whether it brought the server's values.
    SdkEvent<bool> Completed;
};

}  // namespace services
