#pragma once
// Pieces the three preparation scene builders share: the camera over the site, the pointing
// hand, scenery, the corner buttons and picture sizes.

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/sprite.h"

namespace prep {

// The camera (tagged "MainCamera") at the middle of the site, with the sky, hills and ground
// laid from `fromX` to `toX`.
engine::ObjectBuilder SpawnSite(engine::Scene& scene, float fromX, float toX);

// Opened on its own (--scene), a preparation scene brings the run's persistent objects; with
// `overlay` their loading overlay then runs, as it does after every scene load of the game.
void BringPersistentObjects(engine::Scene& scene, bool overlay);

// A pointing hand whose object sits where the fingertip is, so a tween of its position moves
// the fingertip; the picture is its child "Hand".
engine::ObjectBuilder SpawnHand(engine::ObjectBuilder object);

// A tree or a prop standing on the ground at x, `scale` times its size.
void Stand(engine::Scene& scene, const std::string& name, std::string_view sprite, float x,
           float scale, engine::SortingLayer layer = engine::SortingLayer::Trees);

// `height` canvas units high and as wide as the picture's proportions say.
engine::Vector2 SizeFor(const engine::Sprite& sprite, float height);

// A round picture button in a corner of the screen (anchor (0, 1) top left ...), `slot`
// buttons in from it.
engine::ObjectBuilder CornerButton(engine::ObjectBuilder canvas, const std::string& name,
                                   std::string_view sprite, engine::Vector2 anchor, int slot);

// How a particle effect looks: a burst (`burst` at once) or a stream (`rate` a second, for as
// long as its object is shown).
struct Effect {
    int burst = 0;
    float rate = 0;
    float lifetime = 1;
    float speed = 2;
    float direction = 90;  // degrees, around straight up
    float spread = 60;
    float gravity = 4;
    float size = 0.12f;
    engine::Color start = engine::Color::white();
    engine::Color end = engine::Color(1, 1, 1, 0);
    std::string_view sprite{};  // empty: round dots
    int order = engine::SortingLayer::Effects + 0;
};
engine::Ref<engine::ParticleSystem> SpawnEffect(engine::ObjectBuilder object, const Effect& look);

// The world's units per screen pixel are fixed by the camera: 10 units of height.
inline constexpr float kGroundLine = -3.05f;  // where the wheels of a vehicle on the track stand

}  // namespace prep
