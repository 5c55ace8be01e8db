#pragma once
// The drill crane's bit. When it touches the rock (a collider tagged "Stone") the drill
// button and the progress bar come up; every physics step the button is held with the bit
// on the rock counts one step of drilling, and the hole shows a new stage at 100, 200, 300,
// 400 and 500 steps. On the step after the count has passed 500 the rock is done:
// OnDrillCompleted. Letting go of the button pauses the count where it is.

#include <vector>

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/routine.h"

class Drill : public engine::Component {
  public:
    // ---- set by the scene
    std::vector<engine::Ref<engine::GameObject>> Step1, Step2, Step3, Step4, Step5;
    engine::Ref<engine::GameObject> DrillButton;
    const engine::AudioClip* DrillSound = nullptr;

    // ---- run-time state
    int count = 0;           // physics steps drilled
    bool playSound = false;  // the dust was started once

    static constexpr int kSteps = 500;
    static constexpr float kFillPerFrame = 0.01f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // Raises the progress bar towards progress / total, 0.01 per frame.
    void ShowItemWorkingProgress(int total, int progress);

  private:
    engine::Routine Fill(float target);
    void ShowStage(const std::vector<engine::Ref<engine::GameObject>>& stage);

    bool done_ = false;  // OnDrillCompleted was raised
};
