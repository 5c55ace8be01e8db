#pragma once
// A simple particle effect: dots (or a small sprite) thrown out from the object, falling
// and fading. Enough for dust, sparkles, water and celebration bursts.

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

struct Particle {
    Vector2 position;  // world
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
};

class ParticleSystem : public Component {
  public:
    // Settings, set by scene builders.
    float duration = 1;  // seconds of emission per play
    bool looping = false;
    bool playOnAwake = false;
    float rate = 20;  // particles per second while emitting
    int burst = 0;    // particles thrown at once when play starts
    float lifetime = 1;
    float speed = 2;
    float spreadDegrees = 60;  // around straight up (or `direction`)
    float directionDegrees = 90;
    float gravity = 4;  // units per second squared, downwards
    float size = 0.12f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    int sortingOrder = 20;
    const Sprite* sprite = nullptr;  // null: round dots
    int maxParticles = 200;

    // Play and Stop act on the particle systems of the children too, as one effect (a
    // confetti burst of several colours is a system per colour under one parent).
    void Play(bool withChildren = true);
    void Stop(bool clear = false, bool withChildren = true);
    void Clear() { particles_.clear(); }
    // This system alone (not its children).
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(true, false); }

  private:
    void Emit(int count);
    std::vector<Ref<ParticleSystem>> ChildSystems() const;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
