/*
 * Builds the first scene: a camera, the persistent objects, a canvas with backdrop, logo and
 * loading bar, and the object that handles the policy. Two references link the last two:
 * SplashManager holds the SplashLoadingDummy callback, which holds the Loading component. Loading
 * is fully set up before it is disabled, so enabling it is all that remains to be done.
 */
#include "game/flow/splash_scene.h"

#include "art/palette.h"
#include "engine/camera.h"
#include "engine/scene_kit.h"
#include "game/ads/splash_callback.h"
#include "game/ads/splash_manager.h"
#include "game/flow/front_ui.h"
#include "game/flow/loading.h"
#include "game/flow/persistent_objects.h"

using namespace engine;
namespace palette = art::palette;

void BuildSplashScene(Scene& scene) {
    scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<Camera>()->backgroundColor =
        palette::SkyHorizon;
    SpawnPersistentObjects(scene);

    auto canvas = SpawnCanvas(scene, "SplashCanvas");
    canvas.Child("SplashBackdrop").Stretch().Image(front_art::SplashBackdrop);
    // The width is the height of 380 times the art's aspect, which keeps the logo's proportions.
    auto logo = canvas.Child("SplashLogo")
                    .Anchor({0.5f, 0.5f}, {0, 110}, {380 * front_art::LogoAspect, 380})
                    .Image(front_art::SplashLogo)
                    .NoRaycast();
    auto name = logo.Child("GameName");
    front_ui::Cover(name, front_art::LogoTextRect())
        .Text("Bricklane Haulers", 42, TextAnchor::MiddleCenter, palette::Outline);

    // The start-up bar waits, its component off, until the policy is accepted.
    auto bar = canvas.Child("Loading").Stretch();
    auto loading = bar.Add<Loading>();
    loading->LoadScene = true;
    front_ui::LoadingBar(bar, *loading, -250, 620);
    loading->SetEnabled(false);

    auto splash = scene.Spawn("SplashManager");
    auto callback = splash.Add<SplashLoadingDummy>();
    callback->Loading = loading;
    splash.Add<SplashManager>()->Callback = callback;
}
