/*
 * Passes a press on to FuelSceneManager, which decides whether it starts a pump stroke.
 */
#include "game/prep/click_pump.h"

#include "game/prep/fuel_scene_manager.h"

void ClickPump::OnPointerDown(engine::PointerEventData& data) {
    (void)data;
    if (FuelSceneManager::Instance) FuelSceneManager::Instance->FillPetrol();
}
