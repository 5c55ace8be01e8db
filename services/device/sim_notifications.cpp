/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file. The constructor loads the file once, and each later change rewrites it whole while mutex_
 * is held, so the file follows the order of the changes. Nothing here fires a notification or
 * removes one whose time has passed; entries stay until they are cancelled.
 */
#include "services/device/sim_notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/file_io.h"
#include "engine/log.h"

namespace services {

using nlohmann::json;

namespace {

constexpr const char* kContext = "SimNotifications";

// Drops the fraction of a second, so a fire time of 12.9 s comes back as 12 s after a restart.
std::int64_t ToSeconds(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromSeconds(std::int64_t s) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(s));
}

json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"group", c.group},
            {"importance", c.importance}};
}

// Load reads these keys with at(), so a key renamed or left out here makes the saved file unusable
// on the next start.
json ToJson(const ScheduledNotification& s) {
    const auto& n = s.notification;
    return {{"id", s.id},
            {"channel", s.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", ToSeconds(n.fireTime)}};
}

}  // namespace

SimNotifications::SimNotifications(std::filesystem::path dataFolder)
    : file_(dataFolder.empty() ? std::filesystem::path{} : dataFolder / "notifications.json") {
    // Runs without the lock, as no other thread can have this object yet.
    Load();
}

void SimNotifications::Load() {
    std::error_code ec;
    // No folder or no file yet is a normal first start and gives no warning.
    if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
    auto text = engine::ReadFile(file_);
    // Parsing with exceptions off yields a discarded value for bad text, and an unreadable file
    // becomes null. Neither is an object, so both reach the same catch below.
    json root = text ? json::parse(*text, nullptr, false) : json();
    try {
        if (!root.is_object()) throw std::runtime_error("not a JSON object");
        // A missing key or a wrong type throws, so one bad entry rejects the whole file.
        for (const auto& c : root.at("channels"))
            channels_.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                 c.at("description").get<std::string>(),
                                 c.at("group").get<std::string>(), c.at("importance").get<int>()});
        for (const auto& s : root.at("scheduled")) {
            LocalNotification n{s.at("title").get<std::string>(), s.at("text").get<std::string>(),
                                s.at("smallIcon").get<std::string>(),
                                s.at("largeIcon").get<std::string>(),
                                FromSeconds(s.at("fireTime").get<std::int64_t>())};
            scheduled_.push_back({s.at("id").get<int>(), s.at("channel").get<std::string>(), n});
            // Keeps new ids clear of loaded ones: after ids 3 and 7 the next is 8. The counter
            // itself is not saved, so with nothing scheduled a restart begins again at 1.
            nextId_ = std::max(nextId_, scheduled_.back().id + 1);
        }
    } catch (const std::exception& e) {
        // Entries read before the bad one are already in the lists, so both are emptied to avoid a
        // half-loaded state. The file on disk stays until the next Save replaces it.
        channels_.clear();
        scheduled_.clear();
        engine::Debug::LogWarning(
            file_.string() + " is unusable (" + e.what() + "); starting with no notifications",
            kContext);
    }
}

void SimNotifications::Save() const {
    if (file_.empty()) return;
    json root = {{"channels", json::array()}, {"scheduled", json::array()}};
    for (const auto& c : channels_) root["channels"].push_back(ToJson(c));
    for (const auto& s : scheduled_) root["scheduled"].push_back(ToJson(s));
    std::string error;
    // A failed write only warns; the lists in memory remain in force and the next change tries
    // again.
    if (!engine::WriteFileAtomically(file_, root.dump(2) + "\n", &error))
        engine::Debug::LogWarning("could not save notifications: " + error, kContext);
}

void SimNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const auto& c) { return c.id == channel.id; });
    // Registering a known id replaces that channel in place, so ids stay unique and the order is
    // kept.
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Save();
}

int SimNotifications::SendNotification(const LocalNotification& notification,
                                       const std::string& channelId) {
    std::lock_guard lock(mutex_);
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const auto& c) { return c.id == channelId; });
    if (!known) {
        engine::Debug::LogWarning(
            "no notification channel \"" + channelId + "\"; the notification was dropped",
            kContext);
        // Returned before nextId_ is touched, so a dropped notification uses up no id and causes
        // no write.
        return -1;
    }
    scheduled_.push_back({nextId_++, channelId, notification});
    Save();
    return scheduled_.back().id;
}

void SimNotifications::CancelAllNotifications() {
    std::lock_guard lock(mutex_);
    // Channels stay registered and nextId_ runs on, so ids from before the cancel are not given
    // out again in this run.
    scheduled_.clear();
    Save();
}

std::vector<NotificationChannel> SimNotifications::Channels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

std::vector<ScheduledNotification> SimNotifications::ScheduledNotifications() const {
    std::lock_guard lock(mutex_);
    return scheduled_;
}

}  // namespace services
