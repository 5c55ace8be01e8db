/*
 * Lets the child drag the nozzle and plugs it in on its first contact with the vehicle's inlet.
 * Pointer down sets isDragged, Update moves the nozzle while that flag holds, and pointer up
 * starts the flight home. The trigger handler can end the drag while the finger is still down; it
 * sets isPetrolDetected, which turns away later presses and contacts. Presses are ignored until
 * OnLoadingComplete has fired.
 */
#include "game/prep/item_drag.h"

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/machines/four_wheeler.h"
#include "game/prep/fuel_scene_manager.h"
#include "game/prep/prep_calls.h"
#include "game/prep/vehicle_fueling.h"

using namespace engine;

namespace {
constexpr float kReturnTime = 1;
constexpr float kPlugTime = 0.5f;
constexpr float kHintAfterMiss = 3;
constexpr float kAboveFinger = 1;

FuelSceneManager* Manager() {
    return FuelSceneManager::Instance ? FuelSceneManager::Instance.get() : nullptr;
}
}  // namespace

void ItemDrag::Start() {
    Input::SetMultiTouchEnabled(false);
    StartPos = transform()->localPosition();
    if (EventManager::Instance)
        EventManager::Instance->OnLoadingComplete.AddListener(this,
                                                              [this] { isLoadingComplete = true; });
}

void ItemDrag::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (!isLoadingComplete || isPetrolDetected) return;
    // A flight home still running would pull the nozzle against the finger.
    return_.Kill();
    isDragged = true;
    if (FuelSceneManager* m = Manager()) m->HideIndicator();
    flow::Sound(&AudioManager::ItemPick);
}

void ItemDrag::Update() {
    FuelSceneManager* m = Manager();
    if (!isDragged || (m && m->IsItemWorking)) return;
    Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Vector3 world =
        camera->ScreenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 0});
    transform()->SetPosition({world.x, world.y + kAboveFinger, 0});
}

void ItemDrag::OnPointerUp(PointerEventData& data) {
    (void)data;
    if (!isLoadingComplete) return;
    isDragged = false;
    // After a plug-in the finger still has to lift; that release must not send the nozzle home.
    if (isPetrolDetected || !CompareTag(kPetrolTag)) return;
    return_ = DOLocalMove(transform(), StartPos, kReturnTime).SetEase(Ease::Linear);
    if (FuelSceneManager* m = Manager()) {
        m->StartIndicator(kHintAfterMiss);
        m->ShowVehicleIndicator(false);
    }
    flow::Sound(&AudioManager::ItemMiss);
}

void ItemDrag::OnTriggerEnter2D(Collider2D& other) {
    // isDragged is not asked for, so a nozzle that crosses the inlet on its flight home plugs in
    // too.
    if (isPetrolDetected || !CompareTag(kPetrolTag) || !other.CompareTag(kPetrolTag)) return;
    Ref<Transform> vehicle = other.transform()->parent();
    auto wheeler = vehicle ? vehicle->GetComponent<FourWheeler>() : nullptr;
    // These checks come before the first change, so a contact that fails them leaves the drag
    // going.
    if (!wheeler || wheeler->MovingParts.empty() || !wheeler->MovingParts[0]) return;
    return_.Kill();
    other.SetEnabled(false);
    // The new parent comes before the tween, because PetrolGunPos is a local position under that
    // moving part.
    transform()->SetParent(wheeler->MovingParts[0], true);
    auto fueling = vehicle->GetComponent<VehicleFueling>();
    DOLocalMove(transform(), fueling ? fueling->PetrolGunPos : Vector3{}, kPlugTime)
        .SetEase(Ease::Linear);
    if (FuelSceneManager* m = Manager()) m->PetrolWorking(transform());
    isPetrolDetected = true;
    isDragged = false;
    SetEnabled(false);
    if (FuelSceneManager* m = Manager()) m->ShowVehicleIndicator(false);
    flow::Sound(&AudioManager::ItemDrop);
}
