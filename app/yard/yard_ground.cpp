#include "app/yard/yard_ground.h"

#include <algorithm>
#include <string>

#include "engine/animator.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_interface.h"

namespace app::yard {

using namespace engine;

namespace {

constexpr float kShudderSeconds = 0.7f;  // the engine-start shudder, before the idle
constexpr float kIdleVolume = 0.3f;      // as the controller idles a stopped vehicle

AudioManager* Sound() {
    return AudioManager::instance.get();
}

void PlaySound(const AudioClip* AudioManager::*clip) {
    if (AudioManager* sound = Sound()) sound->Play(sound->*clip);
}

}  // namespace

Ref<Transform> YardGround::driven() const {
    return Controller ? Controller->Vehicle : nullptr;
}

float YardGround::EndPoint() const {
    Ref<Transform> v = driven();
    auto track = v ? v->GetComponent<::Vehicle>() : nullptr;
    return track ? track->EndPoint : TakeOutEnd;
}

float YardGround::progress() const {
    Ref<Transform> v = driven();
    if (!v || !Controller) return 0;
    float length = EndPoint() - Controller->StartPoint;
    if (length <= 0) return 0;
    return Mathf::Clamp01((v->position().x - Controller->StartPoint) / length);
}

bool YardGround::atStart() const {
    Ref<Transform> v = driven();
    return v && Controller && v->position().x <= Controller->StartPoint;
}

bool YardGround::atEnd() const {
    Ref<Transform> v = driven();
    return v && v->position().x >= EndPoint();
}

void YardGround::Awake() {
    if (Vehicles.size() != NormalEnds.size() || Vehicles.size() != DustSpots.size())
        Debug::LogError("every vehicle needs its normal track end and dust spot", "YardGround");
    NormalEnds.resize(Vehicles.size(), TakeOutEnd);
    DustSpots.resize(Vehicles.size());
    current_ = std::clamp(current_, 0, std::max(0, static_cast<int>(Vehicles.size()) - 1));
}

void YardGround::Start() {
    if (!Controller) {
        Debug::LogError("no driving controller: the yard cannot drive", "YardGround");
        return;
    }
    if (EventManager* hub = EventManager::Instance.get()) {
        hub->OnSegmnentCompleted.AddListener(this, &YardGround::OnSegmnentCompleted);
        hub->OnMoveForward.AddListener(this, &YardGround::OnMoveForward);
        hub->OnMoveReverse.AddListener(this, &YardGround::OnMoveReverse);
    } else {
        Debug::LogError("no event hub: the finish cannot hear the vehicle arrive", "YardGround");
    }
    for (size_t i = 0; i < Vehicles.size(); ++i)
        if (Vehicles[i]) Vehicles[i]->gameObject()->SetActive(static_cast<int>(i) == current_);
    Show(current_);
    SetTrack(takeOut_);
    StartEngine();
}

// ---- the picker ---------------------------------------------------------------------------

void YardGround::OpenPicker() {
    if (!Picker || pickerOpen()) return;
    PlaySound(&AudioManager::Popupsound);
    Picker->SetActive(true);
}

void YardGround::ClosePicker() {
    if (!Picker || !pickerOpen()) return;
    PlaySound(&AudioManager::ClosePopup);
    Picker->SetActive(false);
}

void YardGround::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(Vehicles.size()) || !Vehicles[index]) {
        Debug::LogError("no vehicle " + std::to_string(index) + " to pick", "YardGround");
        ClosePicker();
        return;
    }
    PlaySound(&AudioManager::ButtonClick);
    ClosePicker();
    if (!Controller || index == current_) return;
    // The vehicle before stops where it is told to, and goes away with no tween left on it.
    Controller->Stop();
    if (Ref<Transform> before = Vehicles[current_]) {
        if (auto wheeler = before->GetComponent<FourWheeler>()) wheeler->ResetAll();
        before->gameObject()->SetActive(false);
    }
    current_ = index;
    Vehicles[current_]->gameObject()->SetActive(true);
    Show(current_);
    SetTrack(takeOut_);
    StartEngine();
}

void YardGround::Show(int index) {
    if (!Controller || index < 0 || index >= static_cast<int>(Vehicles.size())) return;
    Controller->Vehicle = Vehicles[index];
    if (Dust) {
        Dust->Stop();
        Dust->transform()->SetParent(Vehicles[index], false);
        Vector2 spot = DustSpots[index];
        Dust->transform()->SetLocalPosition({spot.x, spot.y, 0});
    }
}

// ---- the two tracks -----------------------------------------------------------------------

void YardGround::NormalMode() {
    PlaySound(&AudioManager::ButtonClick);
    if (!takeOut_ || !Controller) return;
    Controller->Stop();
    SetTrack(false);
}

void YardGround::TakeOutMode() {
    PlaySound(&AudioManager::ButtonClick);
    if (takeOut_ || !Controller) return;
    Controller->Stop();
    SetTrack(true);
}

