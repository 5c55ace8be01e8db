/*
 * Swaps the scene's sprites once, at Start, and only when SelectedLevel is 1; empty renderer
 * references are skipped.
 */
#include "game/machines/setup_dig.h"

#include "game/flow/main_menu.h"

using namespace engine;

namespace {

void Dress(const std::vector<Ref<SpriteRenderer>>& renderers, const Sprite* sprite) {
    for (const Ref<SpriteRenderer>& renderer : renderers)
        if (renderer) renderer->sprite = sprite;
}

}  // namespace

void SetupDig::Start() {
    if (MainMenu::SelectedLevel != 1) return;
    if (Bg) Bg->sprite = buildingsprite;
    Dress(GrassSprites, GrasssSprite);
    Dress(GrassSteps, GrasssStepSprite);
}
