#pragma once
// Dresses a scene that both stages share for the House stage: its backgrounds take the
// house sprite and its foregrounds go. In the Building stage it leaves the scene as laid out.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"

class BuildingSceneManager : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SpriteRenderer>> Bgs;
    std::vector<engine::Ref<engine::GameObject>> Foregrounds;
    const engine::Sprite* Bg = nullptr;

    void Start() override;
};
