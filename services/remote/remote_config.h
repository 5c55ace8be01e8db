#pragma once
// The remote configuration service (the one the ad settings record and the ping threshold
// come from). A fetch activates what it got and then tells every subscriber of
// FetchCompleted, on the service's own thread, how it went; values read before the first
// successful fetch are the caller's defaults.

#include <functional>
#include <string>
#include <string_view>

#include "services/device/sdk_event.h"

namespace services {

enum class ConfigRequestStatus { Success, Failed, Timeout };
std::string_view ToString(ConfigRequestStatus status);  // "Success", "Failed", "Timeout"

struct ConfigResponse {
    ConfigRequestStatus requestStatus = ConfigRequestStatus::Failed;
};

class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;

    // The cloud services' start-up and anonymous sign-in; each fails without a network.
    virtual void InitializeServices(std::function<void(bool ok)> onDone) = 0;
    virtual void SignInAnonymously(std::function<void(bool ok)> onDone) = 0;
    virtual bool IsSignedIn() const = 0;

    // Fetches with empty user and application attributes. FetchCompleted reports it to every
    // subscriber, then `onDone` (if any) to this caller alone.
    virtual void FetchConfigs(std::function<void(ConfigResponse)> onDone = {}) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback = false) const = 0;
    // A JSON-valued key as its JSON text.
    virtual std::string GetJson(const std::string& key,
                                const std::string& fallback = "{}") const = 0;

    SdkEvent<ConfigResponse> FetchCompleted;
};

}  // namespace services
