/*
 * Carries a tool from press to release and tells the rest of the scene about it through
 * EventManager. A press makes the collider a trigger and raises OnItemWorkingStart, Update then
 * follows the pointer, and Release undoes both and raises OnItemWorkingStop.
 * OnItemWorkingCompleted ends the work from outside and puts the tool away. Presses are ignored
 * until OnLoadingComplete has arrived.
 */
#include "game/prep/drag_item.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"
#include "game/flow/flow_calls.h"
#include "game/prep/items_working.h"
#include "game/prep/washing_scene_manager.h"

using namespace engine;

namespace {
constexpr float kAboveFinger = 0.5f;
constexpr float kBackTime = 0.5f;

WashingSceneManager* Manager() {
    return WashingSceneManager::Instance.get();
}
}  // namespace

void DragItem::OnEnable() {
    SetWorking(false);
}

void DragItem::Start() {
    // Release sends the tool back here, so the place is recorded before any drag can move it.
    StartPosition = transform()->position();
    Input::SetMultiTouchEnabled(false);
    if (EventManager* hub = EventManager::Instance.get()) {
        hub->OnLoadingComplete.AddListener(this, [this] { isLoadingComplete = true; });
        hub->OnItemWorkingCompleted.AddListener(this, &DragItem::OnItemWorkingCompleted);
    }
}

MyTool DragItem::Tool() const {
    auto worker = GetComponent<ItemsWorking>();
    // A tool without an ItemsWorking component counts as Leaf, so it follows the finger and flies
    // back.
    return worker ? worker->MyTool : MyTool::Leaf;
}

bool DragItem::SlidesAlong() const {
    MyTool tool = Tool();
    return tool == MyTool::Dust || tool == MyTool::Brush;
}

void DragItem::SetWorking(bool working) {
    if (collider) collider->isTrigger = working;
}

void DragItem::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (!isLoadingComplete || Singleton::IsPointerOverUIObject()) return;
    // A tool caught while flying home must stop its tween, or the flight and the finger would both
    // set its position.
    back_.Kill();
    SetWorking(true);
    isDragged = true;
    if (EventManager::Instance) EventManager::Instance->OnItemWorkingStart.Invoke(Tool());
    flow::Sound(&AudioManager::ItemPick);
}

void DragItem::Update() {
    if (!isDragged) return;
    if (WashingSceneManager* m = Manager()) m->HideIndicator();
    Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Vector2 screen = Input::mousePosition();
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Vector3 at = transform()->position();
    if (SlidesAlong())
        transform()->SetPosition(Vector3(world.x, at.y, 0) + offset);
    else
        transform()->SetPosition(Vector3(world.x, world.y + kAboveFinger, 0) + offset);
}

// A lift over an on-screen control still ends the drag: the tool must never go on working
// with no finger on it.
void DragItem::OnPointerUp(PointerEventData& data) {
    (void)data;
    // A press that was refused never set isDragged, so its lift raises no stop event without a
    // start.
    if (!isLoadingComplete || !isDragged) return;
    Release();
}

void DragItem::Release() {
    SetWorking(false);
    isDragged = false;
    WashingSceneManager* m = Manager();
    const MyTool tool = Tool();
    if (tool == MyTool::Brush || tool == MyTool::Dust) {
        if (m) {
            m->HideIndicator();
            flow::SetShown(tool == MyTool::Brush ? m->BrushIndicator : m->WaterIndicator, true);
        }
    } else {
        // The callback looks the manager up again when the flight ends instead of keeping the
        // pointer fetched above.
        back_ = DOMove(transform(), StartPosition, kBackTime).SetEase(Ease::Linear).OnComplete([] {
            if (WashingSceneManager* manager = Manager()) manager->ShowDragIndicator();
        });
    }
    flow::Sound(&AudioManager::ItemDrop);
    if (EventManager::Instance) EventManager::Instance->OnItemWorkingStop.Invoke(tool);
}

void DragItem::OnItemWorkingCompleted() {
    back_.Kill();
    // With isDragged cleared here, the later lift of the finger is ignored and no
    // OnItemWorkingStop follows.
    isDragged = false;
    SetWorking(false);
    if (DraggedItem) DraggedItem->SetActive(false);
}
