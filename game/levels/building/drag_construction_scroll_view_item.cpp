/*
 * Runs one press, hold, drag and release cycle at a time, sharing `held_`, `timer` and the flags
 * between Update and a coroutine. OnPress stores the button and starts Holding, which counts the
 * timer down and calls Pick; Pick shows the outlines and starts the drag, and Update then moves
 * the image. A piece's placement arrives as an event during the drag and only sets a flag, which
 * OnRelease reads to choose between using up the button and putting it back.
 */
#include "game/levels/building/drag_construction_scroll_view_item.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/levels/building/assembling_vehicle_scale.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/contruction_scene_manager.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/machines/machine_calls.h"

using namespace engine;

namespace {

constexpr const char* kBuildingScene = "Level8";

bool Pressed() {
    return Input::GetMouseButtonDown(0);
}

bool Released() {
    return Input::GetMouseButtonUp(0);
}

}  // namespace

float DragConstructionScrollViewItem::DragImageScale() {
    float scaleX = 0;
    // The larger scale needs the call to return true and a value of exactly 1; a false return or a
    // scale of 0.9 gives 1.2.
    return AssemblingVehicleScaleX(scaleX) && scaleX == 1 ? kAssemblingScale : kDragImageScale;
}

void DragConstructionScrollViewItem::Start() {
    Input::SetMultiTouchEnabled(false);
    timer = holdingTime;
    EventManager* hub = machine::Hub("DragConstructionScrollViewItem");
    if (!hub) return;
    hub->OnitemAssemble.AddListener(this, [this](Vector3) {
        // A placement heard with no piece picked is ignored, or the next picked button could be
        // taken off the list without being placed.
        if (pickItem) isSelectedItemAssemble = true;
    });
    hub->OnLoadingComplete.AddListener(this, [this] { isStartGame = true; });
}

void DragConstructionScrollViewItem::Update() {
    if (!isStartGame) return;
    if (Pressed()) OnPress();
    if (Released()) OnRelease();
    if (isDragged) Follow();
}

void DragConstructionScrollViewItem::OnPress() {
    EventSystem* events = EventSystem::current();
    Ref<GameObject> selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected) return;
    Ref<ConstructionScrollViewItem> button = selected->GetComponent<ConstructionScrollViewItem>();
    if (!button) return;
    // Outside the building level `isActive` does not hold a button back.
    if (!button->isActive && machine::ActiveScene() == kBuildingScene) return;
    if (button->isSubItems) {
        OpenWallList(*button);
        return;
    }
    isSubScrollView = false;
    isHolding = true;
    held_ = button;
    // A coroutine left from a quick earlier tap would count the same timer down alongside the new
    // one.
    StopCoroutine(holding_);
    holding_ = StartCoroutine(Holding());
}

void DragConstructionScrollViewItem::OpenWallList(ConstructionScrollViewItem& button) {
    Debug::Log("show Sub Scrollview!", "DragConstructionScrollViewItem");
    machine::Sound(&AudioManager::ItemPick);
    machine::Show(SubScrollviewDragIndicator, true);
    isSubScrollView = true;
    if (ContructionSceneManager* manager = ContructionSceneManager::Instance.get())
        manager->OpenWallList(button);
    else
        Debug::LogError("no building manager: the wall list stays shut",
                        "DragConstructionScrollViewItem");
}

Routine DragConstructionScrollViewItem::Holding() {
    while (timer > 0) {
        Ref<engine::ScrollRect> list = isSubScrollView ? SubScrollRect : ScrollRect;
        float speed = list ? list->velocity().x : 0;
        // With the limit at 60, a velocity of -1 or 61 ends the hold, and 0 or 40 lets it go on.
        if (speed < 0 || speed > ScrollSpeed) isHolding = false;
        if (!isHolding) {
            timer = holdingTime;
            co_return;
        }
        // With frames of 0.25 s the timer goes 0.4, 0.15, -0.1, and the pick comes on the next
        // resume. A release in between refills the timer, so the loop runs once more and sees
        // `isHolding` false.
        timer -= Time::deltaTime();
        co_await NextFrame();
    }
    Pick();
}

void DragConstructionScrollViewItem::Pick() {
    if (!held_) return;
    for (const Ref<GameObject>& piece : held_->Items) {
        machine::Show(piece, true);
        worksite::Whiten(piece, kFadedAlpha);
    }
    if (EventManager* hub = EventManager::Instance.get()) hub->OnPickItem.Invoke();
    // `held_` still refers to the hidden button, so OnRelease can bring it back.
    held_->gameObject()->SetActive(false);
    machine::Sound(&AudioManager::ItemPick);
    pickItem = true;
    SetScrolling(false);
    // Showing the image again restarts its step count through DetectContructionItem::OnEnable.
    if (Detector) Detector->gameObject()->SetActive(true);
    ContructionSceneManager* manager = ContructionSceneManager::Instance.get();
    if (manager && worksite::IsShown(manager->SubScrollView))
        machine::Show(SubScrollviewDragIndicator, false);
    BeginDrag();
}

void DragConstructionScrollViewItem::BeginDrag() {
    isDragged = true;
    if (Detector) {
        auto image = held_ ? held_->GetComponent<Image>() : nullptr;
        if (auto sprite = Detector->GetComponent<SpriteRenderer>()) {
            if (image) sprite->sprite = image->sprite;
            sprite->sortingOrder = kDragImageOrder;
        }
        float to = DragImageScale();
        DOScale(Detector, Vector3(to, to, to), kGrowSeconds).SetEase(Ease::Linear);
    }
    Follow();
}

void DragConstructionScrollViewItem::Follow() {
    Ref<Camera> camera = Camera::main();
    if (!Detector || !camera) return;
    Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    Detector->SetPosition(PointOnPlaneOrOrigin(dragPlane, ray) + offset + Vector3(0, 1, 0));
}

void DragConstructionScrollViewItem::SetScrolling(bool on) {
    if (ScrollRect) ScrollRect->SetEnabled(on);
    if (SubScrollRect) SubScrollRect->SetEnabled(on);
}

void DragConstructionScrollViewItem::OnRelease() {
    isDragged = false;
    isHolding = false;
    timer = holdingTime;
    SetScrolling(true);
    if (Detector) {
        // A grow tween still running would go on changing the scale after the reset.
        DOKill(Detector);
        Detector->SetLocalScale({1, 1, 1});
        Detector->gameObject()->SetActive(false);
    }
    // Only a release that ends a pick does more; the flag goes with it, so a later tap on
    // anything is a plain tap.
    if (!pickItem) return;
    pickItem = false;
    Ref<ConstructionScrollViewItem> button = held_;
    held_ = nullptr;
    if (!button) return;
    if (isSelectedItemAssemble) {
        isSelectedItemAssemble = false;
        button->gameObject()->SetActive(false);
        // OnItemAssemble, raised here on release, is a different event from OnitemAssemble, raised
        // on placement.
        if (EventManager* hub = EventManager::Instance.get()) hub->OnItemAssemble.Invoke(0);
        return;
    }
    button->gameObject()->SetActive(true);
    for (const Ref<GameObject>& piece : button->Items) {
        machine::Show(piece, false);
        // Undoes the fading from Pick on the pieces just hidden.
        worksite::Whiten(piece, 1);
    }
    machine::Sound(&AudioManager::ItemMiss);
}
