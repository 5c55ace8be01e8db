/*
 * Builds the house step by step as the child presses the buttons. Each step goes through Step(),
 * which hides the button, starts that group's animation and has OpenNext() unlock the following
 * button after a pause, so the steps follow the order of Buttons. When no button is left,
 * HideScrollBar() sets the vehicle to drive out and brings the driving buttons back; the hub's
 * segment event then records the house and leads to the wash scene. The animations take a piece's
 * resting place and size from its HouseItem and finish with Bounce().
 */
#include "game/levels/house/build_house_scene_manager.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui_event_trigger.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/levels/house/house_item.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

namespace {

constexpr float kFlySeconds = 1.f;
constexpr float kOneByOne = 0.2f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kDropHeight = 2.f;
constexpr float kDropSeconds = 0.5f;
// Shorter than one drop, so the falls overlap: of five pieces the last starts at 0.4 s and lands
// at 0.9 s.
constexpr float kBetweenDrops = 0.1f;
// Head start of the first group in SetHutwoods() and SetWindows(). Eleven pieces sent 0.2 s apart
// have just landed by then, 10 * 0.2 + 1 = 3; with more, the two groups overlap.
constexpr float kAfterFirstGroup = 3.f;

// Call this before moving or scaling the piece: its place is recorded on waking, so an earlier
// change would be taken for the resting place. The callers skip a piece for which this returns
// null.
Ref<HouseItem> ItemOf(const Ref<Transform>& piece) {
    if (!piece) return nullptr;
    piece->gameObject()->SetActive(true);  // a hidden piece records its place as it wakes
    auto item = piece->GetComponent<HouseItem>();
    if (!item) Debug::LogError("a house piece has no HouseItem: " + piece->name(), "BuildHouse");
    return item;
}

}  // namespace

void BuildHouseSceneManager::Start() {
    // The crane stays hidden until loading ends, and this comes before the hub check so that it
    // holds without a hub too.
    if (Crane5) Show(Crane5->gameObject(), false);
    EventManager* hub = machine::Hub("BuildHouseSceneManager");
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, &BuildHouseSceneManager::OnLoadingComplete);
    hub->OnSegmnentCompleted.AddListener(this, &BuildHouseSceneManager::OnSegmentCompleted);
}

// Button and trigger are switched together; closing only the button would leave the trigger
// enabled.
void BuildHouseSceneManager::SetButtonOpen(const Ref<Button>& button, bool open) {
    if (!button) return;
    button->interactable = open;
    if (auto trigger = button->GetComponent<EventTrigger>()) trigger->SetEnabled(open);
}

