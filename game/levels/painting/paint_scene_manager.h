#pragma once
// The painting level ("Level9" for the building, "HousePaint" for the house). The paint
// truck drives in and stops; the child picks up the big brush and rubs it over the wall's
// tiles until each one has faded away, the bar filling with every tile. When no tile is
// left the level is saved, and 2 s later the truck drives off (5 s) to "WashScene".

#include <cstdint>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui_graphic.h"

class PaintSceneManager : public engine::Component {
  public:
    static inline engine::Ref<PaintSceneManager> Instance;

    // ---- in declaration order; references set by the scene
    engine::Ref<engine::Transform> Vehicle;  // the paint truck (a FourWheeler)
    float pos = 0;                           // the world x where it stops
    engine::Ref<engine::GameObject> Brush;   // hidden until the truck has stopped
    std::vector<engine::Ref<engine::GameObject>> Tiles;
    engine::Ref<engine::Image> Progresbar;  // a filled image; its parent holds the frame
    float totalpaintedtiles = 0;
    const engine::AudioClip* Level2 = nullptr;  // the music
    bool isFirstSegmentComplete = false;        // the wall is done
    std::vector<engine::Ref<engine::GameObject>> tempTiles;
    int32_t count = 0;
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;

    static constexpr float kArriveSeconds = 3.f;
    static constexpr float kBarStep = 0.01f;
    static constexpr int32_t kLateTilesAfter = 11;  // House: the rest of the tiles open then
    static constexpr float kLeaveAfter = 2.f;
    static constexpr float kLeaveSeconds = 5.f;
    static constexpr float kLeaveX = 40.2f;
    static constexpr int kLevelNumber = 9;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Called by the brush each time a tile is finished.
    void ShowWorkingProgress();
    void CheckFirstSegmentComplete();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void Arrived();
    engine::Routine FillBar();
    engine::Routine Leave();

    float barTarget_ = 0;
    engine::Coroutine bar_;
};
