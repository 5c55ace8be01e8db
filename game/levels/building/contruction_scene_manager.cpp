/*
 * Runs the building level as a cycle of storeys, with floorcount choosing the lists, building
 * groups, outlines and camera height. CheckLevelCompleted either lowers the camera, after which
 * the truck unloads and the storey's list opens, or finishes the level. Placed items come back
 * through the hub to checkFloorItemsCompleted, which opens the next button or ends in StoreyBuilt.
 * From there the camera goes down, and TruckBack returns the truck and counts up. The camera moves
 * chain these steps through their completion callbacks, so the order of the calls matters.
 */
#include "game/levels/building/contruction_scene_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"
#include "game/levels/building/click_truck.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/crane7.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;
using machine::Show;

namespace {

constexpr int kBuildingLevelIndex = 7;

// Sets both switches together: isActive for the item and interactable for its UI button. Objects
// without either component are passed over.
void SetButtonOpen(const Ref<GameObject>& object, bool open) {
    if (!object) return;
    if (auto item = object->GetComponent<ConstructionScrollViewItem>()) item->isActive = open;
    if (auto button = object->GetComponent<Button>()) button->interactable = open;
}

}  // namespace

void ContructionSceneManager::Awake() {
    Instance = Ref<ContructionSceneManager>(this);
}

void ContructionSceneManager::OnDestroy() {
    // Another manager may have claimed Instance by now, and its claim must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

void ContructionSceneManager::Start() {
    if (DragIndicator)
        DOLocalMove(DragIndicator, {-600, -120, 0}, 1)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
    machine::Pulse(AutoCompleteButton, machine::kButtonPulse, machine::kPulseSeconds, kDefaultEase);
    machine::Pulse(Right, machine::kDrivePulse, machine::kPulseSeconds, kDefaultEase);
    EventManager* hub = machine::Hub("ContructionSceneManager");
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, &ContructionSceneManager::OnLoadingComplete);
    // Storeys count from 1, while the lists are indexed with floorcount - 1. Without a hub the
    // count stays at 0, and no storey list opens.
    ++floorcount;
    hub->OnitemAssemble.AddListener(this, [this](Vector3 at) {
        if (!particle) return;
        particle->transform()->SetPosition(at);
        particle->Play();
    });
    hub->OnItemAssemble.AddListener(this, [this](int) { checkFloorItemsCompleted(); });
    hub->OnPickItem.AddListener(this, [this] {
        if (DragIndicator) Show(DragIndicator->gameObject(), false);
    });
}

void ContructionSceneManager::IdleVehicle(const Ref<Transform>& vehicle) {
    if (!vehicle) return;
    if (auto wheels = vehicle->GetComponent<VehicleInterface>()) wheels->Idle();
}

void ContructionSceneManager::OnLoadingComplete() {
    machine::Music(Level1, 0.3f);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    IdleVehicle(TruckLoader);
    IdleVehicle(Crane);
    worksite::HideBannerAndMrec();
}

// ---- the camera

void ContructionSceneManager::PanUpCamera() {
    if (floorcount <= 2 || !Camera) return;
    machine::Sound(&AudioManager::ZoomIn);
    // This counts on the camera being at ground height when called, as StoreyBuilt leaves it. The
    // first climb goes to 0 + 0 + 2.5 = 2.5, which is then remembered; after the next return to
    // the ground the climb goes to 0 + 2.5 + 2.5 = 5.
    float to = Camera->position().y + LastCameraYPos + kStoreyRise;
    DOMoveY(Camera, to, 1).SetEase(Ease::Linear).OnComplete([this] {
        if (Camera) LastCameraYPos = Camera->position().y;
    });
}

void ContructionSceneManager::SetCameraLastPos() {
    if (floorcount <= 2 || !Camera) return;
    machine::Sound(&AudioManager::ZoomIn);
    DOMoveY(Camera, LastCameraYPos, 1).SetEase(Ease::Linear).SetDelay(2);
}

void ContructionSceneManager::ResetCameraPos() {
    if (!Camera) return;
    DOMoveY(Camera, 0, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        if (!TruckLoader) return;
        // SelectTruckItems calls SetCameraLastPos, which moves the same camera up again, so it has
        // to wait until this descent has ended.
        if (auto load = TruckLoader->GetComponent<ClickTruck>()) load->SelectTruckItems();
    });
}

// ---- the lists

