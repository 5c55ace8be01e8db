#pragma once
// The two drawings only the yard needs, in the house style of art/: the finish flag at the
// end of the track and a scrap of confetti.

#include "engine/sprite.h"

namespace app::yard {

// Pole with a chequered pennant; pivot at the foot of the pole, 3.4 units tall.
const engine::Sprite& FinishFlag();
// A small white card (2 x 1.2 units, tinted by the particle colour).
const engine::Sprite& ConfettiPiece();

}  // namespace app::yard
