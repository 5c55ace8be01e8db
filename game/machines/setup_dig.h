#pragma once
// Dresses a dig scene for the House stage on its first frame: the background becomes the
// house's (`buildingsprite` on Bg), the grass renderers get the garden's grass and the grass
// steps the garden's steps. In the Building stage it leaves the scene as built.

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"

class SetupDig : public engine::Component {
  public:
    // ---- set by the scene
    engine::Ref<engine::SpriteRenderer> Bg;
    const engine::Sprite* buildingsprite = nullptr;
    std::vector<engine::Ref<engine::SpriteRenderer>> GrassSprites;
    const engine::Sprite* GrasssSprite = nullptr;
    std::vector<engine::Ref<engine::SpriteRenderer>> GrassSteps;
    const engine::Sprite* GrasssStepSprite = nullptr;

    void Start() override;
};
