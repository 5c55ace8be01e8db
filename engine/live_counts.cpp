/*
 * Takes a snapshot of how much a runtime holds. Objects and UI listeners are counted by walking
 * the loaded scenes, while the other figures are asked of the runtime and its subsystems. The
 * result can be compared with another snapshot or printed as one line.
 */
#include "engine/live_counts.h"

#include "engine/delayed_calls.h"
#include "engine/routine_scheduler.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "engine/ui_event_trigger.h"
#include "engine/ui_scroll_rect.h"
#include "engine/ui_selectable.h"

namespace engine {

namespace {

// The first type that matches gives the answer, and a component of none of these types adds 0.
int UIListenersOf(Component& c) {
    if (auto* button = dynamic_cast<Button*>(&c)) return button->onClick.listenerCount();
    if (auto* toggle = dynamic_cast<Toggle*>(&c)) return toggle->onValueChanged.listenerCount();
    if (auto* slider = dynamic_cast<Slider*>(&c)) return slider->onValueChanged.listenerCount();
    if (auto* scroll = dynamic_cast<ScrollRect*>(&c)) return scroll->onValueChanged.listenerCount();
    if (auto* trigger = dynamic_cast<EventTrigger*>(&c)) {
        // Summed over the listed event types: two listeners on PointerClick and one on Drag give
        // 3. A type left out of the list is not counted.
        int n = 0;
        for (auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerUp,
                          EventTriggerType::PointerClick, EventTriggerType::BeginDrag,
                          EventTriggerType::Drag, EventTriggerType::EndDrag})
            n += trigger->callbacks(type).listenerCount();
        return n;
    }
    return 0;
}

}  // namespace

LiveCounts CountLive(const Runtime& runtime) {
    LiveCounts counts;
    for (Scene* scene : runtime.LoadedScenes()) {
        counts.objects += static_cast<int>(scene->objects().size());
        // The walk does not look at the active switch, so listeners on a switched-off object in
        // the list count too.
        for (const auto& object : scene->objects())
            for (const auto& c : object->components()) counts.uiListeners += UIListenersOf(*c);
    }
    counts.components = runtime.componentCount();
    if (auto* tweens = runtime.FindSubsystem<TweenManager>()) counts.tweens = tweens->ActiveCount();
    if (auto* routines = runtime.FindSubsystem<RoutineScheduler>())
        counts.routines = routines->runningCount();
    if (auto* calls = runtime.FindSubsystem<DelayedCalls>())
        counts.delayedCalls = calls->pendingCount();
    counts.sceneListeners = runtime.sceneListenerCount();
    counts.frameHooks = runtime.frameHookCount();
    return counts;
}

// A new field must be added here by hand, whereas the defaulted operator== takes it in by itself.
std::string ToString(const LiveCounts& c) {
    return "objects " + std::to_string(c.objects) + ", components " + std::to_string(c.components) +
           ", tweens " + std::to_string(c.tweens) + ", routines " + std::to_string(c.routines) +
           ", delayed calls " + std::to_string(c.delayedCalls) + ", scene listeners " +
           std::to_string(c.sceneListeners) + ", UI listeners " + std::to_string(c.uiListeners) +
           ", frame hooks " + std::to_string(c.frameHooks);
}

}  // namespace engine
