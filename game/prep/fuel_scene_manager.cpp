/*
 * Runs the fueling scene from the vehicle's arrival to the loading of the work scene.
 * OnLoadingComplete sends the vehicle in and schedules the hand hint; PetrolWorking then opens the
 * pump's press area, and FillPetrol starts a PumpCycle for a press. petrolcount carries the fill
 * level from stroke to stroke, and isWorking keeps strokes from overlapping. The stroke that fills
 * the tank raises OnLevelCompleted, which this class also listens to: it saves the record and
 * starts Depart.
 */
#include "game/prep/fuel_scene_manager.h"

#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/scene_flow.h"
#include "game/flow/static_ref.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/vehicle_interface.h"
#include "game/prep/item_drag.h"
#include "game/prep/prep_calls.h"
#include "game/prep/vehicle_fueling.h"

using namespace engine;

namespace {

constexpr const char* kSuffix = "-Fueling";
constexpr float kArrival = 3.5f;
constexpr float kFirstHint = 4;
constexpr float kHintTime = 1;
constexpr float kArrowBob = 1, kArrowBobTime = 0.5f;
constexpr float kNeedleEmpty = 100;
constexpr float kNeedleTime = 1.5f;
constexpr float kStroke = 1.5f, kBubbleAtPipe = 0.8f, kBubbleAtPump = 0.7f;
// A press adds 2, so the count goes 2, 4, 6, 8 and the fourth press is the first to pass 6.
constexpr int kFull = 6;  // full once the count is above this
constexpr float kDepartPause = 1, kNozzleBack = 1;
constexpr float kDepartX = 18.11f, kDepartTime = 4;

// The needle's angle for a fill level after a press.
float NeedleFor(int count) {
    // The first three presses give 30, -25 and -75; the fourth, at 8, falls to the default and
    // ends at -100.
    switch (count) {
        case 2:
            return 30;
        case 4:
            return -25;
        case 6:
            return -75;
        default:
            return -100;
    }
}

Ref<VehicleInterface> Drive(const Ref<Transform>& vehicle) {
    return vehicle ? vehicle->GetComponent<VehicleInterface>() : nullptr;
}

}  // namespace

void FuelSceneManager::Awake() {
    Instance = Ref<FuelSceneManager>(this);
}

void FuelSceneManager::Start() {
    StoneCrusherLevelManager::isLevelSubCompleted = false;
    const LevelStatus* record = prep::Record("FuelSceneManager");
    // Skipping is offered when the record says this fueling was finished before; without a record
    // the button stays hidden.
    if (SkipButton) SkipButton->SetActive(record && record->FuelingStatus);
    if (EventManager* hub = EventManager::Instance.get()) {
        hub->OnLoadingComplete.AddListener(this, &FuelSceneManager::OnLoadingComplete);
        hub->OnLevelCompleted.AddListener(this, &FuelSceneManager::OnLevelCompleted);
        hub->OnNativeAdShow.AddListener(this, [] { StaticRef::HideNativeAd(); });
    }
    StaticRef::HideNativeAd();
}

void FuelSceneManager::OnLoadingComplete() {
    prep::Music(Music2, 0.3f);
    // Kept before the first hint moves the hand, because each hint starts from this place.
    if (PetrolGunIndicator) indicatorStartPos = PetrolGunIndicator->transform()->localPosition();
    // The pump can't be pressed until PetrolWorking opens it.
    SetPumpArea(false);
    if (Needle) Needle->SetLocalEulerAngles({0, 0, kNeedleEmpty});
    for (const auto& bar : Meter)
        if (bar) bar->SetActive(false);
    // Must run before VehicleArrow is asked, since the arrow is found through selectedVehicle.
    SetVehicle();
    // The 4-second wait outlasts the 3.5-second drive, so the hand appears once the vehicle has
    // stopped.
    StartIndicator(kFirstHint);
    if (Ref<Transform> arrow = VehicleArrow()) vehicleindicatorStartPos = arrow->localPosition();
}

