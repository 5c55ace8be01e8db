/*
 * Checks how remote values reach the game by two routes: RemoteConfig, which fetches when asked,
 * and RemoteSettings, which fetches by itself at start. Both read the same configured values here,
 * and both answer with defaults until a fetch has succeeded. The tests step simulated time up to
 * and past the latency or timeout, and then compare the values and the order of the callbacks. A
 * fetch that fails must leave the values as they were.
 */
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace services {
namespace {

using testing::Names;

class RemoteSim : public testing::SimTest {
  protected:
    // Fills in the configuration without starting, so that a test can still change it before its
    // own Start. Values are kept as text, even numbers and booleans, and are converted by the
    // getter that reads them.
    void SetUp() override {
        config.remote.latencyMs = 400;
        config.remote.timeoutMs = 3000;
        config.remote.values = {{"AdsSettings", R"({"NextInterstitialDelay":60})"},
                                {"PingThreshold", "150"},
                                {"ReviewGame_19", "true"},
                                {"Sat_Notification_Text", "Saturday!"}};
    }
    RemoteConfig& remote() { return platform->remoteConfig(); }
};

TEST_F(RemoteSim, SuccessfulFetchActivatesTheValuesAndTellsEverySubscriber) {
    Start();
    remote().FetchCompleted.Add(
        [this](ConfigResponse r) { log.Add("first " + std::string(ToString(r.requestStatus))); });
    remote().FetchCompleted.Add(
        [this](ConfigResponse r) { log.Add("second " + std::string(ToString(r.requestStatus))); });
    remote().FetchConfigs([this](ConfigResponse) { log.Add("done"); });
    EXPECT_EQ(remote().GetInt("PingThreshold", 120), 120);  // nothing activated yet
    EXPECT_EQ(remote().GetJson("AdsSettings"), "{}");
    Advance(400);
    // Subscribers are told in the order they were added, and the callback of this one fetch comes
    // last.
    EXPECT_EQ(log.names(), (Names{"first Success", "second Success", "done"}));
    EXPECT_TRUE(log.AllOn(workerThread()));
    EXPECT_EQ(remote().GetInt("PingThreshold", 120), 150);
    EXPECT_EQ(remote().GetJson("AdsSettings"), R"({"NextInterstitialDelay":60})");
    EXPECT_TRUE(remote().GetBool("ReviewGame_19"));
    // Keys are case-sensitive: "pingThreshold" is not "PingThreshold".
    EXPECT_EQ(remote().GetInt("pingThreshold", 120), 120);      // absent keys keep the default
    EXPECT_EQ(remote().GetInt("Sat_Notification_Text", 7), 7);  // not a number
}

TEST_F(RemoteSim, FailedTimedOutAndOfflineFetchesChangeNothing) {
    struct Case {
        const char* name;
        FetchOutcome outcome;
        bool online;
        std::int64_t arrivesAfterMs;
        const char* status;
    };
    // A failure takes the 400 ms latency, a timeout the full 3000 ms. The offline row is set to
    // succeed on purpose, to show that a missing network outweighs the configured outcome.
    const Case cases[] = {{"failure", FetchOutcome::Failure, true, 400, "Failed"},
                          {"timeout", FetchOutcome::Timeout, true, 3000, "Timeout"},
                          {"offline", FetchOutcome::Success, false, 400, "Failed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.remote.fetch = c.outcome;
        config.device.reachability =
            c.online ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                     : engine::NetworkReachability::NotReachable;
        Start();
        log.Clear();
        remote().FetchConfigs(
            [this](ConfigResponse r) { log.Add(std::string(ToString(r.requestStatus))); });
        // One millisecond early there must be no answer, which pins the arrival to the exact time.
        Advance(c.arrivesAfterMs - 1);
        EXPECT_TRUE(log.names().empty());
        Advance(1);
        EXPECT_EQ(log.names(), Names{c.status});
        EXPECT_FALSE(remote().HasKey("PingThreshold"));
    }
}

TEST_F(RemoteSim, EngineRemoteSettingsFetchThemselvesAtStart) {
    Start();
    RemoteSettings& settings = platform->remoteSettings();
    EXPECT_EQ(settings.GetString("Sat_Notification_Text"), "");
    // No fetch was asked for; the one begun by Start finishes here.
    Advance(400);
    EXPECT_EQ(settings.GetString("Sat_Notification_Text"), "Saturday!");
    EXPECT_EQ(settings.GetString("Sun_Notification_Text"), "");
    EXPECT_TRUE(settings.GetBool("ReviewGame_19"));
    EXPECT_FALSE(settings.GetBool("iOS_ReviewGame_2"));
    EXPECT_EQ(settings.GetInt("PingThreshold", 120), 150);

    // Added after the first fetch, so the log holds only the result of ForceUpdate.
    settings.Completed.Add([this](bool fromServer) { log.Add(fromServer ? "updated" : "kept"); });
    // The new behaviour fails after 10 ms and has no values at all, yet PingThreshold must still
    // be 150 afterwards.
    platform->simRemoteSettings().SetBehaviour({FetchOutcome::Failure, 10, 10, {}});
    settings.ForceUpdate();
    Advance(10);
    EXPECT_EQ(log.names(), Names{"kept"});
    EXPECT_EQ(settings.GetInt("PingThreshold", 120), 150);
}

TEST_F(RemoteSim, SignInNeedsTheServicesAndANetwork) {
    Start();
    // The services are not initialised yet, so this sign-in is refused. The same call succeeds
    // further down, once they are ready.
    remote().SignInAnonymously([this](bool ok) { log.Add(ok ? "signed in" : "refused"); });
    Advance(400);
    remote().InitializeServices([this](bool ok) { log.Add(ok ? "ready" : "offline"); });
    Advance(400);
    remote().SignInAnonymously([this](bool ok) { log.Add(ok ? "signed in" : "refused"); });
    Advance(400);
    EXPECT_EQ(log.names(), (Names{"refused", "ready", "signed in"}));
    EXPECT_TRUE(remote().IsSignedIn());
}

}  // namespace
}  // namespace services