void ContructionSceneManager::ShowSelectedFloorItems() {
    for (const auto& list : ScrollViewItems) Show(list, false);
    const int storey = floorcount - 1;
    if (storey < 0 || storey >= static_cast<int>(ScrollViewItems.size()) ||
        storey >= static_cast<int>(Floors.size())) {
        Debug::LogError("no storey list for storey " + std::to_string(floorcount),
                        "ContructionSceneManager");
        return;
    }
    Ref<GameObject> list = ScrollViewItems[storey];
    // Remembered for checkFloorItemsCompleted; when it is null, that method does nothing.
    selectedfloor = list ? list->transform() : nullptr;
    Show(list, true);
    Show(Floors[storey], true);
    if (DragIndicator) Show(DragIndicator->gameObject(), true);
    if (!selectedfloor) return;
    // Every button is closed before the first is opened, so the storey is built in list order.
    for (Transform* button : selectedfloor->children()) SetButtonOpen(button->gameObject(), false);
    if (selectedfloor->childCount() > 0)
        SetButtonOpen(selectedfloor->GetChild(0)->gameObject(), true);
}

// Finds the next step by looking for the first button that is still active, so a button that is
// used up must have been hidden by then. With five buttons and the first two hidden, the third is
// opened. A wall button stays active while its list is being worked through, which keeps the
// storey from ending early. When none is left, the storey is built.
void ContructionSceneManager::checkFloorItemsCompleted() {
    if (!selectedfloor) return;
    for (Transform* button : selectedfloor->children()) {
        if (!button->gameObject()->activeSelf()) continue;
        SetButtonOpen(button->gameObject(), true);
        return;
    }
    StoreyBuilt();
}

// Callers hide the joypad as well; a turn already under way would otherwise go on with no control
// on screen to end it.
void ContructionSceneManager::StopCraneTurns() {
    if (Crane7* crane = Crane7::Instance.get()) {
        crane->StopUPDown();
        crane->StopleftRight();
    }
}

void ContructionSceneManager::StoreyBuilt() {
    StopCraneTurns();
    Show(Joypad, false);
    if (DragIndicator) Show(DragIndicator->gameObject(), false);
    Show(Scrollview, false);
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    Invoke([] { machine::Interstitial(); }, 1);
    if (!Camera) return;
    // The truck comes back only when the camera is at the ground again, where PanUpCamera also
    // expects it to start from.
    DOMoveY(Camera, 0, 0.3f).SetEase(Ease::Linear).OnComplete([this] {
        StartCoroutine(TruckBack());
    });
}

// A quick child may finish a storey while the truck is still unloading or backing away; it
// comes back only once it has gone, or its leaving would hide it again and take the driving
// away from it.
Routine ContructionSceneManager::TruckBack() {
    Ref<ClickTruck> load = TruckLoader ? TruckLoader->GetComponent<ClickTruck>() : nullptr;
    while (load && load->Busy()) co_await NextFrame();
    if (VehicleController* driving = VehicleController::Instance.get()) {
        driving->Vehicle = TruckLoader;
        driving->isLevelComplete = false;
        driving->TakeVehicleOut = false;
    }
    if (TruckLoader) Show(TruckLoader->gameObject(), true);
    // Counted up only after the wait, because the truck's unloading reads floorcount to find its
    // storey. From here on the count is one ahead of the storey just built.
    ++floorcount;
    Show(Left, true);
    Show(Right, true);
    if (Cranecollider) Cranecollider->SetEnabled(true);
}

void ContructionSceneManager::ShowTop() {
    Debug::Log("Show Top!", "ContructionSceneManager");
    // TruckBack has already counted on: with storey 1 built, floorcount is 2, so the outline has
    // index 0 and the error text names storey 1.
    const int outline = floorcount - 2;
    if (outline < 0 || outline >= static_cast<int>(FloorTops.size())) {
        Debug::LogError("no top outline for storey " + std::to_string(floorcount - 1),
                        "ContructionSceneManager");
        return;
    }
    Show(FloorTops[outline], true);
}

