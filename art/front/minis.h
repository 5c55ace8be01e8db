#pragma once
// Little machines, buildings and props for the pictures of the front (level and stage cards,
// the menu, the promotion icons). Each stands on y 0 of its pen and faces right (+x); a
// machine is about 4.5 units long. They are simpler than the driven machines on purpose: at
// card size a child should see the job at a glance.

#include "art/front/kit.h"

namespace art::front::mini {

enum class Load { None, Stones, Sand };
inline constexpr Color kSand = Color::Hex(0xf2c462);

void Wheel(Pen& pen, Vector2 c, float r, Color hub = p::Yellow);
// A smiling worker's head in a hard hat, looking forward.
void Driver(Pen& pen, Vector2 head, float size);

// Dump truck from x -2.1 to 2.25, wheels of radius 0.5, `load` heaped in its body.
void Truck(Pen& pen, Color cab, Color body, Load load = Load::None);
// Drill crane whose bit tip is at (3.0, 1.2): a rock's top belongs there.
void DrillRig(Pen& pen);
// Truck crane; the boom points at `hook` (above the machine, to its right), where a claw
// holds a tree lying on its side.
void ClawCrane(Pen& pen, Vector2 hook);
void Mower(Pen& pen);
// Wheel loader with its bucket up at about (2.7, 2.3), full of `load`.
void Loader(Pen& pen, Load load);
// Stone crusher from x -1.4 to 2.9: hopper on top, flywheel, belt to a gravel heap.
void Crusher(Pen& pen);
// Tracked lifter pouring `load` from its bucket at about (3.4, 3.3) down to `pourTo`.
void Excavator(Pen& pen, Load load, float pourTo);
// Cement mixer truck; its chute pours from (-3.05, 1.2) down to y 0.35.
void Mixer(Pen& pen);
// Tower crane: mast of `height`, jib out to `reach` (right) and `tail` (left).
void TowerCrane(Pen& pen, float height, float reach, float tail, Color col = p::Yellow);
// The depth of that crane's jib; its lower chord runs kJibDepth / 2 under the jib's line at
// `height` + 0.2.
inline constexpr float kJibDepth = 0.38f;
// The trolley under that crane's jib at x `trolley`, its hook at `hookY` for the caller's load.
void CraneHook(Pen& pen, float height, float trolley, float hookY, Color col = p::Yellow);

// A tower of `floors` storeys of `storey` height and `width`, from y 0; the top `open` of them
// only girders, without walls.
void Tower(Pen& pen, float width, float storey, int floors, int open, Color wall, Color glass,
           Color beams = p::Orange, bool door = true);
// A house of `width` (walls `wall` high) with its roof; `roof` false: walls only.
void House(Pen& pen, float width, float wall, Color walls, Color roofColor, bool roof = true,
           bool door = true);
// A house's roof for walls of `width`, its eaves on y 0, with the chimney.
void Roof(Pen& pen, float width, Color col);

void RockShape(Pen& pen, Vector2 foot, float w);
void StonePile(Pen& pen, Vector2 foot, float w, int count);
void SandPile(Pen& pen, Vector2 foot, float w, float h, Color col = kSand);
// Tufts of grass along [x0, x1] on y, `h` tall.
void Grass(Pen& pen, float x0, float x1, float y, float h, Color col);
// A steel-rod cage seen from the side, bottom-left at `bl`.
void RodCage(Pen& pen, Vector2 bl, Vector2 size, int rodsAcross, int rodsUp);
void RodBundle(Pen& pen, Vector2 c, float len, float degrees);
// Paint roller on a handle, the roller at `at`, dripping `paint`.
void Roller(Pen& pen, Vector2 at, float size, Color paint);
void PaintPot(Pen& pen, Vector2 foot, float size, Color paint);
void Lamp(Pen& pen, Vector2 foot, float h);
// Triangle flags hanging on a rope from `a` to `b` that sags by `sag`.
void Bunting(Pen& pen, Vector2 a, Vector2 b, float sag, int flags);
void FlagPole(Pen& pen, Vector2 foot, float h, Color flag);
void Smoke(Pen& pen, Vector2 from, float size);

}  // namespace art::front::mini
