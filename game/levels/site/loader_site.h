#pragma once
// The pieces of the work scenes where the stones lifter loads a truck or a mixer (the sand and
// cement levels): the lifter itself, ready to dig, with its trigger round the bucket; a pile
// of loose material for it; its controls (the bucket button, the arm pad and the arm hints);
// a pointer over what to reach next; and the stream of a tipping truck.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "game/levels/site/work_site.h"

class StonesLifter;
class StonesTruck;

namespace loadersite {

struct Lifter {
    worksite::Driven driven;
    engine::ObjectBuilder body{nullptr};  // what the rig's parts hang on
    engine::Ref<StonesLifter> lifter;
};

// The stones lifter `name` at world x on the track, its bucket tilted to dig, its load drawn
// with `loadSprite`. Its drawing stands `drawnAhead` units ahead of its root (0: on it), so a
// level whose script places the lifter by its root can line the drawing up with the site.
Lifter SpawnLifter(engine::Scene& scene, const std::string& name, float x, float endPoint,
                   float offsetCamera, float drawnAhead, std::string_view loadSprite);
// How far ahead of the lifter's drawing its lowered bucket meets a pile's middle.
inline constexpr float kLifterReach = 4.5f;

// A pile for the lifter at x on the ground: the heap `heap` with four lumps on it (`lump0`,
// `lump1` in turn), the upper two first, tagged "Stone", with the box the lifter meets.
engine::ObjectBuilder SpawnPile(engine::Scene& scene, const std::string& name, float x,
                                std::string_view heap, std::string_view lump0,
                                std::string_view lump1);

// The lifter's controls on `canvas`: the bucket button "Container" (right, above the forward
// arrow) and the arm pad "Joypad" (left, above the reverse arrow) with its buttons
// "Joypad/MoveUp" and "Joypad/MoveDown", and the hands "mudtapupIndicator" and
// "mudtapdownIndicator" on them. `raised` runs when the up button goes down.
struct LifterControls {
    engine::ObjectBuilder container{nullptr}, joypad{nullptr}, up{nullptr}, down{nullptr};
};
LifterControls SpawnLifterControls(engine::ObjectBuilder canvas, engine::Ref<StonesLifter> lifter,
                                   std::string_view bucketSprite,
                                   std::function<void()> raised = {});
// Where a tipping truck's button goes: the bucket button's place.
inline constexpr engine::Vector2 kActionButtonAt{-170, 330};
inline constexpr float kActionButtonSize = 190;

// A hand pointing down (or, `up`, pointing up) at world (x, y), over the machines.
engine::ObjectBuilder SpawnPointer(engine::Scene& scene, const std::string& name, float x, float y,
                                   bool up = false);

// Shows the drawn stream `pour` exactly while `effect` plays.
void AddPourStream(engine::ObjectBuilder truck, engine::Ref<engine::ParticleSystem> effect,
                   engine::ObjectBuilder pour);
// ---- the plot a dig-filling truck fills

// The two plots of the stages round the hole: a building going up behind (Building, under
// `building`) or a finished cottage with its garden fence and flowers (House, under `house`),
// the house's middle at `houseX`.
void SpawnPlotScenery(engine::ObjectBuilder building, engine::ObjectBuilder house, float houseX);

// A hole at x on the ground (the garden's when `garden`): its back "Digback", the heap that
// grows in it ("StonesOnGround", "StonesOnGroundHouse" in the garden) drawn with
// `heapSprite`, its front "DigFront", and the area "Stone" (at `stopAt`) that stops the truck.
struct Hole {
    engine::ObjectBuilder back, heap, front;
};
Hole SpawnHole(engine::ObjectBuilder parent, bool garden, float x, std::string_view heapSprite,
               float stopAt);

// The dig-filling truck's component on `truck` (a driven tipper), filling the Building
// stage's hole or the House stage's.
engine::Ref<StonesTruck> SpawnFiller(const worksite::Driven& truck, const Hole& building,
                                     const Hole& house);

// A stream of grains falling from a truck's lip while it pours.
engine::Ref<engine::ParticleSystem> PourGrains(engine::ObjectBuilder at, const std::string& name,
                                               engine::Color colour);

}  // namespace loadersite
