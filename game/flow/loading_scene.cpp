/*
 * Shows a panel that ends once, by countdown or by tap. Enabling it resets the timer and the end
 * flag, starts the pulse on the prompt and starts the countdown coroutine. Either ending sets
 * ended_ before it does anything else, then, in its own order, brings the banner back, hides the
 * panel and raises the loading event.
 */
#include "game/flow/loading_scene.h"

#include "engine/scene.h"
#include "engine/tween.h"
#include "game/ads/ads_manager.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/flow/scene_flow.h"

using namespace engine;

namespace {

// The later levels of the stage all open: the panel shows the maker's logo and makes room
// for the cross-promotion beside it.
bool LateLevelsOpen() {
    if (!PersistableSO::Instance) return false;
    const LevelFlags& levels = PersistableSO::Instance->levelStatus.Levels(MainMenu::SelectedLevel);
    // Flags 4 to 9 must all be set; one gap, such as 7, keeps the normal layout.
    for (int i = 4; i <= 9; ++i)
        if (!levels.Get(i)) return false;
    return true;
}

void RaiseLoadingComplete() {
    if (EventManager::Instance) EventManager::Instance->OnLoadingComplete.Invoke();
}

}  // namespace

void LoadingScene::Awake() {
    Time = 1;
}

void LoadingScene::OnEnable() {
    Time = 1;
    ended_ = false;
    pulse_.Start(Tap, [](const Ref<Transform>& tap) {
        DOScale(tap, 1.8f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    });
    // On a first showing Start has already begun the pulse and this does nothing. After OnDisable
    // the loops are paused, so Start just records the prompt again and this call sets it moving.
    pulse_.Resume();
    countdown_ = StartCoroutine(Countdown());
    if (AdsManager* ads = flow::Ads())
        ads->RepositionBanner(AdScreenPosition::Bottom, BannerWidth::Half);
    if (LateLevelsOpen()) {
        flow::SetShown(logo, true);
        if (CrossPanel) {
            Vector3 p = CrossPanel->transform()->localPosition();
            CrossPanel->transform()->SetLocalPosition({kCrossPanelX, p.y, p.z});
        }
    }
}

void LoadingScene::OnDisable() {
    pulse_.Pause();
}

Routine LoadingScene::Countdown() {
    while (Time > 0) {
        Time -= kCountdownStep;
        co_await EndOfFrame();
    }
    if (ended_) co_return;
    ended_ = true;
    if (AdsManager* ads = flow::Ads()) {
        ads->ShowBanner();
        ads->HideMREC();
        ads->ShowInterstitial(scenes::ActiveSceneName());
    }
    gameObject()->SetActive(false);
    RaiseLoadingComplete();
}

void LoadingScene::TapToContinue() {
    if (ended_) return;
    ended_ = true;
    StopCoroutine(countdown_);
    RaiseLoadingComplete();
    gameObject()->SetActive(false);
    AdsManager* ads = flow::Ads();
    if (ads) {
        ads->ShowBanner();
        ads->HideMREC();
    }
    // The flag turns true on the first tap, and being static it holds across later panels until
    // ResetRunState.
    if (isFirstAd) {
        if (ads) ads->ShowInterstitial(scenes::ActiveSceneName());
    } else {
        isFirstAd = true;
    }
}

void LoadingScene::CloseCrossPormotion() {
    flow::Sound(&AudioManager::ClosePopup);
    flow::SetShown(CrossPanel, false);
}

void LoadingScene::ClickSound() {
    flow::Sound(&AudioManager::ClosePopup);
}
