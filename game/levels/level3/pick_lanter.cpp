/*
 * Answers trigger contacts by tag and starts each arm's turn separately, so one left unset does
 * not stop the other.
 */
#include "game/levels/level3/pick_lanter.h"

#include "engine/game_object.h"
#include "engine/tween.h"

using namespace engine;

void PickLanter::OnTriggerEnter2D(Collider2D& other) {
    Ref<GameObject> what = other.gameObject();
    if (!what || !what->CompareTag("top")) return;
    if (Gaurd1) DOLocalRotate(Gaurd1, {0, 0, -93.1f}, 1);
    if (Gaurd2) DOLocalRotate(Gaurd2, {0, 0, 45.69f}, 1);
}
