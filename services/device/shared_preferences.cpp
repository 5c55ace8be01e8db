/*
 * Guards a key-value store with one mutex so that several threads can read and write preferences.
 * A write changes the store in memory and, when there is a data folder, saves it before the lock
 * is released, so two saves cannot overlap.
 */
#include "services/device/shared_preferences.h"

namespace services {

// An empty folder gives the store an empty path and turns saving off, which keeps the put and
// remove calls in memory.
FileSharedPreferences::FileSharedPreferences(const std::filesystem::path& dataFolder)
    : store_(dataFolder.empty() ? std::filesystem::path{} : dataFolder / "shared_prefs.json"),
      persistent_(!dataFolder.empty()) {}

std::string FileSharedPreferences::GetString(const std::string& key,
                                             const std::string& fallback) const {
    std::lock_guard lock(mutex_);
    return store_.GetString(key, fallback);
}

int FileSharedPreferences::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(mutex_);
    return store_.GetInt(key, fallback);
}

bool FileSharedPreferences::Contains(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return store_.HasKey(key);
}

void FileSharedPreferences::PutString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    store_.SetString(key, value);
    if (persistent_) store_.Save();
}

void FileSharedPreferences::PutInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    store_.SetInt(key, value);
    if (persistent_) store_.Save();
}

void FileSharedPreferences::Remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    store_.DeleteKey(key);
    if (persistent_) store_.Save();
}

}  // namespace services
