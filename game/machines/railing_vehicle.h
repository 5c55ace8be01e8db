#pragma once
// A tracked vehicle: a FourWheeler whose track is a two-frame sprite animation that runs
// while it drives. Only one track routine ever runs: starting one stops the one before.

#include <vector>

#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "game/machines/four_wheeler.h"

class RailingVehicle : public FourWheeler {
  public:
    // Set by the scene.
    engine::Ref<engine::SpriteRenderer> Railing;  // the track
    const engine::Sprite* wheelbase = nullptr;    // shown on the track wheel at engine start
    std::vector<const engine::Sprite*> Frames;    // frames 0 and 1 of the track
    engine::Ref<engine::Transform> RailingWheel;  // its children stay hidden until then
    // The running track routine, or none.
    engine::Coroutine railing;

    void Start() override;
    void Forward() override;
    void Reverse() override;
    void Idle() override;
    void StartVehicle() override;

    // Puts `wheelbase` on the track wheel and shows the wheel's children.
    void ShowRailingWheel();

  private:
    void RunTrack();
    engine::Routine Track();
    // Frame `index` on the track; a missing track or frame is one console line per vehicle.
    void ShowFrame(size_t index);

    bool trackEverStarted_ = false;
    bool reportedMissingFrame_ = false;
};
