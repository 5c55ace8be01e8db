#pragma once
// The drilled rock bursting into the pile of broken stones: the pile is the hole's last
// stage, and when it comes up the rock's own picture and its cracks go, in a puff of dust.
// The rock's collider stays until the drill is done with it.

#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"

class RockBreak : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> Rock;
    std::vector<engine::Ref<engine::GameObject>> Cracks;
    engine::Ref<engine::ParticleSystem> Dust;

    void OnEnable() override {
        if (Rock) Rock->SetEnabled(false);
        for (const auto& crack : Cracks)
            if (crack) crack->SetActive(false);
        if (Dust) Dust->Play();
    }
};
