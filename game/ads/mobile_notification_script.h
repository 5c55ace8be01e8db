#pragma once
// Weekend reminders: one local notification for every Saturday and every Sunday of the
// current month, with the remotely set text of its day. Scheduled afresh each time the
// main menu starts.

#include <chrono>
#include <vector>

#include "engine/component.h"

class MobileNotificationScript : public engine::Component {
  public:
    // The first component created; later ones leave it.
    static engine::Ref<MobileNotificationScript> instance;

    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kTitle = "Bricklane Haulers - Home Raising Games";
    static constexpr const char* kSaturdayTextKey = "Sat_Notification_Text";
    static constexpr const char* kSundayTextKey = "Sun_Notification_Text";
    // Reminders come in the late morning, when a child may be allowed to play.
    static constexpr int kReminderHour = 10;

    void Start() override;

    // Registers the channel and schedules the reminders of the month that `now` falls in
    // (local time): every Saturday in ascending order, then every Sunday.
    static void ScheduleWeekendReminders(std::chrono::system_clock::time_point now);

    // The dates of the month that fall on `dayOfWeek`, ascending.
    static std::vector<std::chrono::year_month_day> DaysOfMonth(std::chrono::year_month month,
                                                                std::chrono::weekday dayOfWeek);

    static void ResetRunState() { instance = nullptr; }
};
