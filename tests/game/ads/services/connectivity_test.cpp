/*
 * Checks when the no-internet panel appears and goes, what it pauses meanwhile, and where the ping
 * threshold comes from. The panel tests share one ad manager and drive it by switching the
 * simulated reachability, then loading a scene, calling Hide or stepping time. Results are read
 * from the loaded scenes, the engine's time scale and audio pause, and the recorded analytics
 * events. The threshold tests spawn their components directly and move the phone's worker clock to
 * deliver the remote values and pings.
 */
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/ads/check_internet_over_time.h"
#include "game/ads/no_internet_panel.h"
#include "game/ads/prefabs.h"

namespace {

using Popup = InternetPanelManager::PopupStatus;

const std::string kShown = analytics_probe::Extras(R"({"Monetization":{"InternetPopup":"Show"}})");
const std::string kHidden = analytics_probe::Extras(R"({"Monetization":{"InternetPopup":"Hide"}})");

// Registers two empty scenes so that a load has a target that brings no objects of its own.
// Initialize is left to the tests, since some must choose Visibility before it.
class ConnectivityTest : public AdsServicesTest {
  protected:
    void SetUp() override {
        AdsServicesTest::SetUp();
        runtime->RegisterScene("MainMenu", [](engine::Scene&) {});
        runtime->RegisterScene("Level1", [](engine::Scene&) {});
        manager = MakeAdsManager();
        AllowPanel(true);
    }

    // Sends a newly built settings object, so the fields it does not name carry their defaults. A
    // test that depends on another switch has to send its own.
    static void AllowPanel(bool allowed) {
        AdsRemoteSettings settings;
        settings.ShowInternetPanel = allowed;
        AdsManager::RemoteSettings(settings);
    }
    void SetOnline(bool online) {
        platform->simConnectivity().SetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }
    void LoadScene(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        runtime->Step();  // the load happens at the end of the frame
        runtime->Step();  // the new scene's first frame
    }
    // Panels in any loaded scene, not counting those already on their way out.
    int Panels() const {
        int n = 0;
        for (engine::Scene* scene : runtime->LoadedScenes())
            for (const auto& object : scene->objects())
                if (object->GetComponent<NoInternetPanel>() && !object->IsDestroying()) ++n;
        return n;
    }
    // The panel on screen, its first frame run.
    engine::Ref<NoInternetPanel> ShowPanel() {
        // Despite its name, Hide(false) is the call that puts the panel up, and Hide(true) takes
        // it down. The phone goes offline first so that the two agree.
        SetOnline(false);
        manager->InternetPanel->Hide(false);
        EXPECT_TRUE(manager->InternetPanel->Panel);
        // No frame is stepped between creating the panel and returning it, so a caller can still
        // set the panel's switches before its own Step makes them count.
        auto panel = manager->InternetPanel->Panel->GetComponent<NoInternetPanel>();
        return panel;
    }
    void PressRetry() {
        // Looks the button up by its path, so the panel's template must keep a Window child with a
        // RetryBtn under it. The click goes through the button's own onClick, as a tap would.
        auto retry = manager->InternetPanel->Panel->transform()->Find("Window/RetryBtn");
        ASSERT_TRUE(retry);
        retry->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }

