/*
 * Slides the load off the truck piece by piece, then sends the truck away. SelectTruckItems starts
 * the Unload routine, whose tweens report to Unloaded, and DriveAway follows. busy_ spans that
 * whole run, and ContructionSceneManager waits on it before bringing the truck back. Awake records
 * where the pieces lie and OnEnable puts them back there.
 */
#include "game/levels/building/click_truck.h"

#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "game/levels/building/contruction_scene_manager.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;

namespace {

void SetOrder(const Ref<Transform>& piece, int order) {
    if (!piece) return;
    if (auto sprite = piece->GetComponent<SpriteRenderer>()) sprite->sortingOrder = order;
}

}  // namespace

void ClickTruck::Awake() {
    pos.clear();
    // A missing piece still gets an entry, which keeps pos and Item in step by index.
    for (const auto& piece : Item) pos.push_back(piece ? piece->localPosition() : Vector3{});
}

void ClickTruck::OnEnable() {
    for (size_t i = 0; i < Item.size() && i < pos.size(); ++i) {
        if (!Item[i]) continue;
        Item[i]->SetLocalPosition(pos[i]);
        Item[i]->gameObject()->SetActive(true);
    }
    intt = 0;
}

void ClickTruck::Start() {
    if (auto tap = GetComponent<Collider2D>()) tap->SetEnabled(false);
}

void ClickTruck::SelectTruckItems() {
    ContructionSceneManager* m = ContructionSceneManager::Instance.get();
    if (m) {
        if (m->truck) m->truck->SetEnabled(false);
        machine::Show(m->Scrollview, true);
        m->ShowSelectedFloorItems();
        m->SetCameraLastPos();
        machine::Show(m->TruckTapIndicator, false);
    }
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    busy_ = true;
    StartCoroutine(Unload());
}

Routine ClickTruck::Unload() {
    for (const auto& piece : Item) {
        if (piece) {
            SetOrder(piece, kSlidingOrder);
            Vector3 to = piece->localPosition() + Vector3(10, 1, 0);
            to.z = 0;
            DOLocalMove(piece, to, kSlideSeconds).SetEase(Ease::Linear).OnComplete([this] {
                Unloaded();
            });
        }
        co_await Wait(kBetweenPieces);
    }
    // The last slide takes 1 s, and 0.3 s of it have passed when the loop ends, so the truck
    // leaves 0.3 s after the last piece has landed.
    co_await Wait(1);
    DriveAway();
}

void ClickTruck::Unloaded() {
    // Slides are equally long and start in list order, so they also end in that order, and a
    // counter is enough to tell which piece has landed.
    if (intt >= 0 && intt < static_cast<int>(Item.size()) && Item[intt]) {
        Item[intt]->gameObject()->SetActive(false);
        SetOrder(Item[intt], kUnloadedOrder);
    }
    ++intt;
}

void ClickTruck::DriveAway() {
    ContructionSceneManager* m = ContructionSceneManager::Instance.get();
    if (VehicleController* driving = VehicleController::Instance.get()) {
        // The crane becomes the driven vehicle before the tween starts, so driving and the tween
        // do not both move the truck.
        driving->Vehicle = m ? m->Crane : nullptr;
        driving->isLevelComplete = false;
        driving->TakeVehicleOut = false;
    }
    auto wheels = GetComponent<VehicleInterface>();
    if (wheels) wheels->Reverse();
    if (!truck) {
        // With no body to move there is no tween to clear the flag later, and TruckBack would wait
        // for ever.
        busy_ = false;
        return;
    }
    DOMoveX(truck, truck->position().x - 10, kAwaySeconds).SetEase(Ease::Linear).OnComplete([this] {
        busy_ = false;
        gameObject()->SetActive(false);
        if (auto w = GetComponent<VehicleInterface>()) w->Idle();
    });
}
