#include "game/core/event_manager.h"

#include "game/core/singleton_lifetime.h"

void EventManager::Awake() {
    ClaimSingleton(Instance, this);
}
