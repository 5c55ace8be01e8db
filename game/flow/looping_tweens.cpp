/*
 * Keeps a list of targets with their rest transforms and the functions that start their tweens.
 * Pause returns every target to rest, and Resume runs the starters again from there, so a pulse
 * does not drift from its recorded size.
 */
#include "game/flow/looping_tweens.h"

#include "engine/game_object.h"
#include "engine/tween.h"

using namespace engine;

void LoopingTweens::Rest(const Loop& loop) {
    if (!loop.target) return;
    DOKill(loop.target);
    loop.target->SetLocalPosition(loop.position);
    loop.target->SetLocalEulerAngles(loop.euler);
    loop.target->SetLocalScale(loop.scale);
}

void LoopingTweens::Start(const Ref<Transform>& target, Starter starter) {
    if (!target || !starter) return;
    for (auto it = loops_.begin(); it != loops_.end(); ++it) {
        if (it->target == target) {
            // A repeated target is put back at rest before it is recorded anew; otherwise a size
            // caught mid-pulse, say 1.05, would become its rest.
            Rest(*it);
            loops_.erase(it);
            break;
        }
    }
    loops_.push_back({target, std::move(starter), target->localPosition(),
                      target->localEulerAngles(), target->localScale()});
    DOKill(target);
    // While paused the loop is just stored, and Resume starts it.
    if (!paused_) loops_.back().starter(target);
}

void LoopingTweens::Pause() {
    if (paused_) return;
    paused_ = true;
    for (const Loop& loop : loops_) Rest(loop);
}

void LoopingTweens::Resume() {
    if (!paused_) return;
    paused_ = false;
    for (const Loop& loop : loops_) {
        if (!loop.target) continue;
        Rest(loop);
        loop.starter(loop.target);
    }
}

Ref<PanelLoops> PanelLoops::Of(GameObject& panel) {
    if (auto loops = panel.GetComponent<PanelLoops>()) return loops;
    auto loops = panel.AddComponent<PanelLoops>();
    // A hidden panel's loops wait for it to be shown.
    if (!panel.activeInHierarchy()) loops->loops.Pause();
    return loops;
}
