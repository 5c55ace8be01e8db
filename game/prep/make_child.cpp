/*
 * Waits for the last part's snap, then puts the listed parts under this object, skipping empty
 * entries.
 */
#include "game/prep/make_child.h"

#include "game/core/event_manager.h"

namespace {
// Shorter than the Lifter's one-second exit pause, so the parts are joined before the platform
// sinks.
constexpr float kLateDelay = 0.1f;
}

void MakeChild::Start() {
    if (EventManager::Instance)
        EventManager::Instance->OnTruckAssemblyCompleted.AddListener(
            this, &MakeChild::OnTruckAssemblyCompleted);
}

void MakeChild::OnTruckAssemblyCompleted() {
    if (late)
        Invoke([this] { Join(); }, kLateDelay);
    else
        Join();
}

void MakeChild::Join() {
    for (const auto& child : Childs)
        if (child) child->SetParent(transform(), true);
}