void ContructionSceneManager::OpenWallList(ConstructionScrollViewItem& button) {
    Show(Joypad, false);
    StopCraneTurns();
    Show(SubScrollView, true);
    // Closes every wall list before the wanted one is shown; the other way round it would be
    // hidden again at once.
    HideSubScrollView();
    Ref<GameObject> list = button.SubScrollview;
    Show(list, true);
    bool finishedBefore =
        PersistableSO::Instance &&
        PersistableSO::Instance->levelStatus.BuildingStatus.Get(kBuildingLevelIndex);
    std::string name = list ? list->name() : "";
    // On a first play the two walls of the first storey have to be placed by hand: "floor1back"
    // hides the button, while "floor1back2" shows it. Once the level has been finished, every wall
    // offers it. With no save component the level counts as not finished.
    Show(AutoCompleteButton, finishedBefore || (name != "floor1back" && name != "floor1front"));
    if (list)
        for (Transform* child : list->transform()->children())
            if (auto item = child->GetComponent<ConstructionScrollViewItem>())
                item->isActive = true;
    // CloseWallList and AutoCompleteWall need to know which button to hide when its wall is done.
    SelectedSubScrollview = button.gameObject();
}

void ContructionSceneManager::CloseWallList() {
    Show(SubScrollView, false);
    Show(Joypad, true);
    // Hiding the button marks its wall as done, since checkFloorItemsCompleted skips inactive
    // buttons.
    Show(SelectedSubScrollview, false);
}

void ContructionSceneManager::HideSubScrollView() {
    for (const auto& list : SubScrollItems) Show(list, false);
}

void ContructionSceneManager::AutoCompleteWall() {
    Show(SubScrollView, false);
    Show(SelectedSubScrollview, false);
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    if (WallCompleteParticle) WallCompleteParticle->Play();
    Ref<GameObject> list;
    if (SelectedSubScrollview)
        if (auto button = SelectedSubScrollview->GetComponent<ConstructionScrollViewItem>())
            list = button->SubScrollview;
    const std::string name = list ? list->name() : "";
    struct Wall {
        const char* list;
        std::vector<Ref<GameObject>>* groups;
        size_t index;
    };
    // The name of the open list picks the wall group to fill in: "floor1front2" stands for
    // FrontWalls[1], the front of the second storey. A name that is not in the table fills
    // nothing.
    const Wall walls[] = {{"floor1back", &BackWalls, 0},    {"floor1back2", &BackWalls, 1},
                          {"floor1back3", &BackWalls, 2},   {"floor1front", &FrontWalls, 0},
                          {"floor1front2", &FrontWalls, 1}, {"floor1front3", &FrontWalls, 2}};
    for (const Wall& wall : walls) {
        if (name != wall.list || wall.index >= wall.groups->size()) continue;
        Ref<GameObject> group = (*wall.groups)[wall.index];
        if (!group) continue;
        for (Transform* piece : group->transform()->children()) {
            piece->gameObject()->SetActive(true);
            // The piece is in its final place, so its box no longer has to register hits.
            if (auto box = piece->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
        }
    }
    // The wall button was hidden above, so this opens the one after it, or ends the storey if it
    // was the last.
    checkFloorItemsCompleted();
}

// ---- the end

void ContructionSceneManager::CheckLevelCompleted() {
    // The last outline counts as filled only at an alpha of exactly 1. At any other value, or with
    // no outlines at all, the building goes on with another storey.
    if (FloorTops.empty() || worksite::AlphaOf(FloorTops.back()) != 1.f) {
        if (truck) truck->SetEnabled(true);
        ResetCameraPos();
        return;
    }
    Ref<GameObject> last = FloorTops.back();
    if (last->transform()->childCount() > 0)
        last->transform()->GetChild(0)->gameObject()->SetActive(true);
    Show(Left, false);
    Show(Right, false);
    if (truck) truck->SetEnabled(false);
    Show(Joypad, false);
    StopCraneTurns();
    machine::StopSound(&AudioManager::LiftUpSound);
    if (!Camera) return;
    DOMoveY(Camera, kFinalCameraY, 2).SetEase(Ease::Linear).OnComplete([this] {
        StartCoroutine(LevelDone());
    });
}

Routine ContructionSceneManager::LevelDone() {
    machine::StopSound(&AudioManager::LiftUpSound);
    Debug::Log("Last Top Add Level Completed!", "ContructionSceneManager");
    worksite::ReportLevelCompleted(kLevelNumber);
    // Saved before the wait, so the level counts as finished even if the game is closed during the
    // 5 s celebration.
    SaveLevelCompleted();
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    machine::Sound(&AudioManager::completedSound, 0.5f);
    machine::StopSound(&AudioManager::LiftUpSound);
    co_await Wait(kToWashing);
    machine::StopSound(&AudioManager::LiftUpSound);
    SceneManager::LoadScene("WashScene");
}
