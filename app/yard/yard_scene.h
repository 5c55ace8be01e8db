#pragma once
// "Yard": the development scene, outside the game's scene chain (no loading overlay, no
// ads). It is the driving ground where a newcomer sees any vehicle of the fleet work before
// a level uses it: the vehicle is built from its rig, animated by its FourWheeler (the
// tracked leveler by its RailingVehicle) and driven by the game's VehicleController with
// the hold-to-drive arrows (or the arrow keys), the camera following and zooming, the engine
// sounds. The garage button opens the picker of vehicles; two buttons choose the track:
// normal (the end stop) or take-out (out of the picture past the finish flag, where the
// controller's segment event makes the finish celebrate and earns a star). The back key
// leaves the game.
//
// Objects a script or a test can aim at: "Vehicles0".."Vehicles16" (the fleet, in kFleet's
// order), "Left", "Right", "OpenPicker", "Pick0".."Pick16", "ClosePicker", "NormalMode",
// "TakeOutMode", "SoundButton", "Progress", "Finish", "EndStop", "Confetti", "Jingle",
// "Stars0".."Stars4" (shown once earned), "VehicleController", "YardGround", "Main Camera".
//
//   tap TakeOutMode / hold Right 9 / waitfor Stars0 2     (the first take-out, finished)

#include <array>
#include <string_view>

#include "engine/scene.h"

namespace app::yard {

inline constexpr const char* kSceneName = "Yard";

// The drivable fleet, in the order of the levels that first drive each one.
inline constexpr std::array<std::string_view, 17> kFleet{
    "DrillCrane", "StonesLifter",   "LoaderTruck",   "ClawCrane",    "TreeTruck",
    "Mower",      "StonesTruck",    "StonesLoader",  "LevelerCrane", "CrushedStoneTruck",
    "RodTruck",   "CementLoader",   "MaterialTruck", "MobileCrane",  "HouseTruck",
    "PaintTruck", "DecorationTruck"};
// Its index in kFleet, or -1.
int FleetIndex(std::string_view rigName);

// The track: every vehicle starts at kTrackStart. On the take-out track it drives out to
// kTakeOutEnd, past the finish flag at kFinishX (where the camera, which stays from 15 units
// before the end on, still shows it); on the normal track it stops with its nose at the end
// stop at kEndStopX.
inline constexpr float kTrackStart = 0;
inline constexpr float kTakeOutEnd = 36;
inline constexpr float kFinishX = 26.5f;
inline constexpr float kEndStopX = 40;
inline constexpr float kCameraOffset = 2.5f;  // the camera rides this far ahead
inline constexpr int kStarCount = 5;

void BuildYardScene(engine::Scene& scene);

}  // namespace app::yard
