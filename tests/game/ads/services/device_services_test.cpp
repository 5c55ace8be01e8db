/*
 * Checks weekend reminders, the in-app rating request and toasts against simulated device
 * services. Each case calls the game class, then reads back what the simulated platform recorded:
 * scheduled notifications, channels, review launches or the current toast. Delayed work runs on
 * the platform's worker, so cases advance or drain that worker before they look at results. Remote
 * texts and simulated outcomes have to be set before the call that uses them.
 */
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "game/ads/mobile_toast.h"

namespace {

using namespace std::chrono;

// ---- weekend reminders ----

struct MonthCase {
    year_month month;
    weekday day;
    std::vector<unsigned> days;
};

class WeekendDays : public ::testing::TestWithParam<MonthCase> {};

TEST_P(WeekendDays, AreListedInAscendingOrder) {
    std::vector<unsigned> days;
    // Only the day number is compared; the year and month of the returned dates are not checked
    // here.
    for (const auto& date : MobileNotificationScript::DaysOfMonth(GetParam().month, GetParam().day))
        days.push_back(static_cast<unsigned>(date.day()));
    EXPECT_EQ(days, GetParam().days);
}

// August 2024 starts on a Thursday, so its first Saturday is the 3rd and 3 + 4 * 7 = 31 still
// fits, giving five. The first Sunday is the 4th, and 4 + 28 = 32 is past the end, giving four.
INSTANTIATE_TEST_SUITE_P(
    Table, WeekendDays,
    ::testing::Values(MonthCase{2024y / August, Saturday, {3, 10, 17, 24, 31}},
                      MonthCase{2024y / August, Sunday, {4, 11, 18, 25}},
                      MonthCase{2024y / February, Thursday, {1, 8, 15, 22, 29}},  // leap year
                      MonthCase{2023y / February, Sunday, {5, 12, 19, 26}},
                      MonthCase{2023y / December, Sunday, {3, 10, 17, 24, 31}}),
    [](const auto& info) {
        // GoogleTest names must be unique and made of letters, digits and underscores. The weekday
        // number (Sunday 0 to Saturday 6) keeps the two August 2024 cases apart: 2024_8_6 and
        // 2024_8_0.
        return std::to_string(static_cast<int>(info.param.month.year())) + "_" +
               std::to_string(static_cast<unsigned>(info.param.month.month())) + "_" +
               std::to_string(info.param.day.c_encoding());
    });

// Noon of a local date: the month the reminders are for, whatever the time zone.
system_clock::time_point LocalNoon(int year, int month, int day) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so August 2024 is stored as 124 and 7.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    // A negative value lets mktime work out whether daylight saving applies on that date; a fixed
    // value could shift the hour.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

// Converts back through the same local zone that LocalNoon used, so day and weekday can be
// compared directly. localtime_r fills the caller's struct instead of a shared buffer.
std::tm Local(system_clock::time_point t) {
    std::time_t seconds = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

class ReminderTest : public AdsServicesTest {
  protected:
    // The values go in before the update is forced, and the worker then advances 1000 ms so the
    // fetch can finish before reminders are scheduled.
    void SetTexts(std::map<std::string, std::string> values) {
        services::RemoteBehaviour remote;
        remote.values = std::move(values);
        platform->simRemoteSettings().SetBehaviour(remote);
        platform->simRemoteSettings().ForceUpdate();
        platform->worker().Advance(1000);
    }
    std::vector<services::ScheduledNotification> Scheduled() const {
        return platform->simNotifications().ScheduledNotifications();
    }
};

TEST_F(ReminderTest, FiveSaturdaysComeBeforeTheSundays) {
    SetTexts({{"Sat_Notification_Text", "Saturday!"}, {"Sun_Notification_Text", "Sunday!"}});

    MobileNotificationScript::ScheduleWeekendReminders(LocalNoon(2024, 8, 15));

    const auto scheduled = Scheduled();
    // Stops the test on a wrong count, which also keeps the loop from reading past the nine
    // expected days.
    ASSERT_EQ(scheduled.size(), 9u);
    // The order is by weekday first and date second: indices 0 to 4 are the Saturdays, 5 to 8 the
    // Sundays.
    const int expectedDays[] = {3, 10, 17, 24, 31, 4, 11, 18, 25};
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& n = scheduled[i];
        const std::tm fire = Local(n.notification.fireTime);
        EXPECT_EQ(fire.tm_mday, expectedDays[i]);
        // tm_mon counts from 0, so 7 is August; tm_wday counts from Sunday as 0, so Saturday is 6.
        EXPECT_EQ(fire.tm_mon, 7);
        EXPECT_EQ(fire.tm_wday, i < 5 ? 6 : 0);
        EXPECT_EQ(n.notification.text, i < 5 ? "Saturday!" : "Sunday!");
        EXPECT_EQ(n.notification.title, "Bricklane Haulers - Home Raising Games");
        EXPECT_EQ(n.notification.smallIcon, "small_icon");
        EXPECT_EQ(n.notification.largeIcon, "large_icon");
        EXPECT_EQ(n.channelId, "channel_id");
    }
}

TEST_F(ReminderTest, MissingTextsStillScheduleEveryReminder) {
    SetTexts({});

    MobileNotificationScript::ScheduleWeekendReminders(LocalNoon(2023, 2, 1));

    const auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 8u);  // four Saturdays, four Sundays
    for (const auto& n : scheduled) EXPECT_EQ(n.notification.text, "");
}

