#pragma once
// Shows a drawn stream (stones pouring from a tipped body, gravel off a conveyor) exactly
// while a particle effect emits, so the effect's dots come with a solid stream behind them.
// The machines only play and stop their effects; the scene ties the drawing to it.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"

class PourStream : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> source;
    engine::Ref<engine::SpriteRenderer> stream;

    void Start() override { LateUpdate(); }
    void LateUpdate() override {
        if (stream) stream->SetEnabled(source && source->isEmitting());
    }
};
