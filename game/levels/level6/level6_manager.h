#pragma once
// Level 6 of both stages: the leveler flattens the heap and is driven out, then the rod
// truck comes to the cage and the child drags its iron rods one by one into the cage's
// open slot; with the last rod in, the truck is driven out and the level is done. The
// manager answers the leveler's and the rods' events and swaps the machines; the drag hint,
// the drag and the rod live in DragIndicator, DragController and Rod.

#include <vector>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui.h"

class Level6Manager : public engine::Component {
  public:
    static inline engine::Ref<Level6Manager> Instance;

    // ---- set by the scene
    engine::Ref<engine::Transform> LevelerCrane;
    engine::Ref<engine::Transform> Truck;       // the rod truck, hidden in the first segment
    engine::Ref<engine::GameObject> Cage;       // Building stage
    engine::Ref<engine::GameObject> HouseCage;  // House stage
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> Right, Left;
    engine::Ref<engine::GameObject> FlatternButton;
    engine::Ref<engine::Slider> ProgressBar;
    std::vector<engine::Ref<engine::GameObject>> Digs;  // 0 Building, 1 House
    const engine::AudioClip* Level6 = nullptr;          // the music
    engine::Ref<engine::ParticleSystem> AssembleParticle;
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;

    // ---- run-time state
    bool isFirstSegmentCompleted = false;  // the leveler has been driven out

    static constexpr float kTruckDelay = 2.f;  // leveler gone to rod truck under control
    static constexpr float kToWashing = 3.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void OnLevelerStart();
    void OnLevelerCompleted();
    void OnSegmnentCompleted();
    void OnitemAssemble(engine::Vector3 position);
    engine::Routine BringTheTruck();

    bool completed_ = false;
};
