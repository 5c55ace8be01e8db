#pragma once
// The stone crusher ("stonemachine") of the crusher level: a low hopper (`Hopper`, at the
// height of a raised lifter bucket, which tips its loads into it), two toothed rollers
// turning behind a round window (`Roller0`, `Roller1`), a flywheel driven by a belt from the
// motor (`Flywheel`), and a chute onto a conveyor that carries the crushed stone up and lets
// it fall (`CrushedStone`, shown while crushing) into the truck parked under ChuteEnd.
// `StonesAnimation` is the load tumbling in the hopper.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace stone_machine {
inline constexpr Part Frame{"Frame", "StoneMachineFrame", "", {0, 0}, 0};
inline constexpr Part Roller0{"Roller0", "StoneMachineRoller", "", {-1.87f, 0.12f}, 1};
inline constexpr Part Roller1{"Roller1", "StoneMachineRoller", "", {-1.33f, 0.12f}, 1};
inline constexpr Part Stones{"StonesAnimation", "StoneMachineStones", "Hopper", {0, 0.75f}, 1};
inline constexpr Part Crushed{"CrushedStone", "StoneMachineGravel", "", {3.75f, 2.42f}, 1};
inline constexpr Part Hopper{"Hopper", "StoneMachineHopper", "", {-1.6f, 0.78f}, 2};
inline constexpr Part Flywheel{"Flywheel", "StoneMachineFlywheel", "", {-0.5f, 0.25f}, 3};
inline constexpr auto Parts =
    std::to_array<Part>({Frame, Roller0, Roller1, Stones, Crushed, Hopper, Flywheel});
}  // namespace stone_machine

const engine::Sprite& StoneMachineFrame();     // legs, crusher box, motor, belt, chute, conveyor
const engine::Sprite& StoneMachineHopper();    // pivot at its bottom middle
const engine::Sprite& StoneMachineRoller();    // toothed; pivot at its axle
const engine::Sprite& StoneMachineFlywheel();  // spoked; pivot at its axle
const engine::Sprite& StoneMachineStones();    // the load in the hopper; pivot on the rim
const engine::Sprite& StoneMachineGravel();    // gravel falling off the conveyor's end

namespace detail {
void AddStoneMachineSprites(std::vector<engine::Sprite>& out);
Rig StoneMachineRig();
}  // namespace detail

}  // namespace art
