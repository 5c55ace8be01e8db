/*
 * Runs whole game scenes on a headless backend for the tests. The constructor prepares the service
 * settings, StartRun boots the runtime once with the persistent objects, and Open then loads the
 * scene under test. Input goes through the scripted player, and results are read back from the
 * active scene, the saved progress and the recorded analytics. The settings are written out once,
 * at the first StartRun or Open, so a test has to change them before that.
 */
#include "tests/support/scene_test.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_setup.h"
#include "backends/headless/headless_backend.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "game/flow/persistent_objects.h"
#include "services/analytics/analytics_services.h"
#include "services/analytics/simulated_analytics.h"
#include "services/device/platform.h"

namespace scenetest {

namespace {

// The first scene of every test run: only the persistent objects, as the game's first
// scene carries them.
constexpr const char* kBootScene = "SceneTestBoot";

}  // namespace

SceneTest::SceneTest() {
    serviceConfig = services::SimConfig::QuickAds();
    // No app-open ad over the scene at start-up: a test closes the ads it asks for.
    serviceConfig.admob.Format(services::SimAdFormat::AppOpen).fill = 0;
    serviceConfig.applovin.Format(services::SimAdFormat::AppOpen).fill = 0;
}

SceneTest::~SceneTest() {
    // The player was built on a reference to the runtime, so it has to go before it.
    player_.reset();
    runtime_.reset();  // first: its components talk to the simulated services as they go
    app::TearDownServices();
}

void SceneTest::StartRun() {
    // Open calls this every time, so a test can open several scenes in one run while the
    // persistent objects stay as they are.
    if (runtime_) return;
    // The temporary stream is closed at the end of this statement, so the settings are complete on
    // disk before the runtime is set up.
    std::ofstream(folder_.path() / services::kSimConfigFileName)
        << services::SimConfigToJson(serviceConfig);
    engine::RuntimeOptions options;
    options.dataPath = folder_.path();
    auto headless = std::make_unique<backends::HeadlessBackend>();
    // Taken before the move below hands over ownership; backend_ only observes and must not be
    // used once the runtime is gone.
    backend_ = headless.get();
    options.backend = std::move(headless);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    app::SetUpRuntime(*runtime_);
    // The same analytics stand-ins as the game's, also keeping every call for the test.
    services::AnalyticsServices::SetCurrent(
        std::make_shared<services::SimulatedAnalytics>(folder_.path(), /*keepInMemory=*/true));
    // The boot scene comes after the analytics are swapped, so calls the persistent objects make
    // as they wake are recorded too.
    runtime_->RegisterScene(kBootScene,
                            [](engine::Scene& scene) { SpawnPersistentObjects(scene); });
    player_ = std::make_unique<engine::ScriptedPlayer>(*runtime_);
    ASSERT_TRUE(runtime_->LoadSceneImmediate(kBootScene)) << console.Joined();
    runtime_->Step(2);  // awake and started: the progress record is loaded
    ASSERT_TRUE(AdsManager::Instance) << "the persistent objects have no ad manager";
    if (!startAdPackage) return;
    // As behind the splash's bar: the consent form is answered and the networks come up
    // before the first scene of the test opens.
    AdsManager::Instance->Initialize_AdNetworks();
    // No dialog is also what the platform reports before the form has come up, so this wait comes
    // first; without it the check below could pass too early.
    player_->Wait(3);
    auto platform = services::Platform::Current();
    ASSERT_TRUE(player_->WaitUntil(
        [&] { return platform->dialogs().Current() == services::SimDialog::None; }, 10,
        "the consent form to close"));
}

void SceneTest::Open(const std::string& scene) {
    StartRun();
    // Checked first so that a misspelt name fails with a clear message and not as a scene that was
    // never built.
    ASSERT_TRUE(rt().HasScene(scene)) << "no scene named \"" << scene << "\" is registered";
    engine::SceneManager::LoadScene(scene);
    rt().Step(2);
    ASSERT_EQ(ActiveSceneName(), scene) << "the scene was not built:\n" << console.Joined();
}

bool SceneTest::IsShown(const std::string& name) {
    return static_cast<bool>(engine::GameObject::Find(name));
}

std::string SceneTest::ActiveSceneName() const {
    // The placeholder lets WaitForScene and the check in Open compare names without a null test.
    if (!runtime_ || !runtime_->activeScene()) return "(no scene)";
    return runtime_->activeScene()->name();
}

namespace {
// Reports a failed step with the player's own error but does not end the test; the result is
// passed on so that the caller can stop if it wants to.
bool Played(bool ok, const engine::ScriptedPlayer& player) {
    EXPECT_TRUE(ok) << player.lastError();
    return ok;
}
}  // namespace

bool SceneTest::Tap(const std::string& name) {
    return Played(player().Tap(engine::ScriptTarget::Named(name)), player());
}

bool SceneTest::Hold(const std::string& name, float seconds) {
    return Played(player().Hold(engine::ScriptTarget::Named(name), seconds), player());
}

bool SceneTest::Drag(const std::string& from, const std::string& to, float seconds) {
    return Played(
        player().Drag(engine::ScriptTarget::Named(from), engine::ScriptTarget::Named(to), seconds),
        player());
}

bool SceneTest::Back() {
    return Played(player().Back(), player());
}

bool SceneTest::WaitFor(const std::function<bool()>& predicate, float seconds,
                        const std::string& what) {
    return Played(player().WaitUntil(predicate, seconds, what), player());
}

bool SceneTest::WaitForScene(const std::string& scene, float seconds) {
    return WaitFor([&] { return ActiveSceneName() == scene; }, seconds, "the scene " + scene);
}

LevelStatus SceneTest::SavedProgress() const {
    // LoadEntries fills status through the pointer, so whatever it leaves alone keeps its initial
    // value. The record comes from the data folder and not from the live game, so progress not yet
    // saved does not show.
    LevelStatus status = LevelStatus::Initial();
    std::vector<LevelStatus*> entries{&status};
    LoadEntries(folder_.path(), PersistableSO::kDefaultPersisterName, entries);
    return status;
}

namespace {
std::shared_ptr<services::SimulatedAnalytics> IdleAnalytics() {
    auto simulated = std::dynamic_pointer_cast<services::SimulatedAnalytics>(
        services::AnalyticsServices::Current());
    // Waiting here lets calls still in hand be recorded before anyone reads them. The result is
    // null when the current service is of another kind.
    if (simulated) simulated->WaitIdle();
    return simulated;
}
}  // namespace

std::vector<std::string> SceneTest::AnalyticsCalls() const {
    std::vector<std::string> out;
    if (auto simulated = IdleAnalytics())
        for (const auto& c : simulated->calls().Calls())
            out.push_back(c.service + " " + c.call + " " + c.args);
    return out;
}

std::vector<std::string> SceneTest::AnalyticsLines(const std::string& service) const {
    // Called only for its wait, so that the lines are in the file before it is opened. If the file
    // does not exist, getline fails at once and the list is empty.
    IdleAnalytics();
    std::vector<std::string> lines;
    std::ifstream in(folder_.path() / "analytics" / (service + ".jsonl"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> SceneTest::ProgressEvents() const {
    std::vector<std::string> events;
    for (const std::string& line : AnalyticsLines("gameanalytics")) {
        auto record = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        // A line that is not valid JSON parses to a discarded value, which is not an object, so it
        // is skipped like any other kind of record.
        if (!record.is_object() || record.value("call", "") != "NewDesignEvent") continue;
        std::string id = record["args"].value("eventId", "");
        // Searching backwards from position 0 can match only at the start, so this keeps ids that
        // begin with "User:". An id such as "User:A:B" is returned as "User/A/B".
        if (id.rfind("User:", 0) != 0) continue;
        for (char& c : id)
            if (c == ':') c = '/';
        events.push_back(id);
    }
    return events;
}

}  // namespace scenetest
