#pragma once
// The confetti of a finished job: one burst of bright cards in four colours, played as one
// particle effect (the parent's Play plays every colour).

#include "engine/particle_system.h"
#include "engine/scene_kit.h"

// A confetti burst at `at` (a child of it named `name`), high over the scene's props.
engine::Ref<engine::ParticleSystem> SpawnConfetti(engine::ObjectBuilder at,
                                                  const std::string& name);
