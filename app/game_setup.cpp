#include "app/game_setup.h"

#include "app/scene_registry.h"
#include "art/art.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"
#include "engine/sprite_catalog.h"
#include "engine/sprite_renderer.h"
#include "game/core/clip_setup.h"
#include "game/core/run_reset.h"
#include "services/analytics/analytics_services.h"
#include "services/analytics/simulated_analytics.h"
#include "services/device/platform.h"
#include "services/overlay/sim_overlay.h"

namespace app {

namespace {

// A press goes to the object drawn on top: the renderer draws by sorting order, so presses
// rank objects by the order of their sprite.
int SortingOrderOf(const engine::GameObject& object) {
    auto renderer = object.GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}

}  // namespace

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
    runtime.AddInputHook([&runtime, platform] {
        platform->worker().AdvanceTo(static_cast<long long>(runtime.time().unscaledTime * 1000));
    });
    services::SimOverlay::Install();
    RegisterGameClips(runtime.Subsystem<engine::AudioSystem>());
    runtime.Subsystem<engine::SpriteCatalog>().SetLookup(art::Lookup);
    engine::Physics2D::sortingOrderOf = SortingOrderOf;
    RegisterAllScenes(runtime);
}

void TearDownServices() {
    services::Platform::ResetCurrent();
    services::AnalyticsServices::ResetCurrent();
}

}  // namespace app
