#pragma once
// The game's sprite library. Every sprite is built once, on first use, and lives for the
// whole run; look one up by name or through its function.
//
// Machines are made of parts so they can move: each part is its own sprite whose pivot
// (local origin) is the joint it turns about, and art/layouts.h says where each part sits.
// Machines face right (+x is forward) and stand with their wheels' bottoms on local y -1.2.
//
// UI widgets are drawn around the origin in their own units; a UI image stretches the
// sprite's bounds() onto its rect, so only the proportions matter.

#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace art {

// nullptr (and one console line) when no sprite has that name.
const engine::Sprite* Find(std::string_view name);
// nullptr, quietly, when no sprite has that name (the scene kit reports it itself).
const engine::Sprite* Lookup(std::string_view name);
// Every sprite name, in the gallery's order.
const std::vector<std::string>& AllNames();
// Find() that never fails: an unknown name gives an empty sprite.
const engine::Sprite& Get(std::string_view name);

// ---- Dump truck (layout: art::dump_truck) -------------------------------------------------
const engine::Sprite& DumpTruckChassis();  // frame, bumpers and mudguards; pivot at its middle
const engine::Sprite& DumpTruckCabin();    // cabin with the driver; pivot at its centre
const engine::Sprite& DumpTruckBody();     // tipping body; pivot at the back hinge (bottom rear
                                           // corner), positive angles tip it up
const engine::Sprite& Wheel();             // radius 0.6; pivot at the axle; bolts show the turn

// ---- Wheel loader (layout: art::wheel_loader) ---------------------------------------------
const engine::Sprite& WheelLoaderBody();
const engine::Sprite& WheelLoaderArm();     // along +x from its pivot on the body
const engine::Sprite& WheelLoaderBucket();  // pivot at the hinge on the arm tip; positive
                                            // angles curl it up
const engine::Sprite& LoaderWheel();        // radius 0.75, chunky tread

// ---- Fuel pump (layout: art::fuel_pump) ---------------------------------------------------
const engine::Sprite& FuelPumpBody();    // pivot at its middle
const engine::Sprite& FuelPumpNozzle();  // pivot at the grip; the spout tip is at NozzleTip()
const engine::Sprite& FuelPumpHose();    // from the pump's side to the resting nozzle
const engine::Sprite& FuelGauge();       // round dial for the needle
const engine::Sprite& GaugeNeedle();     // pivot at its hub, pointing along +y at 0 degrees
const engine::Sprite& MeterBar();        // one bar of the fuel meter
const engine::Sprite& Bubble();

// ---- Scenery ------------------------------------------------------------------------------
// Wide strips that repeat seamlessly when placed every kStripWidth units.
inline constexpr float kStripWidth = 40.f;
const engine::Sprite& Sky();     // kStripWidth x 12, top at y +6
const engine::Sprite& Hills();   // kStripWidth wide, flat bottom at y -2
const engine::Sprite& Ground();  // kStripWidth x 3.5, grass top edge near y +1.5
const engine::Sprite& Cloud();
const engine::Sprite& Sun();
const engine::Sprite& Rock();  // the rock the drill works on
const engine::Sprite& Tree();
const engine::Sprite& FinishFlag();     // pole and chequered pennant, pivot at the pole's foot
const engine::Sprite& ConfettiPiece();  // a small white card, tinted by its particle colour

// ---- UI widgets ---------------------------------------------------------------------------
const engine::Sprite& ButtonPlay();
const engine::Sprite& ButtonHome();
const engine::Sprite& ButtonBack();
const engine::Sprite& ButtonSkip();
const engine::Sprite& ButtonSoundOn();
const engine::Sprite& ButtonSoundOff();
const engine::Sprite& ButtonUp();
const engine::Sprite& ButtonDown();
const engine::Sprite& ButtonDrill();
const engine::Sprite& ArrowLeft();   // drive backward
const engine::Sprite& ArrowRight();  // drive forward
const engine::Sprite& UpDownPad();   // up half above y 0, down half below
const engine::Sprite& HandHint();    // fingertip at HandHintTip()
const engine::Sprite& ProgressBarFrame();
const engine::Sprite& ProgressBarFill();  // sits in the frame at ProgressFillRect()
const engine::Sprite& PanelFrame();
const engine::Sprite& Lock();

// Where the pointing finger's tip is in HandHint's local units, so a hint can be placed with
// the fingertip on the target.
engine::Vector2 HandHintTip();
// The nozzle's spout tip in FuelPumpNozzle's local units (what goes into the fuel inlet).
engine::Vector2 NozzleTip();
// Where the fill sits inside the progress bar frame, as fractions of the frame's bounds
// (x from the left, y from the bottom, width, height): the fill image's rect is this part of
// the frame image's rect.
engine::Rect ProgressFillRect();

}  // namespace art
