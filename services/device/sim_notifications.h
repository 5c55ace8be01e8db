#pragma once
// The simulated notification centre: channels and scheduled notifications survive restarts
// in <dataFolder>/notifications.json (memory only with no folder), so a tester can read what
// the game has scheduled.

#include <filesystem>
#include <mutex>

#include "services/device/notifications.h"

namespace services {

class SimNotifications final : public Notifications {
  public:
    explicit SimNotifications(std::filesystem::path dataFolder);

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification,
                         const std::string& channelId) override;
    void CancelAllNotifications() override;
    std::vector<NotificationChannel> Channels() const override;
    std::vector<ScheduledNotification> ScheduledNotifications() const override;

  private:
    void Load();
    void Save() const;  // mutex_ held

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace services
