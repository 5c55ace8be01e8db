#pragma once
// What both halves of level 4 ("Level4" and the crusher "Level4.1") build alike: the stones
// lifter from its rig with its StonesLifter on the outer arm, the controls a child uses with
// it (the bucket button, the arm pad, and the two hands that point at the pad's raise and
// lower buttons), the pour of stones from a tipped body, and the garden's dressing.

#include <string>
#include <vector>

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "game/levels/site/work_site.h"
#include "game/machines/machine_rig.h"
#include "game/machines/stones_lifter.h"

namespace level4site {

// The lifter's root to the middle of what it scoops when the bucket has just reached it.
inline constexpr float kLifterReach = 4.5f;

struct Lifter {
    worksite::Driven driven;
    engine::Ref<StonesLifter> lifter;
};

// The lifter named `name` at x: its trigger rides on the outer arm round the bucket (it
// follows the arm up and down, not the bucket's own tipping); its bucket starts ready to
// scoop and its load hidden. The scene sets the pile, the receiving heap and NextVehicle.
Lifter SpawnLifter(engine::Scene& scene, const std::string& name, float x, float endPoint,
                   float offsetCamera);

// Where the machines' own buttons sit (from the bottom right corner): above the forward arrow.
inline constexpr engine::Vector2 kButtonAt{-175, 345};
inline constexpr float kButtonSize = 180;

struct LifterControls {
    engine::ObjectBuilder containerButton;  // "ContainerButton", hidden
    engine::ObjectBuilder joypad;           // "Joypad" with "MoveUp" and "MoveDown", hidden
    engine::ObjectBuilder raiseHint;        // "mudtapupIndicator", hidden
    engine::ObjectBuilder lowerHint;        // "mudtapdownIndicator", hidden
};

// The lifter's controls on `canvas`, bound to `lifter`; `raised` runs when the child lets go
// of the raise button (a level's hint that the load may now go to its drop target).
LifterControls SpawnLifterControls(engine::ObjectBuilder canvas, engine::Ref<StonesLifter> lifter,
                                   std::function<void()> raised = nullptr);

// The stones pouring out of a tipped body: a stream of falling stones and dust from the
// rig's PourPoint on `container` (its origin when the rig has none), in an object `name`.
engine::Ref<engine::ParticleSystem> PourOfStones(const MachineObjects& machine,
                                                 engine::ObjectBuilder container,
                                                 const std::string& name);

// The House stage's dressing (SetupDig): the house for the site's building behind, flowers
// for the tufts, stepping stones for the boards.
void DressForTheGarden(engine::Scene& scene, engine::Ref<engine::SpriteRenderer> bg,
                       std::vector<engine::Ref<engine::SpriteRenderer>> tufts,
                       std::vector<engine::Ref<engine::SpriteRenderer>> boards);

}  // namespace level4site
