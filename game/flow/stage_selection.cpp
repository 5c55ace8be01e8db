/*
 * Runs the stage panel: its buttons pulse, sparkles repeat once loading is complete, and a choice
 * is stored before the level panel opens. Start creates the endless pulse tweens, while OnEnable
 * and OnDisable resume and pause them along with the panel. The sparkle loop begins with the hub's
 * loading event instead. Both buttons end in Select.
 */
#include "game/flow/stage_selection.h"

#include "engine/tween.h"
#include "game/ads/ads_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/level_selection.h"
#include "game/flow/main_menu.h"
#include "game/flow/scene_flow.h"

using namespace engine;

void StageSelection::OnEnable() {
    flow::ShowPersistentLoading();
    pulses_.Resume();
}

void StageSelection::OnDisable() {
    pulses_.Pause();
}

void StageSelection::Start() {
    for (const auto& button : Buttons) {
        pulses_.Start(button, [](const Ref<Transform>& b) {
            // The target is relative to the button's own scale: one at 1.0 swings between 1.0 and
            // 0.98, 0.3 s each way.
            DOScale(b, b->localScale().x - 0.02f, 0.3f)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo);
        });
    }
    if (EventManager::Instance)
        EventManager::Instance->OnLoadingComplete.AddListener(this,
                                                              &StageSelection::OnLoadingComplete);
}

void StageSelection::OnLoadingComplete() {
    // The event can arrive while the panel is hidden; the banner must then stay where it is.
    if (!gameObject()->activeInHierarchy()) return;
    if (AdsManager* ads = flow::Ads()) {
        ads->RepositionBanner(AdScreenPosition::Bottom, BannerWidth::Half);
        ads->HideMREC();
    }
    // One sparkle loop, however often the panel's loading completes.
    StopCoroutine(sparkle_);
    sparkle_ = StartCoroutine(Sparkle());
}

Routine StageSelection::Sparkle() {
    while (gameObject()->activeInHierarchy()) {
        flow::Sound(&AudioManager::starSound, 0.5f);
        if (particle) particle->Play();
        co_await Wait(kSparkleSeconds);
    }
}

void StageSelection::SelectBuilding() {
    Select(0);
}

void StageSelection::SelectHouse() {
    Select(1);
}

void StageSelection::Select(int stage) {
    flow::Progress("GameSelection", scenes::StageName(stage));
    LevelSelection::isShowAd = false;
    // Stored before the level panel is shown, so code that runs as the panel opens already sees
    // the new stage.
    MainMenu::SelectedLevel = stage;
    flow::SetShown(StagePanel, false);
    flow::SetShown(LevelSelectionPanel, true);
    flow::Sound(&AudioManager::PlayClickSound);
}
