#pragma once
// The assembling scene: it shows the level's vehicle on the lift and that level's parts in
// the strip, lets the parts be picked once the tap-to-continue panel has ended, celebrates
// each snap and the finished vehicle, and leaves by Home (main menu) or Skip (fueling).

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"
#include "engine/ui.h"

class AssemblingSceneManager : public engine::Component {
  public:
    static inline engine::Ref<AssemblingSceneManager> Instance;

    std::vector<engine::Ref<engine::GameObject>> AssemblingScenesItems;  // parts, per level
    std::vector<engine::Ref<engine::GameObject>> Cranes;                 // vehicles, per level
    engine::Ref<engine::ScrollRect> Scroll;
    engine::Ref<engine::GameObject> DragController;
    engine::Ref<engine::GameObject> SkipButton;
    engine::Ref<engine::Transform> Particle;  // played where a part lands
    engine::Ref<engine::ParticleSystem> LevelCompleteParticle;
    const engine::AudioClip* completedSound = nullptr;

    engine::Ref<engine::GameObject> SelectedCrane;

    void Awake() override;
    void Start() override;

    void Home();
    void Skip() { SkipLevel(); }
    void SkipLevel();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnitemAssemble(engine::Vector3 position);
    void OnTruckAssemblyCompleted();
    void ShowLevel();
};
