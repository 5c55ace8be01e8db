/*
 * Keeps fetched settings as text and converts them only when they are read. The typed getters go
 * through Text, which copies the value out under the mutex, so parsing works on a private copy
 * after the lock is released. Replace installs a whole new map under the same mutex, so a single
 * read sees either the old set or the new one.
 */
#include "services/remote/remote_values.h"

#include <charconv>
#include <utility>

namespace services {

namespace {
template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12" gives 12, while "12abc", " 12", an empty text or
    // a value out of range gives nothing, and the getter falls back.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

void RemoteValues::Replace(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    values_ = std::move(values);
}

bool RemoteValues::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

std::optional<std::string> RemoteValues::Text(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string RemoteValues::GetString(const std::string& key, const std::string& fallback) const {
    return Text(key).value_or(fallback);
}

int RemoteValues::GetInt(const std::string& key, int fallback) const {
    auto text = Text(key);
    if (!text) return fallback;
    return Parse<int>(*text).value_or(fallback);
}

float RemoteValues::GetFloat(const std::string& key, float fallback) const {
    auto text = Text(key);
    if (!text) return fallback;
    return Parse<float>(*text).value_or(fallback);
}

bool RemoteValues::GetBool(const std::string& key, bool fallback) const {
    auto text = Text(key);
    if (!text) return fallback;
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    // The match is exact and case-sensitive, so "True" or "yes" ends up here.
    return fallback;
}

}  // namespace services
