#pragma once
// The water pump's handle. Each press pushes the handle down and lets it come back (a
// second each way) while water runs into the mixer; presses during a stroke find the
// handle's collider off and do nothing. After the third stroke the mixer is ready and the
// child drives it out; the pump takes no more presses.

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/particle_system.h"

class WaterHandPump : public engine::Component {
  public:
    // ---- set by the scene
    engine::Ref<engine::ParticleSystem> WaterParticle;
    const engine::AudioClip* PumpSound = nullptr;
    const engine::AudioClip* LiquidSound = nullptr;

    // ---- run-time state
    float rot = 0;  // the handle's resting z angle
    engine::Ref<engine::BoxCollider2D> collider;
    int count = 0;  // strokes done

    static constexpr int kStrokes = 3;
    static constexpr float kPressedAngle = 19.07f;
    static constexpr float kStrokeSeconds = 1.f;  // each way
    static constexpr float kMixerCameraOffset = 5.91f;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;

  private:
    void StrokeDone();
    void MixerReady();
};
