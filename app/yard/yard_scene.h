#pragma once
// "Yard": the development scene, outside the game's scene chain. It shows the runtime at
// work in one place: the dump truck on a track under a scrolling sky, driven with the
// on-screen "Left" and "Right" buttons (held) or the arrow keys, the camera following it,
// turning wheels, a bobbing body, engine sounds, a pulsing button, a progress bar, and
// confetti with a jingle at the finish flag. The back key leaves the game.
//
// Objects a script or a test can aim at: "Truck", "Left", "Right", "SoundButton",
// "Progress", "Finish", "Jingle", "IdleSound", "MoveSound", "Main Camera".

#include "engine/scene.h"

namespace app::yard {

inline constexpr const char* kSceneName = "Yard";
inline constexpr float kTrackStart = 0;
inline constexpr float kTrackEnd = 36;

void BuildYardScene(engine::Scene& scene);

}  // namespace app::yard
