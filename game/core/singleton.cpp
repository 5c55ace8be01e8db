/*
 * Tests for UI under the pointer with a raycast, and puts the static run state back to its launch
 * values.
 */
#include "game/core/singleton.h"

#include "engine/input.h"
#include "engine/ui_event_system.h"

bool Singleton::IsPointerOverUIObject() {
    auto* events = engine::EventSystem::current();
    // With no event system there is no UI to hit, so the answer is false.
    if (!events) return false;
    engine::Vector2 pointer = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                              : engine::Input::mousePosition();
    return !events->RaycastAll(pointer).empty();
}

void Singleton::ResetRunState() {
    SelectedLevel = 0;
    ShowSelectionMenu = false;
    isSelected = false;
    Level = {};
}