void FuelSceneManager::SetVehicle() {
    prep::Loop(&AudioManager::TruckMove, 1);
    for (const auto& crane : Cranes)
        if (crane) crane->gameObject()->SetActive(false);
    if (Cranes.empty()) return;
    selectedVehicle = Cranes[prep::LevelIndex(static_cast<int>(Cranes.size()), "FuelSceneManager")];
    if (!selectedVehicle) return;
    selectedVehicle->gameObject()->SetActive(true);
    if (auto drive = Drive(selectedVehicle)) drive->Forward();
    auto fueling = selectedVehicle->GetComponent<VehicleFueling>();
    // Without a VehicleFueling the target is where the vehicle stands, but the tween still runs
    // and its end still switches the sound and the drive to idle.
    const float at = fueling ? fueling->Endpos.x : selectedVehicle->position().x;
    DOMoveX(selectedVehicle, at, kArrival).SetEase(Ease::Linear).OnComplete([this] {
        prep::Stop(&AudioManager::TruckMove);
        prep::Loop(&AudioManager::TruckIdle, 0.3f);
        if (auto drive = Drive(selectedVehicle)) drive->Idle();
    });
}

Ref<Transform> FuelSceneManager::VehicleArrow() const {
    auto fueling = selectedVehicle ? selectedVehicle->GetComponent<VehicleFueling>() : nullptr;
    return fueling ? fueling->Indicator : nullptr;
}

void FuelSceneManager::StartIndicator(float time) {
    // A hint already waiting (a second miss before it showed) gives way to the new one, so
    // one pick-up always cancels every hint still to come.
    StopCoroutine(routine);
    routine = StartCoroutine(Hint(time));
}

Routine FuelSceneManager::Hint(float time) {
    co_await Wait(time);
    Ref<Transform> arrow = VehicleArrow();
    if (!PetrolGunIndicator || !arrow) co_return;
    Ref<Transform> hand = PetrolGunIndicator->transform();
    move.Kill();
    // A hint shown again would otherwise start its loop from wherever the last one left the hand.
    hand->SetLocalPosition(indicatorStartPos);
    PetrolGunIndicator->SetActive(true);
    move = DOMove(hand, arrow->position(), kHintTime)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Restart);
}

void FuelSceneManager::ShowVehicleIndicator(bool active) {
    vehicleIndcator.Kill();
    Ref<Transform> arrow = VehicleArrow();
    if (!arrow) return;
    // The bob is measured from the arrow's current height, so without this reset repeated calls
    // would let it creep upward.
    arrow->SetLocalPosition(vehicleindicatorStartPos);
    arrow->gameObject()->SetActive(active);
    // Yoyo swings between the start height and one unit above it, half a second each way.
    vehicleIndcator = DOMoveY(arrow, arrow->position().y + kArrowBob, kArrowBobTime)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Yoyo);
}

// Swaps one hint for the next: the hand goes, a hint still waiting is cancelled, and the arrow
// over the inlet appears.
void FuelSceneManager::HideIndicator() {
    move.Kill();
    if (PetrolGunIndicator) PetrolGunIndicator->SetActive(false);
    StopCoroutine(routine);
    ShowVehicleIndicator(true);
}

void FuelSceneManager::PetrolWorking(const Ref<Transform>& item) {
    (void)item;
    SetPumpArea(true);
    IsItemWorking = true;
    if (PumpIndicator) PumpIndicator->SetActive(true);
}

void FuelSceneManager::SetPumpArea(bool enabled) {
    if (!PetrolPump) return;
    if (auto area = PetrolPump->GetComponent<Collider2D>()) area->SetEnabled(enabled);
}

void FuelSceneManager::FillPetrol() {
    StartCoroutine(PumpCycle());
}

Routine FuelSceneManager::PumpCycle() {
    // A press during a stroke ends here, before it can add fuel. The flag is set before the first
    // wait, so two quick presses can't both get through.
    if (isWorking) co_return;
    isWorking = true;
    if (PumpIndicator) PumpIndicator->SetActive(false);
    if (Particle) Particle->Play();
    // Runs beside this routine, so its 0.7-second bubble doesn't lengthen the stroke.
    StartCoroutine(Bubble());
    if (auto animator = PetrolPump ? PetrolPump->GetComponent<Animator>() : nullptr)
        animator->SetTrigger("on");
    petrolcount += 2;
    ShowMeter(petrolcount);
    flow::Sound(PumpSound);
    flow::Sound(LiquidSound);
    flow::Sound(MeterSound);
    if (Needle)
        DOLocalRotate(Needle, {0, 0, NeedleFor(petrolcount)}, kNeedleTime).SetEase(Ease::Linear);
    // The press that fills the tank closes the area at once; during earlier strokes the area stays
    // open and isWorking turns presses away.
    if (petrolcount > kFull) SetPumpArea(false);
    co_await Wait(kStroke);
    prep::Stop(MeterSound);
    if (PetrolpipeBubble) PetrolpipeBubble->SetActive(true);
    // Together with the wait above, a stroke blocks the pump for 1.5 + 0.8 = 2.3 seconds.
    co_await Wait(kBubbleAtPipe);
    if (PetrolpipeBubble) PetrolpipeBubble->SetActive(false);
    prep::Stop(LiquidSound);
    if (petrolcount <= kFull) {
        SetPumpArea(true);
        isWorking = false;
        if (PumpIndicator) PumpIndicator->SetActive(true);
        co_return;
    }
    Debug::Log("Level Completed!", "FuelSceneManager");
    // Left set for good, so no further stroke can start while the vehicle leaves.
    isWorking = true;
    if (levelcompletedParticle) levelcompletedParticle->Play();
    flow::Sound(&AudioManager::completedSound, 0.5f);
    if (EventManager::Instance) EventManager::Instance->OnLevelCompleted.Invoke();
}

