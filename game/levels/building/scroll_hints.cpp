/*
 * Slides a list once through its length to show that it scrolls: the vertical one from 0 to 1 when
 * it is enabled and again when loading completes, the horizontal one from 1 to 0 only when loading
 * completes. Both wait first, then step in a coroutine and look the ScrollRect up again after each
 * wait.
 */
#include "game/levels/building/scroll_hints.h"

#include "engine/game_object.h"
#include "game/core/event_manager.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/machines/machine_calls.h"

using namespace engine;

namespace {

constexpr float kFirstWait = 0.2f;
constexpr float kStep = 0.03f;
constexpr float kStepSeconds = 0.02f;

}  // namespace

void VericalNormilized::OnEnable() {
    Run();
}

void VericalNormilized::Start() {
    if (EventManager* hub = machine::Hub("VericalNormilized"))
        hub->OnLoadingComplete.AddListener(this, [this] { Run(); });
}

void VericalNormilized::Run() {
    // Stops a slide still under way, or two would write the position in turn.
    StopCoroutine(slide_);
    slide_ = StartCoroutine(Slide());
}

// The position is counted here rather than read back: a list shorter than its view never
// reports a position of 1.
Routine VericalNormilized::Slide() {
    auto list = GetComponent<ScrollRect>();
    if (!list) co_return;
    float at = 0;
    list->SetVerticalNormalizedPosition(at);
    co_await Wait(kFirstWait);
    while (at < 1) {
        at += kStep;
        if (auto l = GetComponent<ScrollRect>()) l->SetVerticalNormalizedPosition(at);
        co_await Wait(kStepSeconds);
    }
}

void HorizontalNormalizedRight::Start() {
    if (EventManager* hub = machine::Hub("HorizontalNormalizedRight"))
        hub->OnLoadingComplete.AddListener(this, &HorizontalNormalizedRight::OnLoadingComplete);
}

void HorizontalNormalizedRight::OnLoadingComplete() {
    auto list = GetComponent<ScrollRect>();
    if (!list) return;
    list->SetHorizontalNormalizedPosition(1);
    // The jump to 1 happens even while hidden; the slide needs an active object to run on.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Slide());
}

Routine HorizontalNormalizedRight::Slide() {
    co_await Wait(kFirstWait);
    float at = 1;
    while (at > 0) {
        at -= kStep;
        if (auto l = GetComponent<ScrollRect>()) l->SetHorizontalNormalizedPosition(at);
        co_await Wait(kStepSeconds);
    }
}
