/*
 * Keeps typed settings in a map that is filled from a JSON file at construction and written back
 * as a whole by Save. Changes go through Set or the delete methods, which raise dirty_ only when
 * the contents really change; Save does nothing while it is down. Reads are strict about type and
 * never touch the file.
 */
#include "engine/player_prefs.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/file_io.h"
#include "engine/log.h"

namespace engine {

namespace {
constexpr const char* kContext = "PlayerPrefs";
}

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PlayerPrefsStore::Load() {
    std::error_code ec;
    // A missing file is the normal first start: no warning, just an empty store.
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = ReadFile(file_);
    std::string problem;
    if (!text) {
        problem = "cannot read the file";
    } else {
        // With exceptions off, malformed text yields a discarded value, which also fails the
        // object test below.
        auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (!json.is_object()) {
            problem = "not a JSON object";
        } else {
            for (auto& [key, v] : json.items()) {
                // The range test comes before narrowing to int; 3000000000, for example, matches
                // no branch and is reported as a bad value.
                if (v.is_number_integer() && v.get<long long>() >= INT32_MIN &&
                    v.get<long long>() <= INT32_MAX)
                    values_[key] = v.get<int>();
                else if (v.is_number_float())
                    values_[key] = v.get<float>();
                else if (v.is_string())
                    values_[key] = v.get<std::string>();
                else
                    problem = "bad value for key \"" + key + "\"";
            }
        }
    }
    if (problem.empty()) return;
    // One bad entry rejects the whole file, so values already read are dropped too.
    values_.clear();
    auto kept = file_;
    // Appends to the full name, giving "prefs.json.corrupt" for "prefs.json".
    kept += ".corrupt";
    std::filesystem::rename(file_, kept, ec);
    Debug::LogWarning("settings file " + file_.string() + " is unusable (" + problem +
                          "); kept it as " + kept.string() + " and started with empty settings",
                      kContext);
}

// No conversion between types: a key stored as a float gives the fallback here, as a missing key
// does.
int PlayerPrefsStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float PlayerPrefsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string PlayerPrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void PlayerPrefsStore::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    // Variant equality includes the type, so replacing int 1 with float 1 still counts as a
    // change.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void PlayerPrefsStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool PlayerPrefsStore::Save() {
    if (!dirty_) return true;
    // Starts as an explicit object so that an empty store is written as {} and not as null, which
    // Load would reject.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        std::visit([&json, &key](const auto& x) { json[key] = x; }, entry.second);
    }
    std::string error;
    if (!WriteFileAtomically(file_, json.dump(2) + "\n", &error)) {
        Debug::LogError("could not save settings: " + error, kContext);
        return false;
    }
    // Cleared only after a successful write, so a failed Save is tried again by the next one.
    dirty_ = false;
    return true;
}

}  // namespace engine
