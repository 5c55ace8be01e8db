#include "app/scene_registry.h"

#include "app/yard/yard_scene.h"
#include "game/ads/test_ads_scene.h"

namespace app {

void RegisterAllScenes(engine::Runtime& runtime) {
    // The game's own scenes go here in build order; the yard stays last, outside the chain.
    // Development scenes, outside the chain: the runtime at work, and every ad format.
    runtime.RegisterScene(yard::kSceneName, yard::BuildYardScene);
    runtime.RegisterScene(kTestAdsSceneName, BuildTestAdsScene);
}

// Until the game's own scenes exist, the game opens in the yard.
std::string FirstScene() {
    return yard::kSceneName;
}

}  // namespace app
