/*
 * Checks the device side of the simulated platform, from the files it keeps to the dialogs and
 * toasts it shows. Tests change config, call Start and step simulated time with Advance, so
 * durations are checked to the millisecond without real waiting. Callbacks run on a worker thread,
 * and where no time has to pass a test calls WaitIdle before it reads their results. Tests that
 * look at stored files use Start(true), which works in a data folder, and Restart brings the
 * platform up again on the same data.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/file_io.h"
#include "engine/log.h"
#include "sim_fixture.h"

namespace services {
namespace {

using std::chrono::system_clock;
using testing::Names;

class DeviceSim : public testing::SimTest {};

TEST_F(DeviceSim, NotificationsAreKeptInTheDataFolderAcrossRestarts) {
    Start(true);
    // Used only up to the restart; after that the test asks platform for its notifications again.
    Notifications& centre = platform->notifications();
    centre.RegisterNotificationChannel(
        {"channel_id", "Default Channel", "Generic notifications", "", 3});
    auto saturday = system_clock::time_point(std::chrono::seconds(1'767'350'000));
    int first = centre.SendNotification({"Bricklane Haulers - Home Raising Games", "Saturday!",
                                         "small_icon", "large_icon", saturday},
                                        "channel_id");
    int second = centre.SendNotification(
        {"t", "Sunday!", "s", "l", saturday + std::chrono::hours(24)}, "channel_id");
    EXPECT_NE(first, second);
    {
        // The capture lives in its own block so that it covers just the refused call.
        engine::LogCapture capture;
        // An unregistered channel gives -1 instead of an id and one log line that names the
        // channel.
        EXPECT_EQ(centre.SendNotification({"t", "x", "s", "l", saturday}, "other"), -1);
        EXPECT_EQ(capture.Count("other"), 1);
    }
    ASSERT_TRUE(std::filesystem::exists(folder->path() / "notifications.json"));

    Restart();
    auto channels = platform->notifications().Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Default Channel");
    auto scheduled = platform->notifications().ScheduledNotifications();
    // Two, not three: the notification sent to the unknown channel was not stored.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.title, "Bricklane Haulers - Home Raising Games");
    // The fire time must come back from the file exactly, not just to the nearest minute or day.
    EXPECT_EQ(scheduled[0].notification.fireTime, saturday);
    EXPECT_EQ(scheduled[1].notification.text, "Sunday!");
    EXPECT_EQ(scheduled[1].channelId, "channel_id");

    // Cancelling removes the scheduled notifications but keeps the channels, and the second
    // restart shows that both facts reached the file.
    platform->notifications().CancelAllNotifications();
    Restart();
    EXPECT_TRUE(platform->notifications().ScheduledNotifications().empty());
    EXPECT_EQ(platform->notifications().Channels().size(), 1u);
}

TEST_F(DeviceSim, ACorruptNotificationsFileStartsEmptyWithOneWarning) {
    // The folder is made before Start so that the bad file is already there when the platform
    // reads it.
    folder = std::make_unique<testing::TempFolder>();
    // This is valid JSON with the wrong type, a number where a list belongs, so a check for parse
    // errors alone would not catch it.
    ASSERT_TRUE(
        engine::WriteFileAtomically(folder->path() / "notifications.json", R"({"channels": 5})"));
    // Must exist before Start, because the warning is logged while the platform starts.
    engine::LogCapture capture;
    Start(true);
    EXPECT_TRUE(platform->notifications().Channels().empty());
    EXPECT_EQ(capture.Count("notifications.json"), 1);
}

TEST_F(DeviceSim, ReviewFlowEndsAsConfigured) {
    // One row for each configured outcome. The cards value is used twice: as whether the review
    // card is on screen after launch, and as the expected launch count at the end.
    struct Case {
        ReviewOutcome outcome;
        ReviewErrorCode requestError;
        ReviewErrorCode launchError;
        int cards;
    };
    const Case cases[] = {
        {ReviewOutcome::Success, ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1},
        {ReviewOutcome::RequestFails, ReviewErrorCode::ErrorRequestingFlow,
         ReviewErrorCode::InvalidRequest, 0},
        {ReviewOutcome::LaunchFails, ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.launchError)));
        // The request takes 300 ms, the launch another 300 ms until the card is up, and the card
        // closes by itself after 3000 ms. The Advance calls below follow these numbers.
        config.review = {c.outcome, 300, 3000};
        Start();
        auto request = platform->review().RequestReviewFlow();
        EXPECT_FALSE(request->IsDone());
        Advance(300);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.requestError);
        // The launch is made even when the request failed. In the RequestFails row its result is
        // not usable, and the launch ends with InvalidRequest instead of showing a card.
        auto launch = platform->review().LaunchReviewFlow(request->GetResult());
        Advance(300);
        EXPECT_EQ(platform->dialogs().Current() == SimDialog::Review, c.cards == 1);
        Advance(3000);
        ASSERT_TRUE(launch->IsDone());
        EXPECT_EQ(launch->Error(), c.launchError);
        EXPECT_EQ(platform->dialogs().Current(), SimDialog::None);
        EXPECT_EQ(platform->simReview().launchCount(), c.cards);
    }
}

TEST_F(DeviceSim, ReviewCardThatStaysEndsTheLaunchWhenClosed) {
    // Zero means that the card does not close by itself, so the launch stays open until Close is
    // called.
    config.review.dialogMs = 0;
    Start();
    auto request = platform->review().RequestReviewFlow();
    Advance(300);
    auto launch = platform->review().LaunchReviewFlow(request->GetResult());
    launch->Completed.Add([this] { log.Add("launch done"); });
    Advance(60000);
    EXPECT_FALSE(launch->IsDone());
    EXPECT_TRUE(platform->dialogs().Close());
    // Close ends the launch on the worker thread, so wait for it before checking IsDone and the
    // log.
    platform->worker().WaitIdle();
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(log.names(), Names{"launch done"});
    EXPECT_TRUE(log.AllOn(workerThread()));
}

TEST_F(DeviceSim, MonetizationLogLinesGoToTheLogFile) {
    Start(true);
    QNMonetization& bridge = platform->monetization();
    bridge.logMessage("Initializing Ads v3.0.0");
    bridge.logError("Ads v3.0.0 already Initialized");
    // The file is read right after the calls, with no wait, so each line has to be on disk when
    // its call returns.
    auto text = engine::ReadFile(folder->path() / "logs" / "monetization.log");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "I/QNMonetization: Initializing Ads v3.0.0\n"
              "E/QNMonetization: Ads v3.0.0 already Initialized\n");
    EXPECT_EQ(platform->simMonetization().Lines().size(), 2u);
}

TEST_F(DeviceSim, AdvertisingIdNeedsAnActivityAndAnId) {
    Start();
    EXPECT_EQ(platform->monetization().getAdvertisingId(platform->currentActivity()),
              config.device.advertisingId);
    // A missing activity and an empty id both end in an exception, not an empty string, so callers
    // have to catch it.
    EXPECT_THROW(platform->monetization().getAdvertisingId(nullptr), std::runtime_error);
    config.device.advertisingId.clear();
    // A new start is needed for the changed configuration to take effect.
    Start();
    EXPECT_THROW(platform->monetization().getAdvertisingId(platform->currentActivity()),
                 std::runtime_error);
    config.device.hasActivity = false;
    Start();
    // Callers must be ready for a null activity.
    EXPECT_EQ(platform->currentActivity(), nullptr);
}

TEST_F(DeviceSim, ToastStaysUntilItsDurationRunsOut) {
    const std::pair<ToastLength, std::int64_t> cases[] = {{ToastLength::Short, 2000},
                                                          {ToastLength::Long, 3500}};
    for (auto [length, duration] : cases) {
        Start();
        platform->currentActivity()->ShowToast("No Internet Connection!", length);
        // One millisecond before the end the toast is still up, and the next one removes it: a
        // short toast shows at 1999 ms and is gone at 2000.
        Advance(duration - 1);
        auto toast = platform->simActivity().CurrentToast();
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text, "No Internet Connection!");
        Advance(1);
        EXPECT_FALSE(platform->simActivity().CurrentToast());
    }
}

TEST_F(DeviceSim, WifiPickerOpensAsADialogWhereTheDeviceHasOne) {
    Start();
    Activity* activity = platform->currentActivity();
    // An unknown action is refused with false and does not count as an opened picker, as the count
    // of 1 below shows.
    EXPECT_FALSE(activity->StartActivity("android.settings.SOMETHING_ELSE"));
    EXPECT_TRUE(activity->StartActivity(kActionPickWifiNetwork));
    EXPECT_EQ(platform->dialogs().Current(), SimDialog::WifiPicker);
    EXPECT_EQ(platform->simActivity().wifiPickerOpenCount(), 1);
    platform->simActivity().SetWifiPickerAvailable(false);
    EXPECT_FALSE(activity->StartActivity(kActionPickWifiNetwork));
    // The refused call leaves the count alone, so it holds successful openings only.
    EXPECT_EQ(platform->simActivity().wifiPickerOpenCount(), 1);
}

TEST_F(DeviceSim, RunOnUiThreadRunsOffTheCallersThread) {
    Start();
    platform->currentActivity()->RunOnUiThread([this] { log.Add("ui"); });
    // The task is only queued by RunOnUiThread, so the log may still be empty until the worker is
    // idle.
    platform->worker().WaitIdle();
    EXPECT_EQ(log.names(), Names{"ui"});
    EXPECT_TRUE(log.AllOn(workerThread()));
}

TEST_F(DeviceSim, PingTakesTheSetTimeAndNeverEndsOffline) {
    config.device.pingMs = 75;
    Start();
    Connectivity& net = platform->connectivity();
    EXPECT_EQ(net.pingHost(), "8.8.8.8");
    auto ping = net.StartPing(net.pingHost());
    // The ping must not finish early: after 74 ms it is open, at 75 it is done and reports 75 as
    // its time.
    Advance(74);
    EXPECT_FALSE(ping->isDone());
    Advance(1);
    ASSERT_TRUE(ping->isDone());
    EXPECT_EQ(ping->time(), 75);

    platform->simConnectivity().SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(net.internetReachability(), engine::NetworkReachability::NotReachable);
    auto lost = net.StartPing("8.8.8.8");
    Advance(60000);
    // An offline ping does not fail, it just stays open with a time of -1. Code that waits for one
    // needs its own time limit.
    EXPECT_FALSE(lost->isDone());
    EXPECT_EQ(lost->time(), -1);
}

TEST_F(DeviceSim, CurrentPlatformIsTheOneSetUntilReset) {
    Start();
    Platform::SetCurrent(platform);
    EXPECT_EQ(Platform::Current(), platform);
    Platform::ResetCurrent();
    engine::LogCapture capture;
    auto fallback = Platform::Current();
    EXPECT_NE(fallback, platform);
    // After a reset the first call to Current supplies another platform, and later calls return
    // that same one instead of a new one each time.
    EXPECT_EQ(Platform::Current(), fallback);
}

}  // namespace
}  // namespace services
