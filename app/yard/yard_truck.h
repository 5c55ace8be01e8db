#pragma once
// The dump truck of the yard: held drive buttons or the arrow keys roll it along the track,
// its wheels turn with the distance it covers, its body bobs while it drives and hums while
// it stands, and the engine sound follows (idle rumble, a start-up roar, the driving loop).
// Reaching the end of the track throws confetti and plays the jingle; driving back a little
// makes the next arrival celebrate again.

#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"

namespace app::yard {

class YardTruck : public engine::Component {
  public:
    // Wired by the yard's scene builder.
    engine::Ref<engine::Transform> RearWheel, FrontWheel;
    engine::Ref<engine::Animator> Frame;  // bobbing of the body, cabin and chassis
    engine::Ref<engine::AudioSource> IdleSound, StartSound, MoveSound, Jingle;
    engine::Ref<engine::ParticleSystem> Dust;
    engine::Ref<engine::ParticleSystem> Confetti;  // every colour plays with it
    float trackStart = 0;
    float trackEnd = 36;
    float maxSpeed = 0.1f;        // units per fixed step
    float acceleration = 0.004f;  // speed change per fixed step
    float wheelRadius = 0.6f;

    // The drive controls: a button held down adds its direction, letting go takes it back.
    void Press(int direction);
    void Release(int direction);

    float speed() const { return speed_; }
    bool moving() const { return speed_ != 0; }
    // 0 at the start of the track, 1 at its end.
    float progress() const;
    int arrivals() const { return arrivals_; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;  // a tap on the truck: a hop

  private:
    int Direction() const;
    void TurnWheels(float distance);
    void Arrive();
    void FollowEngineSound();

    int held_ = 0;  // sum of the held buttons' directions
    float speed_ = 0;
    bool armed_ = true;  // the next arrival celebrates
    int arrivals_ = 0;
    bool wasMoving_ = false;
};

}  // namespace app::yard
