/*
 * Simulates a particle effect on the CPU. Play throws the burst and opens emission; Update then
 * moves and ages the particles, drops the expired ones and emits new ones until the duration is
 * over. Particles already in the air live on after emission ends, unless Stop is told to clear
 * them.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play(bool withChildren) {
    emitting_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burst);
    // ChildSystems already leaves out this system, and passing false keeps each child from passing
    // the call on again.
    if (withChildren)
        for (auto& child : ChildSystems()) child->Play(false);
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    emitting_ = false;
    if (clear) particles_.clear();
    if (withChildren)
        for (auto& child : ChildSystems()) child->Stop(clear, false);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::ChildSystems() const {
    auto all = gameObject()->GetComponentsInChildren<ParticleSystem>(/*includeInactive=*/false);
    std::erase_if(all, [this](const Ref<ParticleSystem>& p) { return p.get() == this; });
    return all;
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform()->position();
    // Particles over the limit are dropped, not postponed, since Update has already taken them off
    // emitDebt_.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = (directionDegrees + Random::Range(-spreadDegrees / 2, spreadDegrees / 2)) *
                      Mathf::Deg2Rad;
        float v = speed * Random::Range(0.6f, 1.f);
        Particle p;
        p.position = {origin.x, origin.y};
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.lifetime = lifetime * Random::Range(0.7f, 1.f);
        p.size = size * Random::Range(0.7f, 1.2f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    elapsed_ += dt;
    // Carries the fraction over between frames: at rate 20 and dt 0.02 the debt goes 0.4, 0.8,
    // 1.2, then one particle is emitted and 0.2 stays.
    emitDebt_ += rate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (!looping && elapsed_ >= duration) emitting_ = false;
}

}  // namespace engine
