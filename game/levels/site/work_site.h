#pragma once
// The pieces a work scene's builder puts together around its own job: the camera with the
// driving controller, a driven machine from its rig, the controls' canvas with the drive
// arrows and hold buttons, a pointing hand that shows the next press, and the effects of the
// job (dust, sparkles, confetti). Each names its objects by the kit's naming rule.
//
//   auto camera = worksite::SpawnCamera(scene, 0);
//   auto crane = worksite::SpawnDriven(scene, "DrillCrane", "DrillCrane", -10, 12, 3);
//   auto controller = worksite::SpawnController(scene, camera, crane.root, -10);
//   auto canvas = worksite::SpawnControls(scene);
//   manager->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/particle_system.h"
#include "engine/playbook.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/ui_selectable.h"
#include "game/machines/drive_controls.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_rig.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

namespace worksite {

// A work scene opened on its own (`bricklane --scene Level1`, a screenshot script) has no
// splash before it: it brings the run's persistent objects itself and runs the loading
// overlay as the chain would, so the level starts on OnLoadingComplete as always. In the
// chain this does nothing.
void OpenOnItsOwn(engine::Scene& scene);

// The scene camera ("Main Camera", the scene's main camera), standing at world x.
engine::ObjectBuilder SpawnCamera(engine::Scene& scene, float x);

// The driving controller of the scene: it drives `first` (placed on `startPoint` on its
// first frame) and moves `camera`.
engine::Ref<VehicleController> SpawnController(engine::Scene& scene, engine::ObjectBuilder camera,
                                               engine::Ref<engine::Transform> first,
                                               float startPoint);

// A drivable machine built from its rig, standing with its wheels on the track at x: its
// Vehicle (track end, camera offset) and its FourWheeler, whose arrays take the rig's parts
// named after them (Wheels0.., MovingParts0.., ScalingParts0.., RotationParts0..).
struct Driven {
    MachineObjects machine;
    engine::Ref<FourWheeler> wheeler;
    engine::Ref<Vehicle> vehicle;
    engine::ObjectBuilder root() const { return machine.root; }
    engine::ObjectBuilder Part(std::string_view role) const { return machine.Part(role); }
};
Driven SpawnDriven(engine::Scene& scene, const std::string& name, std::string_view rigName, float x,
                   float endPoint, float offsetCamera,
                   engine::SortingLayer layer = engine::SortingLayer::VehicleBody);

// The canvas of the scene's own controls ("Canvas"), under the in-level bar's.
engine::ObjectBuilder SpawnControls(engine::Scene& scene);

// The drive arrows: "Right" (forward) in the bottom right corner, "Left" (reverse) in the
// bottom left; held to drive, let go to stop.
engine::ObjectBuilder DriveArrow(engine::ObjectBuilder canvas, DriveDirection direction,
                                 engine::Ref<VehicleController> controller);

// A round picture button held to act: `down` when a finger presses it, `up` when it lifts.
engine::ObjectBuilder HoldButton(engine::ObjectBuilder parent, const std::string& name,
                                 std::string_view sprite, engine::Vector2 anchor,
                                 engine::Vector2 position, float size, std::function<void()> down,
                                 std::function<void()> up);
// A round picture button tapped to act.
engine::ObjectBuilder TapButton(engine::ObjectBuilder parent, const std::string& name,
                                std::string_view sprite, engine::Vector2 anchor,
                                engine::Vector2 position, float size, std::function<void()> onTap);

// An arm pad: a holder `name` with two hold buttons side by side or one above the other
// (`first` up or left, `second` down or right), each calling its move on press and `stop`
// on release. Names of the buttons: the moves they make ("MoveUp", "MoveDown"...).
struct PadMove {
    const char* name;
    std::string_view sprite;
    std::function<void()> move;
};
engine::ObjectBuilder ArmPad(engine::ObjectBuilder canvas, const std::string& name,
                             engine::Vector2 anchor, engine::Vector2 position, bool vertical,
                             PadMove first, PadMove second, std::function<void()> stop);

// A pointing hand that taps at `at` (canvas units from `anchor` of the parent) again and
// again: the next thing to press. It lets presses through.
engine::ObjectBuilder HintHand(engine::ObjectBuilder parent, const std::string& name,
                               engine::Vector2 anchor, engine::Vector2 at, bool active = true);

// The job's progress bar at the top of the screen, hidden: a frame whose fill follows the
// slider's value (0 to 1), which only the game moves.
engine::Ref<engine::Slider> ProgressBar(engine::ObjectBuilder canvas, const std::string& name);

// Effects: a puff of grey-brown dust, a loop of it while a machine grinds, and a burst of
// golden sparkles for a job done.
engine::Ref<engine::ParticleSystem> DustPuff(engine::ObjectBuilder at, const std::string& name);
engine::Ref<engine::ParticleSystem> GrindingDust(engine::ObjectBuilder at, const std::string& name);
engine::Ref<engine::ParticleSystem> Sparkles(engine::ObjectBuilder at, const std::string& name);

// ---- for the playbooks

// The child holds `control` down (once it is shown) until `done` is seen, then lets go;
// stuck after `seconds` of holding, waiting for `what`.
void HoldUntil(engine::Child& child, const std::string& control, const std::string& what,
               const std::function<bool()>& done, float seconds);
// The same hold, given up quietly: false (the finger lifted) when `done` was not seen within
// `seconds`.
bool TryHoldUntil(engine::Child& child, const std::string& control,
                  const std::function<bool()>& done, float seconds);
// Seconds of a drive from one place of a work scene to the next: a drive that has not arrived
// by then went the wrong way.
inline constexpr float kDriveThere = 15;
// Drives with the arrow `first` until `found`, for up to `seconds`; when it has not come by
// then, the child turns round and drives with `second` (twice as long): a child who had
// driven past the place already.
bool DriveToFind(engine::Child& child, const std::string& first, const std::string& second,
                 const std::function<bool()>& found, float seconds);
// Taps `control` (when it is still shown a moment later) and waits up to `seconds` for it to
// go (a button that is spent hides).
void TapAndWatch(engine::Child& child, const std::string& control, float seconds);

// A move of a work scene's playbook: what the child does when it sees something. `play`
// does it; a move without `play` holds the drive arrow `drive` until a move listed before it
// fits (or the scene changes).
struct SiteMove {
    SiteMove(std::string step_, std::function<bool()> when_, std::function<void()> play_,
             std::string drive_ = {})
        : step(std::move(step_)),
          when(std::move(when_)),
          play(std::move(play_)),
          drive(std::move(drive_)) {}
    std::string step;
    std::function<bool()> when;
    std::function<void()> play;
    std::string drive;
};
// The child holds `arrow` to drive on while it is shown and `also` holds.
SiteMove DriveOn(engine::Child& child, const std::string& step, const std::string& arrow,
                 std::function<bool()> also = {});

// The child taps `control` while it is shown, and watches it go for up to `seconds`.
SiteMove TapWhenShown(engine::Child& child, const std::string& step, const std::string& control,
                      float seconds);
// The child holds `control` while it is shown, until the game takes it away (its job done),
// for up to `seconds`.
SiteMove HoldWhileShown(engine::Child& child, const std::string& step, const std::string& control,
                        float seconds);
// The pointing hand `hint` shows a control to hold: the child holds it until `done`, for up
// to `seconds`.
SiteMove FollowTheHand(engine::Child& child, const std::string& step, const std::string& hint,
                       const std::string& control, std::function<bool()> done, float seconds);
// The hand `hint` shows the arm button `arm`: the child holds it until `arrived`, for up to
// `armSeconds`; not there yet, the child drives with `arrow` (or, when that does not get
// there, back with `back`) until `arrived`, where the arrows show.
SiteMove ArmThenDrive(engine::Child& child, const std::string& step, const std::string& hint,
                      const std::string& arm, float armSeconds, const std::string& arrow,
                      const std::string& back, std::function<bool()> arrived);
// An arm pad with no hand on it: the child tries the arm one way (`first`), then the other
// (`second`), a few seconds each, until `done`.
SiteMove TryTheArm(engine::Child& child, const std::string& first, const std::string& second,
                   std::function<bool()> done);

// Adds the stones lifter's moves to `moves`: its bucket button `bucket` tapped to scoop or tip; the
// arm pad `pad` raised or lowered where its hand (`upHint`, `downHint`) points, until the bucket
// button shows; the arm tried both ways where no hand points.
void AddLifterMoves(std::vector<SiteMove>& moves, engine::Child& child, const std::string& bucket,
                    const std::string& pad, const std::string& upHint, const std::string& downHint);

// The child looks at the screen and plays the first move that fits, again and again, until
// the scene changes: so the playbook finishes its scene from wherever the scene stands, also
// after a rough child has done a step already or undone one. Stuck when nothing fits for
// `patience` seconds, or when the scene has not ended after `limit` seconds of play.
void PlayWhatIsShown(engine::Child& child, const std::vector<SiteMove>& moves, float patience = 20,
                     float limit = 300);

}  // namespace worksite
