#pragma once
// The cement bag of the mixing segment. The child drags it onto the mixer (the hopper's
// area "crane10"); there it tips and empties, the mixer churns for three seconds, and the
// water pump is offered. Let go anywhere else, it goes back to where it lay and the drag
// hint shows again. A press over an on-screen control does not pick it up; a lift over one
// still lets it go, so the bag never stays stuck to a finger.

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"

class DragCement : public engine::Component {
  public:
    // ---- set by the scene
    engine::Plane dragPlane;
    engine::Vector3 offset;
    engine::Ref<engine::ParticleSystem> CementParticle;  // the puff while it empties
    engine::Vector3 Pos;                                 // where it sits on the mixer
    const engine::AudioClip* Buff = nullptr;             // the mixing sound

    // ---- run-time state
    bool isDragged = false;
    engine::Vector3 stratos;  // world position on the first frame
    bool isDetected = false;  // reached the mixer

    static constexpr float kAboveFinger = 1.f;
    static constexpr float kTipAngle = -120.f;
    static constexpr float kTipSeconds = 1.f;
    static constexpr float kMixSeconds = 3.f;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void ShowDragHint(bool shown);
    void FollowFinger();
    void LandIfOverMixer();
    engine::Routine Mix();
};
