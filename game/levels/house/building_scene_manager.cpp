/*
 * When SelectedLevel is 1, swaps each assigned background's sprite for Bg and hides the
 * foregrounds; otherwise returns untouched.
 */
#include "game/levels/house/building_scene_manager.h"

#include "game/flow/main_menu.h"

void BuildingSceneManager::Start() {
    if (MainMenu::SelectedLevel != 1) return;
    for (const auto& background : Bgs)
        if (background) background->sprite = Bg;
    for (const auto& foreground : Foregrounds)
        if (foreground) foreground->SetActive(false);
}
