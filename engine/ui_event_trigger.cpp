/*
 * Keeps one callback list per pointer event type, with the enum value as the index into `lists_`.
 * Registration picks a list through callbacks(), and the pointer overrides reach the same list
 * through Fire, so a new enum value needs a further array element.
 */
#include "engine/ui_event_trigger.h"

namespace engine {

namespace {
size_t Index(EventTriggerType type) {
    return static_cast<size_t>(type);
}
}  // namespace

void EventTrigger::AddListener(EventTriggerType type,
                               std::function<void(PointerEventData&)> callback,
                               const Component* owner) {
    callbacks(type).AddListener(std::move(callback), owner);
}

UIEvent<PointerEventData&>& EventTrigger::callbacks(EventTriggerType type) {
    return lists_[Index(type)];
}

void EventTrigger::RemoveAllListeners() {
    for (auto& list : lists_) list.RemoveAllListeners();
}

// Counts listeners on every call, so drag callbacks added or removed later change the answer.
bool EventTrigger::receivesDrag() const {
    for (EventTriggerType t :
         {EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag})
        if (lists_[Index(t)].listenerCount() > 0) return true;
    return false;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
    lists_[Index(type)].Invoke(data);
}

}  // namespace engine
