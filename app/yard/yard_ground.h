#pragma once
// The driving ground of the yard: which fleet vehicle the driving controller drives, on
// which track, and what the yard does around the drive.
//
//   Pick(i)        the vehicle before stops and is put away; vehicle i stands at the start
//                  and starts its engine (the shudder, the start roar, then the idle)
//   NormalMode()   the track ends at the end stop: the camera follows all the way and
//                  reaching the end raises nothing
//   TakeOutMode()  the road goes on past the finish flag: the camera stays from 15 units
//                  before the track end on, the vehicle drives out of the picture, and the
//                  controller's segment event makes the finish celebrate (the flag cheers,
//                  confetti, the jingle, one more star)
//
// On the take-out track the vehicle can be driven back and out again, as a level sets up
// its next segment: driving back lets the camera come along (the controller's normal mode),
// driving forward again clears isLevelComplete and sets take-out mode once more. A pick or
// a change of track puts the vehicle back at the start.

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "game/machines/vehicle_controller.h"

namespace app::yard {

class YardGround : public engine::Component {
  public:
    // Wired by the yard's builder.
    engine::Ref<VehicleController> Controller;
    // The drivable fleet, all built in the scene; only the driven one is shown.
    std::vector<engine::Ref<engine::Transform>> Vehicles;
    // Each vehicle's track end on the normal track (its nose at the end stop), and where its
    // dust comes from (local to the vehicle, under its rear wheel).
    std::vector<float> NormalEnds;
    std::vector<engine::Vector2> DustSpots;
    // Every vehicle's track end on the take-out track, out of the picture.
    float TakeOutEnd = 36;
    engine::Ref<engine::GameObject> Picker;   // the panel of vehicle cards
    engine::Ref<engine::GameObject> Finish;   // the take-out track's flag
    engine::Ref<engine::GameObject> EndStop;  // the normal track's barrier
    engine::Ref<engine::ParticleSystem> Confetti;
    engine::Ref<engine::AudioSource> Jingle;
    engine::Ref<engine::ParticleSystem> Dust;  // rides with the driven vehicle
    // One lights up for each finished take-out (the last one again once all are lit).
    std::vector<engine::Ref<engine::GameObject>> Stars;

    // The controls.
    void OpenPicker();
    void ClosePicker();
    void Pick(int index);
    void NormalMode();
    void TakeOutMode();
    // The engine-start shudder and roar again, then the idle (a tap on the standing vehicle).
    void StartEngine();

    int current() const { return current_; }
    bool takeOut() const { return takeOut_; }
    // Segment events seen since the yard opened.
    int takeOuts() const { return takeOuts_; }
    bool pickerOpen() const { return Picker && Picker->activeSelf(); }
    bool driving() const { return Controller && (Controller->isLeft || Controller->isRight); }
    engine::Ref<engine::Transform> driven() const;
    // 0 at the start of the track, 1 at the driven vehicle's track end.
    float progress() const;
    bool atStart() const;
    bool atEnd() const;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnSegmnentCompleted();
    void OnMoveForward();
    void OnMoveReverse();
    void Show(int index);
    void SetTrack(bool takeOut);
    void BackToStart();
    void FollowWithDust();
    void DriveWithKeys();
    void Celebrate();
    void LightStar();
    engine::Routine EngineStart();
    float EndPoint() const;

    int current_ = 0;
    bool takeOut_ = true;
    int takeOuts_ = 0;
    engine::Coroutine engineStart_;
};

}  // namespace app::yard