Routine FuelSceneManager::Bubble() {
    if (!pumpBubble) co_return;
    pumpBubble->SetActive(true);
    co_await Wait(kBubbleAtPump);
    pumpBubble->SetActive(false);
}

void FuelSceneManager::ShowMeter(int count) {
    const int bars = static_cast<int>(Meter.size());
    auto show = [&](int i, bool on) {
        if (i >= 0 && i < bars && Meter[i]) Meter[i]->SetActive(on);
    };
    // A count of 8 lights bar 6, the last one; bars 0 to 5 are already lit by the earlier strokes.
    if (count > kFull) {
        show(kFull, true);
        return;
    }
    // A count of 2 lights bars 0 and 1, 4 lights up to bar 3, and 6 up to bar 5. The top bar stays
    // dark until the tank is full, which is what PlayFueling waits for.
    for (int i = 0; i < count; ++i) show(i, true);
    if (count == kFull) show(kFull, false);
}

void FuelSceneManager::OnLevelCompleted() {
    // With no record nothing is saved, but the vehicle still departs.
    if (LevelStatus* record = prep::Record("FuelSceneManager")) {
        record->FuelingStatus = true;
        prep::Save();
    }
    StartCoroutine(Depart());
}

Routine FuelSceneManager::Depart() {
    co_await Wait(kDepartPause);
    if (PetrolPump) {
        // Hiding the parent takes the button, its hint and the bubble away in one step.
        Ref<Transform> group = PetrolPump->transform()->parent();
        if (group) group->gameObject()->SetActive(false);
    }
    if (petrolPumpPipe) {
        Ref<Transform> nozzle = petrolPumpPipe->transform();
        // Keeps the world position, so the flight back starts where the nozzle is seen, and a
        // former parent can no longer carry it off.
        nozzle->SetParent(nullptr, true);
        auto drag = petrolPumpPipe->GetComponent<ItemDrag>();
        DOMove(nozzle, drag ? drag->StartPos : nozzle->position(), kNozzleBack)
            .SetEase(Ease::Linear);
    }
    // As long as the nozzle's flight, so the nozzle is back before the vehicle moves.
    co_await Wait(kNozzleBack);
    prep::Stop(&AudioManager::TruckIdle);
    flow::Sound(&AudioManager::TruckMove2);
    // With no vehicle there is no drive to wait for, so the work scene loads directly and no
    // completion is reported.
    if (!selectedVehicle) {
        LoadWorkScene();
        co_return;
    }
    if (auto drive = Drive(selectedVehicle)) drive->Forward();
    DOMoveX(selectedVehicle, kDepartX, kDepartTime).SetEase(Ease::Linear).OnComplete([this] {
        prep::Report(kSuffix, "Completed");
        LoadWorkScene();
    });
}

void FuelSceneManager::LoadWorkScene() {
    const std::string scene = scenes::CurrentWorkScene();
    // An empty name means there is nowhere to go, and the scene stays as it is.
    if (!scene.empty()) SceneManager::LoadScene(scene);
}

void FuelSceneManager::Home() {
    flow::Sound(&AudioManager::PlayClickSound);
    prep::Report(kSuffix, "home");
    SceneManager::LoadScene(scenes::MainMenu);
}

void FuelSceneManager::Back() {
    flow::Sound(&AudioManager::PlayClickSound);
    prep::Report(kSuffix, "back");
    SceneManager::LoadScene(scenes::AssemblingScene);
}

// Goes on to the work scene without touching FuelingStatus or raising OnLevelCompleted.
void FuelSceneManager::Skip() {
    flow::Sound(&AudioManager::PlayClickSound);
    prep::Report(kSuffix, "skip");
    LoadWorkScene();
}
