/*
 * Restarts the chute's turn only when the effect begins or stops emitting, dropping any unfinished
 * turn.
 */
#include "game/levels/level7/chute_swing.h"

using namespace engine;

void ChuteSwing::LateUpdate() {
    const bool pouring = Effect && Effect->isEmitting();
    if (pouring == pouring_ || !Chute) return;
    pouring_ = pouring;
    swing_.Kill();
    swing_ = DOLocalRotate(Chute, {0, 0, pouring ? pouringAngle : 0}, kSwingSeconds);
}
