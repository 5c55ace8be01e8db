/*
 * Runs one timed loading bar each time the overlay is enabled. StartLoading clears the previous
 * run, then starts a coroutine that fills the bar and a tween that moves the truck for the
 * matching time. When the bar is full, the coroutine hands over to LoadingComplete, which hides
 * the overlay and tells the rest of the game. Disabling the overlay midway stops both, and no
 * completion is raised.
 */
#include "game/flow/loading.h"

#include "engine/physics2d.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/scene_flow.h"
#include "game/flow/static_ref.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;

namespace {

// A truck without a vehicle of its own is only moved.
void TellTruck(const Ref<Transform>& truck, void (VehicleInterface::*operation)()) {
    if (!truck) return;
    if (auto vehicle = truck->GetComponent<VehicleInterface>()) (vehicle.get()->*operation)();
}

bool OnSplash() {
    return scenes::ActiveSceneName() == scenes::Splash;
}

}  // namespace

void Loading::Awake() {
    RecordTruckStart();
}

void Loading::RecordTruckStart() {
    // Both Awake and StartLoading call this; the first call with a truck wins, so the position is
    // taken before a drive has moved it.
    if (truckStartKnown_ || !Truck) return;
    truckStart_ = Truck->localPosition();
    truckStartKnown_ = true;
}

// The update prompt restarts a bar that is showing; a hidden overlay ignores it (it starts
// on its own the next time it is shown).
void Loading::Start() {
    if (!EventManager::Instance) return;
    EventManager::Instance->OnGameUpdateClose.AddListener(this, [this] {
        if (isActiveAndEnabled()) StartLoading();
    });
}

void Loading::OnEnable() {
    StartLoading();
    const std::string scene = scenes::ActiveSceneName();
    if (scene == scenes::Splash) return;
    if (scene != scenes::MainMenu) {
        if (AdsManager* ads = flow::Ads()) {
            ads->HideBanner();
            ads->ShowMREC();
        }
    }
}

void Loading::OnDisable() {
    StopRun();
}

void Loading::StopRun() {
    StopCoroutine(progress_);
    progress_ = {};
    drive_.Kill();
}

void Loading::StartLoading() {
    StopRun();
    if (slider) slider->SetFillAmount(0);
    progress_ = StartCoroutine(Progress());
    const bool splash = OnSplash();
    time_ = splash ? kSplashDrive : kDrive;
    RecordTruckStart();
    if (Truck) {
        // Each run drives from the recorded start, since an interrupted drive leaves the truck
        // partway.
        Truck->SetLocalPosition(truckStart_);
        TellTruck(Truck, &VehicleInterface::Forward);
        Ref<Transform> truck = Truck;
        drive_ = DOLocalMoveX(Truck, posX, time_).SetEase(Ease::Linear).OnComplete([truck] {
            TellTruck(truck, &VehicleInterface::Idle);
        });
    }
    if (!splash) StaticRef::HideNativeAd();
}

Routine Loading::Progress() {
    const float step = OnSplash() ? kSplashStep : kStep;
    // The fill is the loop's own counter: at 0.011 a step it reaches 1 on the 91st step.
    while (slider && slider->fillAmount() < 1) {
        slider->SetFillAmount(slider->fillAmount() + step);
        co_await FixedStep();
    }
    if (!LoadScene) {
        if (AdsManager* ads = flow::Ads()) {
            ads->RepositionBanner(AdScreenPosition::Top, BannerWidth::Half);
            ads->HideMREC();
        }
    }
    // LoadingComplete disables this object, which leads through OnDisable to StopRun; the handle
    // is emptied first so that StopRun does not stop the coroutine that is still executing.
    progress_ = {};
    LoadingComplete();
}

void Loading::LoadingComplete() {
    gameObject()->SetActive(false);
    flow::SetShown(Loadingpanel, false);
    if (MainMenuButtons* buttons = MainMenuButtons::instance.get())
        flow::SetShown(buttons->Hud, true);
    if (LoadScene) SceneManager::LoadScene(scenes::MainMenu);
    if (EventManager::Instance) EventManager::Instance->OnLoadingComplete.Invoke();
}
