#pragma once
// The stage panel: two big pulsing buttons, the building and the house, with sparkles around
// them. Choosing one stores the stage and opens the level page.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "game/flow/looping_tweens.h"

class StageSelection : public engine::Component {
  public:
    static constexpr float kSparkleSeconds = 4;

    std::vector<engine::Ref<engine::Transform>> Buttons;
    engine::Ref<engine::GameObject> StagePanel;
    engine::Ref<engine::GameObject> LevelSelectionPanel;
    engine::Ref<engine::ParticleSystem> particle;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SelectBuilding();
    void SelectHouse();

  private:
    void Select(int stage);
    void OnLoadingComplete();
    engine::Routine Sparkle();

    LoopingTweens pulses_;
    engine::Coroutine sparkle_;
};
