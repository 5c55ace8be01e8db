/*
 * Copies the local scale in Awake; later scaling leaves the copy unchanged.
 */
#include "game/prep/washing_items.h"

#include "engine/transform.h"

void WashingSceneItems::Awake() {
    Scale = transform()->localScale();
}
