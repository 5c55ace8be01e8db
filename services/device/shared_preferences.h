#pragma once
// The device's shared application preferences: the store the consent SDK writes the IAB TCF
// values into ("IABTCF_PurposeConsents", "IABTCF_gdprApplies") and the game's consent
// controller reads them from. It is not the game's own settings store: the SDK writes it from
// its own thread, so every access is locked.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/player_prefs.h"

namespace services {

inline constexpr const char* kTcfPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr const char* kTcfGdprApplies = "IABTCF_gdprApplies";

class SharedPreferences {
  public:
    virtual ~SharedPreferences() = default;
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual bool Contains(const std::string& key) const = 0;
    virtual void PutString(const std::string& key, const std::string& value) = 0;
    virtual void PutInt(const std::string& key, int value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

// Kept in <dataFolder>/shared_prefs.json (written on every change; writes are rare), or only
// in memory when the folder is empty.
class FileSharedPreferences final : public SharedPreferences {
  public:
    explicit FileSharedPreferences(const std::filesystem::path& dataFolder);

    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    bool Contains(const std::string& key) const override;
    void PutString(const std::string& key, const std::string& value) override;
    void PutInt(const std::string& key, int value) override;
    void Remove(const std::string& key) override;

  private:
    mutable std::mutex mutex_;
    engine::PlayerPrefsStore store_;
    bool persistent_;
};

}  // namespace services
