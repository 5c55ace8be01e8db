/*
 * Enables the loading component on acceptance; an unset reference is logged as an error instead.
 */
#include "game/ads/splash_callback.h"

#include "engine/log.h"
#include "game/flow/loading.h"

void SplashLoadingDummy::OnPolicyAccepted() {
    if (!Loading) {
        engine::Debug::LogError("no splash loading bar to start", "SplashLoadingDummy");
        return;
    }
    Loading->SetEnabled(true);
}