TEST_F(ReminderTest, FirstFrameRegistersTheChannelAndClaimsTheInstance) {
    auto first = Spawn<MobileNotificationScript>("Notifications");
    auto second = Spawn<MobileNotificationScript>("Notifications");
    // Both components exist before the first frame runs, so the static instance has two candidates
    // and must go to the one spawned first.
    runtime->Step();

    EXPECT_EQ(MobileNotificationScript::instance, first);
    const auto channels = platform->simNotifications().Channels();
    // One channel is expected although two components were started.
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "channel_id");
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].group, "");
    EXPECT_EQ(channels[0].importance, 3);
    // Each component schedules the month; the second one's replace the first one's.
    EXPECT_GE(Scheduled().size(), 8u);
    // The bounds fit any month: 28 days hold exactly 8 weekend days, and the up to three days
    // beyond them add at most one Saturday and one Sunday.
    EXPECT_LE(Scheduled().size(), 10u);
}

TEST_F(ReminderTest, EveryNewScheduleReplacesTheRemindersOfEarlierStarts) {
    SetTexts({});
    for (int start = 0; start < 3; ++start)
        MobileNotificationScript::ScheduleWeekendReminders(LocalNoon(2024, 8, 15));
    // Reminders that piled up over the three starts would number 27.
    EXPECT_EQ(Scheduled().size(), 9u) << "one reminder per weekend day of August 2024";

    MobileNotificationScript::ScheduleWeekendReminders(LocalNoon(2023, 2, 1));
    // August's nine must be gone as well; keeping them would give 17.
    EXPECT_EQ(Scheduled().size(), 8u) << "a new month's reminders only";
}

// ---- in-app review ----

struct ReviewCase {
    const char* name;
    services::ReviewOutcome outcome;
    // The value expected under the "InGameRating" key of the analytics event.
    const char* event;
    bool shown;
};

class ReviewRequest : public AdsServicesTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewRequest, ReportsTheOutcomeOnce) {
    services::ReviewBehaviour behaviour;
    behaviour.outcome = GetParam().outcome;
    // The outcome must be in place before ShowInGameRating starts the request.
    platform->simReview().SetBehaviour(behaviour);
    auto review = Spawn<InAppReview>("InAppReview");
    EXPECT_EQ(InAppReview::Instance, review);

    review->ShowInGameRating();
    RunFor(5000);  // request, launch and the card dismissing itself

    // The whole list is compared, so a second event fails the test just as a missing one does.
    EXPECT_EQ(analytics_probe::CustomEvents(),
              std::vector<std::string>{analytics_probe::Extras(std::string(R"({"InGameRating":")") +
                                                               GetParam().event + "\"}")});
    EXPECT_EQ(MainMenu::isRatingPanelShown, GetParam().shown);
    EXPECT_EQ(console.Contains("In app Review Successfull!"), GetParam().shown);
    // A failed launch is expected to leave the count at 0, the same as a failed request.
    EXPECT_EQ(platform->simReview().launchCount(), GetParam().shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReviewRequest,
    ::testing::Values(
        ReviewCase{"Shown", services::ReviewOutcome::Success, "Shown", true},
        ReviewCase{"RequestFails", services::ReviewOutcome::RequestFails, "Failed", false},
        ReviewCase{"LaunchFails", services::ReviewOutcome::LaunchFails, "Failed", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- toasts ----

struct ToastCase {
    bool isLong;
    services::ToastLength length;
    std::int64_t durationMs;
};

class Toast : public AdsServicesTest, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(Toast, ShowsForThePlatformDuration) {
    MobileToast::Show("Logs Enabled", GetParam().isLong);

    auto toast = platform->simActivity().CurrentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text, "Logs Enabled");
    EXPECT_EQ(toast->length, GetParam().length);
    // Tests both sides of the limit: a long toast is still up after 3499 ms and gone at 3500.
    platform->worker().Advance(GetParam().durationMs - 1);
    EXPECT_TRUE(platform->simActivity().CurrentToast());
    platform->worker().Advance(1);
    EXPECT_FALSE(platform->simActivity().CurrentToast());
}

INSTANTIATE_TEST_SUITE_P(Lengths, Toast,
                         ::testing::Values(ToastCase{false, services::ToastLength::Short, 2000},
                                           ToastCase{true, services::ToastLength::Long, 3500}),
                         [](const auto& info) { return info.param.isLong ? "Long" : "Short"; });

TEST_F(AdsServicesTest, ToastWithoutAnActivityIsDroppedQuietly) {
    services::SimConfig config;
    config.device.hasActivity = false;
    platform = std::make_shared<services::Platform>(config, std::filesystem::path{});
    // The platform without an activity replaces the fixture's one, and must be made current before
    // the game code asks for it.
    services::Platform::SetCurrent(platform);

    MobileToast::Show("PrivacyPolicy is missing!", false);
    auto messenger = Spawn<ToastMessage>("ToastMessage");
    runtime->Step();
    messenger->ShowToastMessage("PrivacyPolicy is missing!");
    // Lets posted work finish first; otherwise a toast that arrived late would go unnoticed by the
    // checks below.
    platform->worker().WaitIdle();

    EXPECT_EQ(platform->simActivity().toastCount(), 0);
    EXPECT_TRUE(console.lines().empty()) << console.Joined();
}

TEST_F(AdsServicesTest, ToastMessageIsMadeOnTheUiThread) {
    auto messenger = Spawn<ToastMessage>("ToastMessage");
    runtime->Step();
    EXPECT_EQ(ToastMessage::Instance, messenger);

    // Posted to the activity's UI thread, which may run it at once: wait for it.
    messenger->ShowToastMessage("No Internet Connection!");
    // Advancing by 0 runs what is due without using up any of the toast's display time.
    platform->worker().Advance(0);

    auto toast = platform->simActivity().CurrentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text, "No Internet Connection!");
    EXPECT_EQ(toast->length, services::ToastLength::Short);
    EXPECT_TRUE(console.Contains("Running on UI thread"));
}

}  // namespace