    engine::Ref<AdsManager> manager;
};

// ---- judged at scene changes (the default) ----

struct SceneChangeCase {
    const char* name;
    bool allowed;  // the remote ShowInternetPanel
    bool online;
    // Expected number of panels after both loads; it also decides the expected time scale.
    int panels;
};

class PanelOnSceneChange : public ConnectivityTest,
                           public ::testing::WithParamInterface<SceneChangeCase> {};

// Two loads are made because the first may put a panel up and the second must not add another. In
// the Offline row the count is therefore 1 and not 2.
TEST_P(PanelOnSceneChange, AtMostOnePanelOverTwoSceneChanges) {
    AllowPanel(GetParam().allowed);
    SetOnline(GetParam().online);
    manager->InternetPanel->Initialize();
    runtime->Step();
    EXPECT_EQ(Panels(), 0);  // nothing until the scene changes

    LoadScene("MainMenu");
    LoadScene("Level1");

    EXPECT_EQ(Panels(), GetParam().panels);
    // The count serves as a flag: 1 panel means time is frozen at 0, no panel means it runs at 1.
    EXPECT_EQ(engine::Time::timeScale(), GetParam().panels ? 0.f : 1.f);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelOnSceneChange,
                         ::testing::Values(SceneChangeCase{"Offline", true, false, 1},
                                           SceneChangeCase{"Online", true, true, 0},
                                           SceneChangeCase{"NotAllowed", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks the full round: offline at MainMenu gives one panel, online at Level1 removes it. The
// manager's own reference must be empty as well, and time must run again.
TEST_F(ConnectivityTest, PanelGoesAtTheSceneChangeAfterTheNetworkIsBack) {
    SetOnline(false);
    manager->InternetPanel->Initialize();
    LoadScene("MainMenu");
    ASSERT_EQ(Panels(), 1);

    SetOnline(true);
    LoadScene("Level1");

    EXPECT_EQ(Panels(), 0);
    EXPECT_FALSE(manager->InternetPanel->Panel);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(ConnectivityTest, NeverShowIgnoresSceneChanges) {
    // Set before Initialize. The remote setting still allows the panel and the phone is offline,
    // so Visibility alone accounts for the count of 0.
    manager->InternetPanel->Visibility = Popup::NeverShow;
    SetOnline(false);
    manager->InternetPanel->Initialize();
    LoadScene("MainMenu");
    EXPECT_EQ(Panels(), 0);
}

// ---- the panel itself ----

struct PauseCase {
    // The two switches are independent of each other. The TimeOnly row would fail if muting
    // followed the time scale.
    const char* name;
    bool pauseTimeScale;
    bool muteAudio;
};

class PanelPause : public ConnectivityTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PanelPause, PausesWhileShownAndReportsShowAndHide) {
    manager->BannerStatus = true;  // the scene wants its banner
    auto panel = ShowPanel();
    // Both switches are set after the panel exists but before the frame that applies them; set
    // after the Step, they would come too late for the checks below.
    panel->PauseTimeScale = GetParam().pauseTimeScale;
    panel->MuteAudioListner = GetParam().muteAudio;
    runtime->Step();

    EXPECT_EQ(engine::Time::timeScale(), GetParam().pauseTimeScale ? 0.f : 1.f);
    EXPECT_EQ(engine::AudioListener::pause(), GetParam().muteAudio);
    // While the panel is up the banner is withdrawn, and BannerWasActive keeps the fact that it
    // was wanted, so that it can come back afterwards.
    EXPECT_FALSE(manager->BannerStatus);
    EXPECT_TRUE(manager->BannerWasActive);
    EXPECT_EQ(analytics_probe::CustomEvents(), std::vector<std::string>{kShown});

    manager->InternetPanel->Hide(true);
    // The manager lets go of the panel at once, within Hide. The panel object itself is checked
    // only after the next Step, when its destruction is done and references to it read as empty.
    EXPECT_FALSE(manager->InternetPanel->Panel);
    runtime->Step();

    EXPECT_FALSE(panel);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(manager->BannerStatus);  // resumed
    // The whole list is compared, so a repeated Show or Hide event fails the test as surely as a
    // missing one.
    EXPECT_EQ(analytics_probe::CustomEvents(), (std::vector<std::string>{kShown, kHidden}));
}

INSTANTIATE_TEST_SUITE_P(Switches, PanelPause,
                         ::testing::Values(PauseCase{"Both", true, true},
                                           PauseCase{"Neither", false, false},
                                           PauseCase{"TimeOnly", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loading overlay's medium rectangle is up when the network drops; it must be back on
// screen when the panel goes, like the banner.
TEST_F(ConnectivityTest, PanelBringsBackTheMediumRectangleThatWasWanted) {
    // This test needs OffBigBanner to be false as well as the panel allowed, so it replaces what
    // SetUp sent with settings of its own.
    AdsRemoteSettings settings;
    settings.ShowInternetPanel = true;
    settings.OffBigBanner = false;
    AdsManager::RemoteSettings(settings);
    manager->MrecStatus = true;
    ShowPanel();
    runtime->Step();
    // The same pattern as with the banner: the status drops while the panel is up, and
    // MrecWasActive carries the wish over to the Hide.
    EXPECT_FALSE(manager->MrecStatus);
    EXPECT_TRUE(manager->MrecWasActive);

    manager->InternetPanel->Hide(true);
    runtime->Step();
    EXPECT_TRUE(manager->MrecStatus);
}

TEST_F(ConnectivityTest, PanelSurvivesSceneLoadsWhileShown) {
    ShowPanel();
    runtime->Step();
    LoadScene("MainMenu");  // still offline: the scene change keeps the one panel
    EXPECT_EQ(Panels(), 1);
    // A count of 1 could also come from a panel that was destroyed and built again. A rebuilt
    // panel would have reported a second Show, so the single event shows it is the same one.
    EXPECT_EQ(analytics_probe::CustomEvents(), std::vector<std::string>{kShown});
}

// The offline rows show how the hint is chosen. English gives a toast even though a picker exists,
// French opens the picker and shows no toast, and French without a picker falls back to the toast.
struct RetryCase {
    const char* name;
    bool online;
    const char* language;
    bool wifiPicker;  // the phone has a Wi-Fi picker activity
    bool panelStays;
    int toasts;
    int wifiOpens;
};

class PanelRetry : public ConnectivityTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(PanelRetry, RemovesThePanelOnlyWhenConnected) {
    const RetryCase& c = GetParam();
    ShowPanel();
    runtime->Step();
    // The network state changes only after the panel is up, so the outcome depends on what the
    // press finds at that moment and not on why the panel was shown.
    SetOnline(c.online);
    runtime->device().systemLanguage = c.language;
    platform->simActivity().SetWifiPickerAvailable(c.wifiPicker);

    PressRetry();
    runtime->Step();

    // Going online does not remove the panel by itself here; the press does. In the Online row it
    // leaves neither a toast nor a picker behind.
    EXPECT_EQ(Panels(), c.panelStays ? 1 : 0);
    EXPECT_EQ(platform->simActivity().toastCount(), c.toasts);
    EXPECT_EQ(platform->simActivity().wifiPickerOpenCount(), c.wifiOpens);
    // Rows that expect no toast have none to inspect, so the text and length are checked only
    // where one was counted.
    if (c.toasts) {
        auto toast = platform->simActivity().CurrentToast();
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text, "No Internet Connection!");
        EXPECT_EQ(toast->length, services::ToastLength::Short);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PanelRetry,
    ::testing::Values(RetryCase{"OfflineEnglish", false, "English", true, true, 1, 0},
                      RetryCase{"OfflineFrench", false, "French", true, true, 0, 1},
                      RetryCase{"OfflineFrenchNoPicker", false, "French", false, true, 1, 0},
                      RetryCase{"Online", true, "English", true, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectivityTest, UnknownTemplatePathShowsNothing) {
    // The path has to change before the first panel is built from it. A template that cannot be
    // found leaves Panel empty and names the path in the log.
    manager->InternetPanel->resourcePath = "Prefabs/Missing";
    SetOnline(false);
    manager->InternetPanel->Hide(false);
    EXPECT_FALSE(manager->InternetPanel->Panel);
    EXPECT_TRUE(console.Contains("Prefabs/Missing"));
}

// ---- watched every 3 unscaled seconds ----

TEST_F(ConnectivityTest, UpdateLoopShowsAndRemovesThePanelWithinAboutThreeSeconds) {
    manager->InternetPanel->Visibility = Popup::OnUpdateLoop;
    manager->InternetPanel->Initialize();
    // In this mode Initialize itself adds the watcher to the manager's object; no scene change is
    // involved in what follows.
    ASSERT_TRUE(manager->GetComponent<CheckInternetOverTime>());
    SetOnline(false);

    // Steps to either side of the first look: nothing at 3.9 s, a panel at 4.1 s.
    runtime->StepSeconds(3.9f);
    EXPECT_EQ(Panels(), 0);  // the first look comes 4 s after the watch started
    runtime->StepSeconds(0.2f);
    EXPECT_EQ(Panels(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);

    // Paused game, unscaled watch: the next look comes 3 s later all the same.
    SetOnline(true);
    // Continuing from 4.1 s, this reaches 6.9 s, just short of the look due at about 7 s. The next
    // 0.3 s passes it, at 7.2 s. Time scale is 0 throughout, so a watch on scaled time would never
    // get there.
    runtime->StepSeconds(2.8f);
    EXPECT_EQ(Panels(), 1);
    runtime->StepSeconds(0.3f);
    EXPECT_EQ(Panels(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// ---- the ping threshold ----

struct ThresholdCase {
    const char* name;
    const char* value;  // nullptr: the key is absent
    int ping;
};

class PingThresholdAtCreation : public AdsServicesTest,
                                public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(PingThresholdAtCreation, ComesFromTheEngineRemoteSettings) {
    services::RemoteBehaviour remote;
    if (GetParam().value) remote.values["pingThreshold"] = GetParam().value;
    platform->simRemoteSettings().SetBehaviour(remote);
    platform->simRemoteSettings().ForceUpdate();
    // The update must have been answered before the components are spawned, because they take the
    // threshold as they are created. No frame is needed in between.
    platform->worker().Advance(1000);

    auto first = Spawn<InternetConnectivity>("InternetConnectivity");
    auto second = Spawn<InternetConnectivity>("InternetConnectivity");

    EXPECT_EQ(first->ping, GetParam().ping);
    EXPECT_EQ(InternetConnectivity::instance, first);
    // The first component to be created holds the instance, and a later one does not displace it.
    EXPECT_NE(InternetConnectivity::instance, second);
}

// An absent key and an unreadable value do not end alike: without the key the threshold is 130,
// while the text "fast" gives 120.
INSTANTIATE_TEST_SUITE_P(Table, PingThresholdAtCreation,
                         ::testing::Values(ThresholdCase{"Absent", nullptr, 130},
                                           ThresholdCase{"Set", "90", 90},
                                           ThresholdCase{"Unreadable", "fast", 120}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BridgeCase {
    const char* name;
    bool online;
    const char* value;  // remote "PingThreshold"; nullptr: absent
    int ping;
};

class PingThresholdFromBridge : public AdsServicesTest,
                                public ::testing::WithParamInterface<BridgeCase> {};

TEST_P(PingThresholdFromBridge, IsSetWhenTheFetchCompletes) {
    const BridgeCase& c = GetParam();
    services::RemoteBehaviour remote;
    // This key starts with a capital P and lives in the remote config, unlike the "pingThreshold"
    // of the engine's remote settings used above. The two are separate sources.
    if (c.value) remote.values["PingThreshold"] = c.value;
    platform->simRemoteConfig().SetBehaviour(remote);
    if (!c.online)
        platform->simConnectivity().SetReachability(engine::NetworkReachability::NotReachable);
    auto connectivity = Spawn<InternetConnectivity>("InternetConnectivity");
    // A marker that matches neither a remote value nor a fallback in the table, so each row passes
    // only if the bridge really wrote the threshold.
    connectivity->ping = 55;
    Spawn<RemoteSettingBridge>("RemoteSettingBridge");

    RunFor(3000);

    EXPECT_EQ(connectivity->ping, c.ping);
    // One fetch is counted even when offline, where signing in does not succeed.
    EXPECT_EQ(platform->simRemoteConfig().fetchCount(), 1);
    EXPECT_EQ(platform->simRemoteConfig().IsSignedIn(), c.online);
}

// A failed fetch (offline) still completes, and finds no "PingThreshold".
INSTANTIATE_TEST_SUITE_P(Table, PingThresholdFromBridge,
                         ::testing::Values(BridgeCase{"Set", true, "200", 200},
                                           BridgeCase{"Absent", true, nullptr, 120},
                                           BridgeCase{"Offline", false, "200", 120}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PingCase {
    int pingMs;
    bool reachable;
};

class PingCheck : public AdsServicesTest, public ::testing::WithParamInterface<PingCase> {};

// With no remote value the threshold is 130 and the comparison is strict: a ping of 129 ms counts
// as reachable, one of exactly 130 ms does not.
TEST_P(PingCheck, ReachableOnlyUnderTheThresholdAndOneCheckAtATime) {
    platform->simConnectivity().SetPingMs(GetParam().pingMs);
    auto connectivity = Spawn<InternetConnectivity>("InternetConnectivity");
    std::vector<std::pair<bool, int>> answers;
    auto record = [&](bool reachable, const services::Ping& ping) {
        answers.emplace_back(reachable, ping.time());
    };

    connectivity->CheckInternetConnection(record);
    // Made before any time passes, so the first check is still waiting for its ping. Had this one
    // been accepted, the list below would hold two pairs.
    connectivity->CheckInternetConnection(record);  // busy: ignored
    RunFor(500);

    EXPECT_EQ(answers,
              (std::vector<std::pair<bool, int>>{{GetParam().reachable, GetParam().pingMs}}));
    // Both must be back at rest once the answer is in; a busy flag left set would make later
    // checks be ignored.
    EXPECT_FALSE(connectivity->busy);
    EXPECT_EQ(connectivity->tempTime, 0);
    EXPECT_TRUE(console.Contains("Ping is : " + std::to_string(GetParam().pingMs)));
}

INSTANTIATE_TEST_SUITE_P(Table, PingCheck,
                         ::testing::Values(PingCase{40, true}, PingCase{129, true},
                                           PingCase{130, false}, PingCase{200, false}),
                         [](const auto& info) { return std::to_string(info.param.pingMs) + "ms"; });

}  // namespace
