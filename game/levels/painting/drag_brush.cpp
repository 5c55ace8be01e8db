/*
 * Lets the child rub a brush over wall tiles, wearing each one's alpha down until it is hidden and
 * reported to the scene manager. A press lifts the brush, Update keeps it at the finger, and
 * trigger contacts wear the tiles only during a drag. Letting go restores the resting pose that
 * Awake recorded.
 */
#include "game/levels/painting/drag_brush.h"

#include "engine/input.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "game/core/singleton.h"
#include "game/flow/main_menu.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/levels/painting/paint_scene_manager.h"
#include "game/machines/machine_calls.h"
#include "game/prep/washing_items.h"

using namespace engine;

// Level 0 wears twice as fast: lowering alpha by 0.5 takes 25 steps there and 50 elsewhere.
float DragBrush::WearPerStep() {
    return MainMenu::SelectedLevel == 0 ? 0.02f : 0.01f;
}

void DragBrush::Awake() {
    stratPos = transform()->localPosition();
    if (Indicator) indicatorStartPos = Indicator->transform()->localPosition();
    rot = transform()->localEulerAngles();
}

void DragBrush::Start() {
    Input::SetMultiTouchEnabled(false);
}

void DragBrush::ShowIndicator() {
    // The hint's loop never ends by itself, so the old one is killed before another moves the same
    // hand.
    drag.Kill();
    if (!Indicator) return;
    Ref<Transform> hint = Indicator->transform();
    hint->SetLocalPosition(indicatorStartPos);
    Indicator->SetActive(true);
    drag = DOLocalMove(hint, kHintEnd, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

// The brush's parts keep their places above one another when it is picked up or put back.
void DragBrush::SetOrder(int order) {
    auto own = GetComponent<SpriteRenderer>();
    // Everything shifts by one step: with the brush at 5 and a part at 6, order 20 gives 20 and
    // 21. Without a renderer of its own the step is 0 and nothing changes.
    int step = order - (own ? own->sortingOrder : order);
    for (const auto& sprite : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->sortingOrder += step;
}

void DragBrush::OnPointerDown(PointerEventData&) {
    if (Singleton::IsPointerOverUIObject()) return;
    isDragged = true;
    SetOrder(kDraggedOrder);
    transform()->SetLocalEulerAngles({0, 0, 0});
    transform()->SetLocalScale({kDraggedScale, kDraggedScale, 0});
    machine::Sound(&AudioManager::ItemPick);
    machine::Show(Indicator, false);
}

void DragBrush::Update() {
    if (!isDragged) return;
    Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Vector3 at = PointOnPlaneOrOrigin(dragPlane, camera->ScreenPointToRay(Input::mousePosition()));
    transform()->SetPosition({at.x + offset.x - kFingerOffset, at.y + offset.y, 0});
}

// Letting go always ends the drag, wherever the finger is: over a control too, or the brush
// would stay stuck to a finger that is no longer there.
void DragBrush::OnPointerUp(PointerEventData&) {
    if (!isDragged) return;
    isDragged = false;
    transform()->SetLocalPosition(stratPos);
    SetOrder(defaultorder);
    transform()->SetLocalEulerAngles(rot);
    transform()->SetLocalScale({kRestScale, kRestScale, 0});
    PaintSceneManager* manager = PaintSceneManager::Instance.get();
    // Once the first segment is complete the hint stays away.
    if (!manager || !manager->isFirstSegmentComplete) ShowIndicator();
    machine::Sound(&AudioManager::ItemMiss);
    StopRubbingSound();
}

void DragBrush::StopRubbingSound() {
    playSound = false;
    machine::StopSound(soap);
}

void DragBrush::OnTriggerStay2D(Collider2D& other) {
    if (!isDragged || !other.CompareTag("wall")) return;
    // Contact is reported repeatedly, so the flag starts the loop once per rub.
    if (!playSound) {
        playSound = true;
        machine::Loop(soap);
    }
    Ref<GameObject> tile = other.gameObject();
    auto sprite = tile->GetComponent<SpriteRenderer>();
    if (!sprite || sprite->color.a <= 0) return;
    auto item = tile->GetComponent<Item>();
    if (!item) return;
    // The item holds the running alpha and the sprite only shows it.
    item->Alpha -= WearPerStep();
    sprite->color = Color(1, 1, 1, item->Alpha);
    if (sprite->color.a > kPaintedAlpha) return;
    // Hidden before the manager is told, and a hidden tile gets no more contacts, so it is
    // reported once.
    tile->SetActive(false);
    if (PaintSceneManager* manager = PaintSceneManager::Instance.get()) {
        manager->ShowWorkingProgress();
        manager->CheckFirstSegmentComplete();
    }
}

void DragBrush::OnTriggerExit2D(Collider2D& other) {
    // Leaving one tile while still on another stops the sound briefly; the next contact starts it
    // again.
    if (other.CompareTag("wall")) StopRubbingSound();
}
