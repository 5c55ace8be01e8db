/*
 * Judges once per activation whether an enabled event system is current, and sets both of the
 * panel's parts to the opposite.
 */
#include "game/ads/event_system_enabler.h"

#include "engine/ui_event_system.h"

namespace {
void Switch(const engine::Ref<engine::Component>& part, bool on) {
    if (part) part->SetEnabled(on);
}
}  // namespace

void EventSystemEnabler::OnEnable() {
    const engine::EventSystem* current = engine::EventSystem::current();
    const bool noneCurrent = !current || !current->enabled();
    Switch(m_EventSystem, noneCurrent);
    Switch(m_InputModule, noneCurrent);
}
