/*
 * Turns trigger contacts into either a stop at a marker or a cut. A patch's own count and colour
 * carry its progress from one pass to the next, its box is switched off after each cut, and the
 * level manager is asked whether the pass is over. The manager is looked up at each contact and
 * may be absent.
 */
#include "game/levels/level3/pick_grass.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "game/core/audio_manager.h"
#include "game/levels/level3/grass.h"
#include "game/levels/level3/level3_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"

using namespace engine;
using machine::Show;

namespace {

Level3Manager* Level() {
    return Level3Manager::Instance.get();
}

}  // namespace

void PickGrass::OnTriggerEnter2D(Collider2D& other) {
    Ref<GameObject> what = other.gameObject();
    if (!what) return;
    if (what->CompareTag("dig")) AtMarker(other);
    Level3Manager* level = Level();
    if (what->CompareTag("grass") && level && level->isPickGrassActve) Cut(other);
}

void PickGrass::AtMarker(Collider2D& marker) {
    // Off at the first contact, so driving on does not stop the mower here again.
    marker.SetEnabled(false);
    Level3Manager* level = Level();
    if (!level) return;
    Show(level->isFirstSegmentCompleted ? level->Button1 : level->Button, true);
    machine::Sound(&AudioManager::ItemPick);
    Show(level->Left, false);
    Show(level->Right, false);
    site::StopVehicle();
}

void PickGrass::Cut(Collider2D& patch) {
    if (Grass) {
        if (auto pile = Grass->GetComponent<Animator>()) pile->SetEnabled(true);
        Grass->gameObject()->SetActive(true);
        // The width grows by 0.05 per cut until it reaches 1: a cut at 0.98 still goes to 1.03,
        // the next adds nothing.
        const float x = Grass->localScale().x;
        if (x < 1) DOScaleX(Grass, x + kPileGrowth, 0.1f).SetEase(Ease::Linear);
    }
    machine::Sound(brush);

    Ref<GameObject> what = patch.gameObject();
    Ref<::Grass> grass = what->GetComponent<::Grass>();
    if (!grass) return;
    grass->count += 1;
    // One cut per pass: the box stays off until CheckFirstSegment switches the boxes on again.
    if (auto box = what->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    Ref<SpriteRenderer> look = what->GetComponent<SpriteRenderer>();
    Level3Manager* level = Level();
    if (grass->count == 1) {
        if (look) {
            // CheckFirstSegment reads this alpha, so it has to change before the call below.
            look->color = Color(1, 1, 1, 0.5f);
            if (grass->HalfCut) look->sprite = grass->HalfCut;
        }
        if (level) level->CheckFirstSegment();
    }
    if (grass->count == 2) {
        if (look) look->color = Color(1, 1, 1, 0);
        // Also before the call: CheckLevelCompleted looks for patches still active.
        what->SetActive(false);
        if (level) level->CheckLevelCompleted();
    }
}

void PickGrass::OnTriggerExit2D(Collider2D& other) {
    Ref<GameObject> what = other.gameObject();
    Level3Manager* level = Level();
    if (!what || !level || !what->CompareTag("dig") || level->isPickGrassActve) return;
    // Reaching a marker switches its collider off, which ends the contact at once; only a
    // real drive past a live marker takes the buttons away again.
    if (!other.enabled()) return;
    Show(level->Button, false);
    Show(level->Button1, false);
}
