#pragma once
// Local notifications with channels, as the device's notification centre offers them.
// Calls are synchronous: nothing here calls the game back.

#include <chrono>
#include <string>
#include <vector>

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    int importance = 3;  // the platform's default importance
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

class Notifications {
  public:
    virtual ~Notifications() = default;

    // Registering a channel id again replaces its fields.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` on channel `channelId` and returns its id; -1 (and nothing
    // scheduled) when no such channel was registered.
    virtual int SendNotification(const LocalNotification& notification,
                                 const std::string& channelId) = 0;
    virtual void CancelAllNotifications() = 0;

    virtual std::vector<NotificationChannel> Channels() const = 0;
    virtual std::vector<ScheduledNotification> ScheduledNotifications() const = 0;
};

}  // namespace services
