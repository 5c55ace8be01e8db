#include "game/ads/reward_ad_loading.h"

#include "engine/tween.h"
#include "game/ads/ads_manager.h"

using namespace engine;

Ref<RewardAdLoading> RewardAdLoading::instance;

void RewardAdLoading::Awake() {
    instance = Ref<RewardAdLoading>(this);
    // Bound to this veil: once its scene is gone the hooks do nothing until the next veil
    // takes them over.
    Ref<RewardAdLoading> self(this);
    AdsManager::OnFullScreenAdShown = [self] {
        if (self) self->ShowLoadingScreen();
    };
    AdsManager::OnFullScreenAdHide = [self] {
        if (self) self->HideLoadingScreen();
    };
}

void RewardAdLoading::ShowLoadingScreen() {
    if (rotatingCircle) {
        // A second ad opening while the veil is up keeps one spin, not two stacked.
        DOKill(rotatingCircle);
        DORotate(rotatingCircle, Vector3(0, 0, -1), 0.001f, RotateMode::FastBeyond360)
            .SetRelative()
            .SetLoops(-1, LoopType::Incremental)
            .SetUpdate(true);
    }
    if (rewardLoadingPanel) rewardLoadingPanel->SetActive(true);
    StopCoroutine(waitRoutine_);
    waitRoutine_ = StartCoroutine(HideAfterDelay());
}

void RewardAdLoading::HideLoadingScreen() {
    if (rotatingCircle) DOKill(rotatingCircle);
    StopCoroutine(waitRoutine_);
    if (rewardLoadingPanel) rewardLoadingPanel->SetActive(false);
}

// Some ads never report that they are up; the veil must not trap the child behind it.
Routine RewardAdLoading::HideAfterDelay() {
    co_await Wait(1);
    if (rewardLoadingPanel) rewardLoadingPanel->SetActive(false);
}

void RewardAdLoading::ResetRunState() {
    instance = nullptr;
}
