/*
 * Connects a new runtime to the game's clips, sprites and scenes and to the simulated services.
 * The services are installed as process-wide current objects, so each run needs a matching
 * TearDownServices.
 */
#include "app/game_setup.h"

#include "app/scene_registry.h"
#include "art/art.h"
#include "engine/audio.h"
#include "engine/sprite_catalog.h"
#include "game/core/clip_setup.h"
#include "game/run_reset.h"
#include "services/analytics/analytics_services.h"
#include "services/analytics/simulated_analytics.h"
#include "services/device/platform.h"
#include "services/overlay/sim_overlay.h"

namespace app {

const sound::ClipLibrary& Clips() {
    return *GameClipLibrary();
}

void SetUpRuntime(engine::Runtime& runtime) {
    ResetGameRunState();
    const auto data = runtime.device().persistentDataPath;
    auto platform = services::Platform::Create(data, services::SimWorker::ClockMode::Manual);
    services::Platform::SetCurrent(platform);
    services::AnalyticsServices::SetCurrent(
        std::make_shared<services::SimulatedAnalytics>(data, /*keepInMemory=*/false));
    // The simulators run on a manual clock, and this hook moves it. Unscaled seconds become whole
    // milliseconds, so 2.5 s is 2500.
    runtime.AddInputHook([&runtime, platform] {
        platform->worker().AdvanceTo(static_cast<long long>(runtime.time().unscaledTime * 1000));
    });
    services::SimOverlay::Install();
    RegisterGameClips(runtime.Subsystem<engine::AudioSystem>());
    runtime.Subsystem<engine::SpriteCatalog>().SetLookup(art::Lookup);
    RegisterAllScenes(runtime);
}

void TearDownServices() {
    services::Platform::ResetCurrent();
    services::AnalyticsServices::ResetCurrent();
}

}  // namespace app