// As a level hands the controller its next segment: the vehicle's track end, the mode, and
// the completion flag cleared, so the next arrival counts.
void YardGround::SetTrack(bool takeOut) {
    takeOut_ = takeOut;
    if (Finish) Finish->SetActive(takeOut);
    if (EndStop) EndStop->SetActive(!takeOut);
    if (!Controller) return;
    if (Ref<Transform> v = driven())
        if (auto track = v->GetComponent<::Vehicle>())
            track->EndPoint = takeOut ? TakeOutEnd : NormalEnds[current_];
    Controller->TakeVehicleOut = takeOut;
    Controller->isLevelComplete = false;
    BackToStart();
}

void YardGround::BackToStart() {
    Ref<Transform> v = driven();
    if (!v || !Controller) return;
    Vector3 p = v->position();
    v->SetPosition({Controller->StartPoint, p.y, p.z});
    if (Ref<Transform> camera = Controller->Camera) {
        auto track = v->GetComponent<::Vehicle>();
        Vector3 c = camera->position();
        camera->SetPosition({Controller->StartPoint + (track ? track->offsetCamera : 0), c.y, c.z});
    }
}

// Reversing on the take-out track: the controller's normal mode lets the camera come back
// with the vehicle (in take-out mode it stays where the vehicle drove out).
void YardGround::OnMoveReverse() {
    if (takeOut_ && Controller) Controller->TakeVehicleOut = false;
}

// Forward again on the take-out track: the next take-out, unless the vehicle already stands
// on its track end (it is out; there is nothing more to finish).
void YardGround::OnMoveForward() {
    if (!takeOut_ || !Controller || Controller->TakeVehicleOut || atEnd()) return;
    Controller->isLevelComplete = false;
    Controller->TakeVehicleOut = true;
}

void YardGround::OnSegmnentCompleted() {
    ++takeOuts_;
    Celebrate();
}

void YardGround::Celebrate() {
    if (Confetti) Confetti->Play();
    if (Jingle) Jingle->Play();
    if (Finish)
        if (auto flag = Finish->GetComponent<Animator>()) flag->SetTrigger("cheer");
    LightStar();
}

void YardGround::LightStar() {
    if (Stars.empty()) return;
    size_t i = std::min(static_cast<size_t>(takeOuts_ - 1), Stars.size() - 1);
    if (!Stars[i]) return;
    Stars[i]->SetActive(true);
    Ref<Transform> star = Stars[i]->transform();
    DOKill(star);
    star->SetLocalScale({0.2f, 0.2f, 1});
    DOScale(star, 1.f, 0.45f).SetEase(Ease::OutBack);
}

// ---- the engine ---------------------------------------------------------------------------

void YardGround::StartEngine() {
    if (driving()) return;
    StopCoroutine(engineStart_);
    engineStart_ = StartCoroutine(EngineStart());
}

Routine YardGround::EngineStart() {
    Ref<Transform> v = driven();
    auto vehicle = v ? v->GetComponent<VehicleInterface>() : nullptr;
    if (!vehicle) co_return;
    if (AudioManager* sound = Sound()) {
        sound->StopClip(sound->TruckIdle);
        sound->Play(sound->TruckStartMove);
    }
    vehicle->StartVehicle();
    co_await Wait(kShudderSeconds);
    // Driving has begun meanwhile: the controller has the vehicle and the sounds now.
    if (driving() || !vehicle) co_return;
    vehicle->Idle();
    if (AudioManager* sound = Sound()) sound->PlayOnShotLoop(sound->TruckIdle, kIdleVolume, true);
}

// ---- every frame --------------------------------------------------------------------------

void YardGround::Update() {
    DriveWithKeys();
    FollowWithDust();
}

// The arrow keys drive as the arrows on the screen do.
void YardGround::DriveWithKeys() {
    if (!Controller || pickerOpen()) return;
    if (Input::GetKeyDown(KeyCode::RightArrow)) Controller->MoveForward();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Controller->MoveReverse();
    bool released = Input::GetKeyUp(KeyCode::RightArrow) || Input::GetKeyUp(KeyCode::LeftArrow);
    if (released && !Input::GetKey(KeyCode::RightArrow) && !Input::GetKey(KeyCode::LeftArrow))
        Controller->Stop();
}

// Dust flies from under the vehicle while it rolls, not while it stands against an end.
void YardGround::FollowWithDust() {
    if (!Dust || !Controller || !driven()) return;
    bool rolling = !Controller->AnimateVehicle &&
                   ((Controller->isRight && !atEnd()) || (Controller->isLeft && !atStart()));
    if (rolling && !Dust->isEmitting()) Dust->Play();
    if (!rolling && Dust->isEmitting()) Dust->Stop();
}

}  // namespace app::yard