void BuildHouseSceneManager::OnLoadingComplete() {
    if (Crane5) {
        Show(Crane5->gameObject(), true);
        Crane5->Idle();
    }
    if (RightButton)
        DOScale(RightButton, 1.3f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    // All are closed and only the first is opened; OpenNext() opens the others one at a time.
    for (const auto& button : Buttons) SetButtonOpen(button, false);
    if (!Buttons.empty()) SetButtonOpen(Buttons.front(), true);
    machine::Music(Level1, 0.2f);
    machine::Loop(&AudioManager::TruckIdle, 0.15f);
    worksite::HideBannerAndMrec();
}

void BuildHouseSceneManager::PlaySound(int index) {
    // An index outside the list plays nothing.
    if (index < 0 || index >= static_cast<int>(Scene8Sfx.size())) return;
    machine::Sound(Scene8Sfx[index], 1);
}

// ---- the steps

template <class Animate>
void BuildHouseSceneManager::Step(const Ref<GameObject>& button, Animate&& animate) {
    // The button has to go first: HideScrollBar() looks for active buttons and must find none
    // after the last step.
    Show(button, false);
    animate();
    HideScrollBar();
    StartCoroutine(OpenNext());
}

// All pieces of the group set off at the same moment, as in SetBricks().
void BuildHouseSceneManager::SetBase(Ref<GameObject> button) {
    Step(button, [this] { Fly(Base); });
}

void BuildHouseSceneManager::SetBricks(Ref<GameObject> button) {
    Step(button, [this] { Fly(Bricks); });
}

void BuildHouseSceneManager::setFrontStructure(Ref<GameObject> button) {
    Step(button, [this] { StartCoroutine(Grow(FrontStructure, 0)); });
}

void BuildHouseSceneManager::setBackStructure(Ref<GameObject> button) {
    Step(button, [this] { StartCoroutine(Grow(BackStructure, 0)); });
}

void BuildHouseSceneManager::setBackFull(Ref<GameObject> button) {
    Step(button, [this] { StartCoroutine(Grow(BackFull, 0)); });
}

void BuildHouseSceneManager::setTop(Ref<GameObject> button) {
    Step(button, [this] { StartCoroutine(Drop(Tops, 0)); });
}

void BuildHouseSceneManager::SetFrontwood(Ref<GameObject> button) {
    Step(button, [this] { StartCoroutine(FlyOneByOne(FrontWoodPanels)); });
}

void BuildHouseSceneManager::SetHut(Ref<GameObject> button) {
    Step(button, [this] { StartCoroutine(FlyOneByOne(Hut)); });
}

void BuildHouseSceneManager::SetHutwoods(Ref<GameObject> button) {
    // The two routines run side by side. The top waits a fixed time and not for the woods to land,
    // so the delay has to cover their flight.
    Step(button, [this] {
        StartCoroutine(FlyOneByOne(HutWoods));
        StartCoroutine(Drop(HutTop, kAfterFirstGroup));
    });
}

void BuildHouseSceneManager::SetWindows(Ref<GameObject> button) {
    Step(button, [this] {
        StartCoroutine(FlyOneByOne(Windows));
        StartCoroutine(Grow(Decoration, kAfterFirstGroup));
    });
}

void BuildHouseSceneManager::HideScrollBar() {
    // Any button still active, even a locked one, means there are steps left.
    for (const auto& button : Buttons)
        if (button && button->gameObject()->activeSelf()) return;
    Show(Scrollview, false);
    if (VehicleController* driving = VehicleController::Instance.get()) {
        driving->TakeVehicleOut = true;
        driving->isLevelComplete = false;
        if (driving->Vehicle)
            if (auto track = driving->Vehicle->GetComponent<Vehicle>())
                track->EndPoint = kOutEndPoint;
    }
    // Outside the check above, so the driving buttons return even when there is no vehicle
    // controller.
    StartCoroutine(ControlsBack());
}

Routine BuildHouseSceneManager::ControlsBack() {
    co_await Wait(kControlsBack);
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    machine::Sound(&AudioManager::WorkingCompleteSound);
    Show(RightButton, true);
    Show(LeftButton, true);
}

Routine BuildHouseSceneManager::OpenNext() {
    // Uses the count before it is raised, so the item hidden on the truck belongs to the step just
    // pressed.
    if (buttonclickCount >= 0 && buttonclickCount < static_cast<int>(TruckItems.size()))
        Show(TruckItems[buttonclickCount], false);
    // The count stops at the last index. With three buttons, starting from 0, it goes 1, 2, 2; the
    // third press unlocks the third button again, which is hidden by then.
    if (buttonclickCount < static_cast<int>(Buttons.size()) - 1) ++buttonclickCount;
    co_await Wait(kNextStepSeconds);
    if (buttonclickCount >= 0 && buttonclickCount < static_cast<int>(Buttons.size()))
        SetButtonOpen(Buttons[buttonclickCount], true);
}

// ---- the animations

void BuildHouseSceneManager::FlyPiece(const Ref<Transform>& piece) {
    Ref<HouseItem> item = ItemOf(piece);
    if (!item) return;
    // The local position is copied as it is, so StartPos and the pieces need parents with the same
    // frame. Without StartPos the piece stays where it is and still bounces the house.
    if (StartPos) piece->SetLocalPosition(StartPos->localPosition());
    DOLocalMove(piece, item->Pos, kFlySeconds).SetEase(Ease::Linear).OnComplete([this] {
        Bounce();
    });
}

void BuildHouseSceneManager::Fly(const Group& pieces) {
    for (const auto& piece : pieces) FlyPiece(piece);
}

// A flight takes 1 s and a new one starts every 0.2 s, so about five pieces are in the air at
// once. The group is taken by value because the routine outlives the call and needs its own copy.
Routine BuildHouseSceneManager::FlyOneByOne(Group pieces) {
    for (const auto& piece : pieces) {
        FlyPiece(piece);
        co_await Wait(kOneByOne);
    }
}

Routine BuildHouseSceneManager::Grow(Group pieces, float delay) {
    // The wait comes before ItemOf(), which shows a piece, so a delayed group stays hidden until
    // its turn.
    if (delay > 0) co_await Wait(delay);
    for (const auto& piece : pieces) {
        Ref<HouseItem> item = ItemOf(piece);
        if (!item) continue;
        piece->SetLocalScale({0, 0, 0});
        // Only Scale.x is used, so pieces are expected to have the same scale on each axis.
        DOScale(piece, item->Scale.x, kGrowSeconds).SetEase(Ease::Linear);
    }
    // The group grows together and gets a single bounce, unlike the flying and dropping pieces,
    // which bounce the house one by one.
    co_await Wait(kGrowSeconds);
    Bounce();
}

Routine BuildHouseSceneManager::Drop(Group pieces, float delay) {
    if (delay > 0) co_await Wait(delay);
    for (const auto& piece : pieces) {
        Ref<HouseItem> item = ItemOf(piece);
        if (item) {
            // The drop starts 2 units above the resting place with z at 0, and the tween brings z
            // back to the recorded value.
            Vector3 above = piece->localPosition() + Vector3(0, kDropHeight, 0);
            above.z = 0;
            piece->SetLocalPosition(above);
            DOLocalMove(piece, item->Pos, kDropSeconds).SetEase(Ease::Linear).OnComplete([this] {
                Bounce();
            });
        }
        // Also waited for a skipped piece, so the rhythm of the others stays the same.
        co_await Wait(kBetweenDrops);
    }
}

void BuildHouseSceneManager::Bounce() {
    if (!House) return;
    // Two jumps of 0.05 s and a return of 0.1 s take 0.2 s, the gap between landings in
    // FlyOneByOne(). Drop() lands pieces every 0.1 s, so bounces overlap there; ending on the
    // fixed kRestScale keeps the house from settling at an in-between size.
    DOScale(House, kBounceScale, 0.05f).SetLoops(2, LoopType::Restart).OnComplete([this] {
        if (House) DOScale(House, kRestScale, 0.1f).SetEase(Ease::Linear);
        if (particle) particle->Play();
    });
}

// ---- the end

void BuildHouseSceneManager::OnSegmentCompleted() {
    // A repeated event must not report, save or load the next scene twice.
    if (finished_) return;
    finished_ = true;
    Show(RightButton, false);
    Show(LeftButton, false);
    if (VehicleController* driving = VehicleController::Instance.get()) driving->Stop();
    machine::Sound(&AudioManager::completedSound, 0.5f);
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    Debug::Log("Level Completed!", "BuildHouseSceneManager");
    AppMetricaReportEvent::SendEvent_Status("User", "House-Level8", "Completed");
    if (PersistableSO* save = PersistableSO::Instance.get()) {
        // The status has to be set before WriteData() for it to be part of what is written.
        // Without a save component the loss is only logged and the scene still moves on.
        save->levelStatus.HouseStatus.Set(Singleton::SelectedLevel, true);
        save->WriteData();
    } else {
        Debug::LogError("no save component: the finished house is not recorded",
                        "BuildHouseSceneManager");
    }
    StartCoroutine(LevelDone());
}

// The pause leaves time for the confetti and the sound before the scene is replaced.
Routine BuildHouseSceneManager::LevelDone() {
    co_await Wait(kToWashing);
    SceneManager::LoadScene("WashScene");
}
