#pragma once
// The values the simulated remote services have activated: key -> value text, read from any
// thread while a fetch replaces them on the SDK thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace services {

class RemoteValues {
  public:
    void Replace(std::map<std::string, std::string> values);
    bool HasKey(const std::string& key) const;
    std::optional<std::string> Text(const std::string& key) const;

    std::string GetString(const std::string& key, const std::string& fallback) const;
    int GetInt(const std::string& key, int fallback) const;  // a whole number, else fallback
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;  // "true"/"false"/"1"/"0"

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
};

}  // namespace services
