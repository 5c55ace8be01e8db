#pragma once
// The stone-crusher sub-level of level 4.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"

class StoneCrusherLevelManager : public engine::Component {
  public:
    // The crusher part of level 4 is done in the current visit; level 4 and its dig-filling
    // truck read it, and the main menu, fueling and washing scenes clear it.
    static inline bool isLevelSubCompleted = false;

    // The manager of the current crusher scene.
    static inline engine::Ref<StoneCrusherLevelManager> Instance;

    // What the stones lifter works with when it tips into the crusher.
    engine::Ref<engine::ParticleSystem> Particle;       // the job done
    engine::Ref<engine::ParticleSystem> StoneParticle;  // the crusher chewing a load
    engine::Ref<engine::GameObject> StonesAnimation;    // stones tumbling in the crusher
    engine::Ref<engine::Transform> Crane4;              // driven out when the job is done
    bool isLevelCmpleted = false;

    void Awake() override { Instance = engine::Ref<StoneCrusherLevelManager>(this); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    static void ResetRunState() {
        isLevelSubCompleted = false;
        Instance = nullptr;
    }
};
