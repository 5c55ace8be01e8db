/*
 * Builds one confetti effect from four particle systems that differ only in colour: red on the
 * returned parent, the others on children whose names add 1 to 3 to the parent's.
 */
#include "game/levels/site/celebration.h"

#include "art/art.h"
#include "art/palette.h"

using namespace engine;

namespace {

void Burst(ParticleSystem& ps, Color colour) {
    ps.burst = 24;
    // Rate times duration is 40 * 0.15 = 6, beside the burst of 24.
    ps.duration = 0.15f;
    ps.rate = 40;
    ps.lifetime = 1.8f;
    ps.speed = 6.5f;
    ps.spreadDegrees = 110;
    ps.gravity = 5;
    ps.size = 0.15f;
    ps.startColor = colour;
    ps.endColor = Color(colour.r, colour.g, colour.b, 0.7f);  // bright until they are gone
    // Only the address is kept, so the sprite must outlive the particle system.
    ps.sprite = &art::ConfettiPiece();
    ps.sortingOrder = SortingLayer::Effects + 2;
}

}  // namespace

Ref<ParticleSystem> SpawnConfetti(ObjectBuilder at, const std::string& name) {
    namespace palette = art::palette;
    auto root = at.Child(name);
    auto confetti = root.Add<ParticleSystem>();
    Burst(*confetti, palette::Red);
    const Color others[] = {palette::Yellow, palette::Blue, palette::Green};
    for (int i = 0; i < 3; ++i)
        Burst(*root.Child(name + std::to_string(i + 1)).Add<ParticleSystem>(), others[i]);
    return confetti;
}
