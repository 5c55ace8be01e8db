#include "game/ads/mobile_notification_script.h"

#include <ctime>
#include <string>

#include "services/device/platform.h"

using namespace std::chrono;

engine::Ref<MobileNotificationScript> MobileNotificationScript::instance;

namespace {

year_month LocalMonthOf(system_clock::time_point now) {
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)};
}

// The reminder hour of that date, in local time.
system_clock::time_point FireTimeOn(year_month_day date) {
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = MobileNotificationScript::kReminderHour;
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

void SendReminders(services::Notifications& notifications, const std::vector<year_month_day>& dates,
                   const char* textKey) {
    for (const auto& date : dates) {
        services::LocalNotification reminder;
        reminder.title = MobileNotificationScript::kTitle;
        // Read again for every reminder; a text the service lacks is sent empty.
        reminder.text = services::Platform::Current()->remoteSettings().GetString(textKey, "");
        reminder.smallIcon = "small_icon";
        reminder.largeIcon = "large_icon";
        reminder.fireTime = FireTimeOn(date);
        notifications.SendNotification(reminder, MobileNotificationScript::kChannelId);
    }
}

}  // namespace

void MobileNotificationScript::Start() {
    if (!instance) instance = this;
    ScheduleWeekendReminders(system_clock::now());
}

void MobileNotificationScript::ScheduleWeekendReminders(system_clock::time_point now) {
    auto& notifications = services::Platform::Current()->notifications();
    services::NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 3;
    notifications.RegisterNotificationChannel(channel);
    // The month's reminders replace those of earlier starts of the menu: a child coming back
    // to the menu ten times must not leave ten reminders on every weekend day (the game sends
    // no other notifications).
    notifications.CancelAllNotifications();

    const year_month thisMonth = LocalMonthOf(now);
    SendReminders(notifications, DaysOfMonth(thisMonth, Saturday), kSaturdayTextKey);
    SendReminders(notifications, DaysOfMonth(thisMonth, Sunday), kSundayTextKey);
}

std::vector<year_month_day> MobileNotificationScript::DaysOfMonth(year_month month,
                                                                  weekday dayOfWeek) {
    std::vector<year_month_day> out;
    const unsigned days = static_cast<unsigned>((month / last).day());
    for (unsigned d = 1; d <= days; ++d) {
        year_month_day date = month / day{d};
        if (weekday{sys_days{date}} == dayOfWeek) out.push_back(date);
    }
    return out;
}
