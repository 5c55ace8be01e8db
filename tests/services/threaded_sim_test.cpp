// Tests meant to run under ThreadSanitizer too: the main thread calls the SDKs while their
// worker reports back, as in the running game.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "sim_fixture.h"

namespace services {
namespace {

using testing::Names;

// With no latency, results are due as soon as they are asked for, which packs a lot of overlap
// between the calling thread and the worker into a short run.
SimConfig ZeroLatencyConfig() {
    SimConfig c;
    for (auto* n : {&c.admob, &c.applovin}) {
        n->initLatencyMs = 0;
        for (auto& f : n->formats) f.loadLatencyMs = 0;
    }
    c.fullScreen = {0, 0, 0, 0};
    c.consent.latencyMs = 0;
    c.consent.answerDelayMs = 0;
    c.remote.latencyMs = 0;
    return c;
}

// The callbacks write these on the worker while the test loop reads hidden and closed, hence the
// atomics. caller is taken where the object is built, so build it on the thread that callbacks
// must stay off.
struct Counters {
    std::atomic<int> displayed{0}, hidden{0}, opened{0}, closed{0}, rewards{0}, loads{0};
    std::atomic<bool> onCallerThread{false};
    std::thread::id caller = std::this_thread::get_id();
    void Note() {
        if (std::this_thread::get_id() == caller) onCallerThread = true;
    }
};

TEST(ThreadedSdk, MainThreadTrafficWhileTheSdksReportBackStaysConsistent) {
    Platform platform(ZeroLatencyConfig(), {}, SimWorker::ClockMode::RealTime);
    Counters count;
    MaxSdk& max = platform.max();
    AdMobSdk& admob = platform.admob();
    // The cast gives both entries the same pointer type, which the braced list needs for its
    // element type to be deduced.
    for (auto* events : {&max.Interstitial, static_cast<MaxFullScreenEvents*>(&max.Rewarded)}) {
        events->OnAdLoadedEvent.Add([&](std::string, MaxAdInfo) { count.Note(), ++count.loads; });
        events->OnAdDisplayedEvent.Add(
            [&](std::string, MaxAdInfo) { count.Note(), ++count.displayed; });
        events->OnAdHiddenEvent.Add([&](std::string, MaxAdInfo) { count.Note(), ++count.hidden; });
    }
    max.Rewarded.OnAdReceivedRewardEvent.Add(
        [&](std::string, MaxReward, MaxAdInfo) { count.Note(), ++count.rewards; });
    max.SetSdkKey("key");
    max.InitializeSdk({"inter", "reward", "banner"});
    max.CreateBanner("banner", MaxBannerPosition::BottomCenter);
    platform.worker().WaitIdle();  // loads asked for before the SDK is up would only fail

    std::mutex slotMutex;
    std::shared_ptr<InterstitialAd> slot;
    auto loadAdMob = [&] {
        admob.LoadInterstitialAd("admob-inter", {}, [&](std::shared_ptr<InterstitialAd> ad, auto) {
            count.Note();
            if (!ad) return;
            // Both handlers are attached before the ad is put in the slot, so the main loop cannot
            // show an ad whose opening would go uncounted.
            ad->OnAdFullScreenContentOpened.Add([&] { count.Note(), ++count.opened; });
            ad->OnAdFullScreenContentClosed.Add([&] { count.Note(), ++count.closed; });
            std::lock_guard lock(slotMutex);
            slot = ad;
        });
    };

    // Runs until enough ads went round on both networks; the bound only stops a broken run.
    for (int i = 0; i < 1'000'000 && (count.hidden < 25 || count.closed < 25); ++i) {
        max.LoadInterstitial("inter");
        max.LoadRewardedAd("reward");
        if (max.IsInterstitialReady("inter")) max.ShowInterstitial("inter", "Level1");
        if (max.IsRewardedAdReady("reward")) max.ShowRewardedAd("reward", "MainMenu");
        loadAdMob();
        std::shared_ptr<InterstitialAd> ad;
        {
            std::lock_guard lock(slotMutex);
            // The exchange empties the slot, so an ad is taken once at most. Show runs after the
            // lock is released, so no SDK call is made while holding the mutex that the load
            // callback needs on the worker.
            ad = std::exchange(slot, nullptr);
        }
        if (ad && ad->CanShowAd()) ad->Show();
        (i % 2 ? max.ShowBanner("banner") : max.HideBanner("banner"));
        (void)platform.adScreen().Showing();
        (void)platform.adScreen().Banners();
        // Closing what is on screen is what lets hidden and closed climb to 25. The two reads
        // above drop their results; they are there for the traffic between threads.
        platform.adScreen().Close();
    }
    for (int i = 0; i < 1000; ++i) {  // let everything in flight land, closing what comes up
        platform.worker().WaitIdle();
        if (!platform.adScreen().Close()) break;
    }
    // The counters, the mutex and the slot are destroyed before platform, so queued callbacks that
    // refer to them must have finished by now.
    platform.worker().WaitIdle();

    EXPECT_FALSE(platform.adScreen().Showing());
    EXPECT_FALSE(count.onCallerThread);
    EXPECT_GE(count.hidden, 25);
    EXPECT_GE(count.closed, 25);
    // Not every loaded ad is shown, and an ad may be closed before it pays its reward, so these
    // two checks are bounds. Each display must pair with one hide, and each opening with one
    // closing, so those are equalities.
    EXPECT_GE(count.loads, count.displayed);
    EXPECT_EQ(count.displayed, count.hidden);
    EXPECT_EQ(count.opened, count.closed);
    EXPECT_LE(count.rewards, count.displayed);
}

// One seeded run of loads at a 50% fill on both networks, as the names of what came back.
Names SeededRun() {
    SimConfig c = ZeroLatencyConfig();
    c.seed = 1234;
    c.admob.Format(SimAdFormat::Rewarded) = {0.5, 30, false, 100};
    c.applovin.Format(SimAdFormat::Interstitial) = {0.5, 20, false, 100};
    Platform platform(c, {});
    testing::CallbackLog log;
    platform.max().Interstitial.OnAdLoadedEvent.Add(
        [&](std::string, MaxAdInfo) { log.Add("max fill"); });
    platform.max().Interstitial.OnAdLoadFailedEvent.Add(
        [&](std::string, MaxErrorInfo) { log.Add("max none"); });
    platform.max().InitializeSdk({"inter"});
    platform.worker().WaitIdle();
    for (int i = 0; i < 20; ++i) {
        platform.max().LoadInterstitial("inter");
        platform.admob().LoadRewardedAd("r", {}, [&](std::shared_ptr<RewardedAd> ad, auto) {
            log.Add(ad ? "admob fill" : "admob none");
        });
        // Each round asks once on each network and moves the clock 30 ms, long enough for both
        // answers, so 20 rounds log 40 names. An interstitial that came is shown and closed in the
        // same round and is not left over for the next.
        platform.worker().Advance(30);
        if (platform.max().IsInterstitialReady("inter")) {
            platform.max().ShowInterstitial("inter");
            platform.worker().WaitIdle();
            platform.adScreen().Close();
        }
    }
    platform.worker().WaitIdle();
    return log.names();
}

TEST(ThreadedSdk, WaitIdleMakesASeededRunRepeatExactly) {
    Names first = SeededRun();
    EXPECT_EQ(SeededRun(), first);
    EXPECT_EQ(first.size(), 40u);
    // Both runs could agree and still prove little if the seed gave only fills or only misses, so
    // each of the four outcomes has to occur.
    for (const char* outcome : {"max fill", "max none", "admob fill", "admob none"})
        EXPECT_NE(std::find(first.begin(), first.end(), outcome), first.end()) << outcome;
}

TEST(ThreadedSdk, DestroyingThePlatformMidTrafficStopsEveryCallback) {
    int callbacks = 0;  // plain on purpose: only the worker writes it until the platform is gone
    {
        SimConfig c = ZeroLatencyConfig();
        // One millisecond of latency in real time lets the block end while loads are still under
        // way.
        for (auto& f : c.applovin.formats) f.loadLatencyMs = 1;
        Platform platform(c, {}, SimWorker::ClockMode::RealTime);
        platform.max().Interstitial.OnAdLoadedEvent.Add(
            [&](std::string, MaxAdInfo) { ++callbacks; });
        platform.max().Interstitial.OnAdLoadFailedEvent.Add(
            [&](std::string, MaxErrorInfo) { ++callbacks; });
        platform.max().InitializeSdk({});
        for (int i = 0; i < 200; ++i) platform.max().LoadInterstitial("inter" + std::to_string(i));
    }
    // How many answers arrive before the platform goes depends on timing, so any number from none
    // to one per load passes. The unguarded read of callbacks is sound only if the destructor has
    // stopped the worker, which ThreadSanitizer can check.
    EXPECT_GE(callbacks, 0);
    EXPECT_LE(callbacks, 200);
}

}  // namespace
}  // namespace services
