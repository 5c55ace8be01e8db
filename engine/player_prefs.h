#pragma once
// Persistent key/value settings, one JSON file in the persistent data folder. Values are
// kept in memory and written (atomically) on Save() and when the game quits.

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PlayerPrefsStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // Loads `file` if it exists. A corrupt or unreadable file is kept beside it as
    // "<file>.corrupt", reported on the console, and the store starts empty.
    explicit PlayerPrefsStore(std::filesystem::path file);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file when something changed since the last save. Returns false (and logs)
    // when the file could not be written.
    bool Save();

    const std::filesystem::path& file() const { return file_; }

  private:
    void Set(const std::string& key, Value value);
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

// The game's view of the current runtime's store.
class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
