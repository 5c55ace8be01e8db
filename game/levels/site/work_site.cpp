/*
 * Holds the common parts of work scenes in two halves: builders for the camera, machines,
 * on-screen controls and particle effects, and a scripted child that plays a level through those
 * controls. The playing half is built on TryHoldUntil, which keeps a finger on a control until a
 * condition holds or time runs out. SiteMove makers wrap such actions with a test for when they
 * fit, and PlayWhatIsShown repeatedly picks the first fitting move until the scene changes. The
 * order of moves in the list is therefore their priority.
 */
#include "game/levels/site/work_site.h"

#include "art/art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/persistent_objects.h"
#include "game/levels/site/site_backdrop.h"

using namespace engine;

namespace worksite {

namespace {

namespace palette = art::palette;

constexpr int kControlsOrder = 10;  // under the in-level bar and the loading overlay
constexpr float kArrowHeight = 150;

// Canvas size of a sprite shown `h` units tall, keeping its proportions.
Vector2 SizeFor(const Sprite& sprite, float h) {
    Rect b = sprite.bounds();
    // A sprite 2 wide and 1 tall shown at 150 becomes 300 by 150. A sprite without height gets a
    // square, which avoids dividing by zero.
    return {b.height > 0 ? h * b.width / b.height : h, h};
}

void PressedLook(ObjectBuilder& control) {
    control.Get<Button>()->colors.pressedColor = Color(0.82f, 0.82f, 0.82f, 1);
}

// Runs the persistent loading overlay once the overlay's controller has woken.
class LoadingOnItsOwn : public Component {
  public:
    void Start() override { flow::ShowPersistentLoading(); }
};

}  // namespace

void OpenOnItsOwn(Scene& scene) {
    // An existing EventManager is taken as the sign that the persistent objects are already there,
    // so a scene reached through the normal chain does not spawn a second set.
    if (EventManager::Instance) return;
    SpawnPersistentObjects(scene);
    scene.Spawn("LoadingOnItsOwn").Add<LoadingOnItsOwn>();
}

ObjectBuilder SpawnCamera(Scene& scene, float x) {
    auto camera = scene.Spawn("Main Camera").At(x, 0, -10).Tag("MainCamera");
    auto cam = camera.Add<Camera>();
    cam->backgroundColor = palette::Sky;
    // Shares the controller's constant, so the view does not jump in size when the
    // VehicleController takes over from its standing size.
    cam->orthographicSize = VehicleController::kStandingSize;
    return camera;
}

Ref<VehicleController> SpawnController(Scene& scene, ObjectBuilder camera, Ref<Transform> first,
                                       float startPoint) {
    auto controller = scene.Spawn("VehicleController").Add<VehicleController>();
    controller->Vehicle = first;
    controller->Camera = camera.transform();
    controller->StartPoint = startPoint;
    return controller;
}

Driven SpawnDriven(Scene& scene, const std::string& name, std::string_view rigName, float x,
                   float endPoint, float offsetCamera, SortingLayer layer) {
    // The two component references start null because the root they are added to exists only once
    // the machine is spawned.
    Driven driven{SpawnMachine(scene.Spawn(name).At(x, kSiteTrackY), rigName, layer), nullptr,
                  nullptr};
    ObjectBuilder root = driven.machine.root;
    driven.vehicle = root.Add<Vehicle>();
    driven.vehicle->EndPoint = endPoint;
    driven.vehicle->offsetCamera = offsetCamera;
    driven.wheeler = root.Add<FourWheeler>();
    // Parts are grouped by name prefix, so a rig part takes part in the animation only if its name
    // begins with one of these four words.
    driven.wheeler->Wheels = driven.machine.PartsStartingWith("Wheels");
    driven.wheeler->MovingParts = driven.machine.PartsStartingWith("MovingParts");
    driven.wheeler->ScalingParts = driven.machine.PartsStartingWith("ScalingParts");
    driven.wheeler->RotationParts = driven.machine.PartsStartingWith("RotationParts");
    return driven;
}

ObjectBuilder SpawnControls(Scene& scene) {
    return SpawnCanvas(scene, "Canvas", kControlsOrder);
}

ObjectBuilder DriveArrow(ObjectBuilder canvas, DriveDirection direction,
                         Ref<VehicleController> controller) {
    const bool forward = direction == DriveDirection::Forward;
    const Sprite& sprite = forward ? art::ArrowRight() : art::ArrowLeft();
    // The arrows mirror each other, 150 in from their own bottom corner. The press handlers are
    // empty because BindDriveControl does the driving; PressedLook comes after Press since it
    // reads the Button component.
    auto arrow = canvas.Child(forward ? "Right" : "Left")
                     .Anchor({forward ? 1.f : 0.f, 0}, {forward ? -150.f : 150.f, 120},
                             SizeFor(sprite, kArrowHeight))
                     .Image(sprite)
                     .Press([] {}, [] {});
    PressedLook(arrow);
    BindDriveControl(arrow, direction, controller);
    return arrow;
}

// `size` is the height on the canvas; the width follows from the sprite. `down` and `up` are
// separate, so an action can last as long as the finger stays.
ObjectBuilder HoldButton(ObjectBuilder parent, const std::string& name, std::string_view sprite,
                         Vector2 anchor, Vector2 position, float size, std::function<void()> down,
                         std::function<void()> up) {
    auto button = parent.Child(name)
                      .Anchor(anchor, position, SizeFor(parent.SpriteNamed(sprite), size))
                      .Image(sprite)
                      .Press(std::move(down), std::move(up));
    PressedLook(button);
    return button;
}

ObjectBuilder TapButton(ObjectBuilder parent, const std::string& name, std::string_view sprite,
                        Vector2 anchor, Vector2 position, float size, std::function<void()> onTap) {
    auto button = parent.Child(name)
                      .Anchor(anchor, position, SizeFor(parent.SpriteNamed(sprite), size))
                      .Image(sprite)
                      .Button(std::move(onTap));
    PressedLook(button);
    return button;
}

ObjectBuilder ArmPad(ObjectBuilder canvas, const std::string& name, Vector2 anchor,
                     Vector2 position, bool vertical, PadMove first, PadMove second,
                     std::function<void()> stop) {
    constexpr float kButton = 130, kGap = 75;
    // Two buttons of 130 at 75 either side of the middle reach 75 + 65 = 140 each way, which is
    // the 2 * 130 + 20 = 280 of the long side, with a gap of 20 between them.
    const Vector2 size =
        vertical ? Vector2{kButton, 2 * kButton + 20} : Vector2{2 * kButton + 20, kButton};
    auto pad = canvas.Child(name).Anchor(anchor, position, size);
    // `first` is the upper or left button and `second` its mirror image. Both share `stop`, so
    // letting go of either one ends the movement.
    const Vector2 a = vertical ? Vector2{0, kGap} : Vector2{-kGap, 0};
    HoldButton(pad, first.name, first.sprite, {0.5f, 0.5f}, a, kButton, first.move, stop);
    HoldButton(pad, second.name, second.sprite, {0.5f, 0.5f}, a * -1.f, kButton, second.move, stop);
    return pad;
}

ObjectBuilder HintHand(ObjectBuilder parent, const std::string& name, Vector2 anchor, Vector2 at,
                       bool active) {
    const Sprite& hand = art::HandHint();
    const Vector2 size = SizeFor(hand, 120);
    const Rect b = hand.bounds();
    const Vector2 tip = art::HandHintTip();
    // Where the fingertip is in the picture, from its centre, in canvas units.
    const Vector2 fromCentre{(tip.x - (b.x + b.width / 2)) / b.width * size.x,
                             (tip.y - (b.y + b.height / 2)) / b.height * size.y};
    // The hand rests with its fingertip 18 below `at`, and the tween lifts it by 18, so the tip
    // touches the target at the top of each swing. One swing takes 0.45 s, a full bob 0.9 s.
    const Vector2 rest = at - fromCentre + Vector2{0, -18};
    // The hand lies over the button it points at, so it must not catch the touches meant for that
    // button.
    auto hint = parent.Child(name).Anchor(anchor, rest, size).Image(hand).NoRaycast();
    DOLocalMove(hint.transform(), {rest.x, rest.y + 18, 0}, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    hint.Active(active);
    return hint;
}

Ref<Slider> ProgressBar(ObjectBuilder canvas, const std::string& name) {
    auto bar = canvas.Child(name)
                   .Anchor({0.5f, 1}, {0, -135}, {520, 64})
                   .Image(art::ProgressBarFrame())
                   .NoRaycast();
    Rect inner = art::ProgressFillRect();
    // The fill area is given as fractions of the frame, so it keeps its place inside the frame if
    // the bar's size changes.
    auto fill = bar.Child("ProgressFill")
                    .Anchors({inner.x, inner.y}, {inner.x + inner.width, inner.y + inner.height})
                    .Image(art::ProgressBarFill())
                    .NoRaycast()
                    .Get<Image>();
    fill->SetFillAmount(0);
    auto slider = bar.Add<Slider>();
    slider->interactable = false;
    // Game code moves the slider's value and this listener carries it to the picture. The fill is
    // set to 0 by hand above because no change has been reported yet at that point.
    slider->onValueChanged.AddListener([fill](float v) { fill->SetFillAmount(v); }, fill.get());
    bar.Active(false);
    return slider;
}

namespace {

void Dust(ParticleSystem& ps, Color colour) {
    ps.rate = 18;
    ps.lifetime = 0.9f;
    ps.speed = 1.6f;
    ps.spreadDegrees = 70;
    ps.gravity = -0.4f;  // the dust floats up a little
    ps.size = 0.24f;
    ps.startColor = colour;
    ps.endColor = Color(colour.r, colour.g, colour.b, 0);
    ps.sortingOrder = SortingLayer::Effects + 0;
}

}  // namespace

Ref<ParticleSystem> DustPuff(ObjectBuilder at, const std::string& name) {
    auto ps = at.Child(name).Add<ParticleSystem>();
    // Dust sets the shared look first; the lines after it override speed and spread, so they must
    // stay below the call.
    Dust(*ps, Color::Hex(0xd8c2a0, 0.9f));
    ps->burst = 26;
    ps->duration = 0.3f;
    ps->speed = 2.4f;
    ps->spreadDegrees = 140;
    return ps;
}

Ref<ParticleSystem> GrindingDust(ObjectBuilder at, const std::string& name) {
    auto ps = at.Child(name).Add<ParticleSystem>();
    Dust(*ps, Color::Hex(0xc9b79c, 0.85f));
    ps->looping = true;
    // Replaces Dust's 18 a second: with its lifetime of 0.9 s that keeps about 27 specks in view
    // while it runs.
    ps->rate = 30;
    ps->spreadDegrees = 120;
    return ps;
}

Ref<ParticleSystem> Sparkles(ObjectBuilder at, const std::string& name) {
    auto ps = at.Child(name).Add<ParticleSystem>();
    ps->burst = 30;
    ps->duration = 0.2f;
    ps->rate = 30;
    ps->lifetime = 1.1f;
    ps->speed = 3.5f;
    ps->spreadDegrees = 360;
    ps->gravity = 1.5f;
    ps->size = 0.16f;
    ps->startColor = palette::YellowLight;
    ps->endColor = Color(1, 1, 1, 0);
    // One step above the dust, so sparkles are drawn over it when both play at the same spot.
    ps->sortingOrder = SortingLayer::Effects + 1;
    return ps;
}

namespace {

// One look of a child holding `control`: the finger comes off when the control goes from
// under it (hidden by the game, or covered by an ad the child then closes) and goes back when
// it shows again.
void KeepHolding(Child& child, const std::string& control) {
    ScriptedPlayer& player = child.player();
    // Each look changes at most one thing. After a release, the press comes on a later look, once
    // CanPress holds for the control again.
    if (player.pressed() && !child.Sees(control))
        player.Release();
    else if (!player.pressed() && child.CanPress(control))
        player.Press(ScriptTarget::Named(control));
}

void LetGo(ScriptedPlayer& player) {
    if (player.pressed()) player.Release();
}

}  // namespace

void HoldUntil(Child& child, const std::string& control, const std::string& what,
               const std::function<bool()>& done, float seconds) {
    ScriptedPlayer& player = child.player();
    // Two waits with separate limits: up to the child's patience for the control to appear, then
    // up to `seconds` for the result. Unlike TryHoldUntil, running out of time here is an error
    // that WaitUntil raises.
    child.WaitUntil(
        control + " to be shown", [&] { return child.CanPress(control); }, child.patience);
    try {
        child.WaitUntil(
            what,
            [&] {
                // Tested before the finger is touched, so nothing is pressed if the goal is
                // already reached.
                if (done()) return true;
                KeepHolding(child, control);
                return false;
            },
            seconds);
    } catch (...) {
        // The finger is lifted before the error travels on, so that whoever handles it does not
        // inherit a pressed control.
        LetGo(player);
        throw;
    }
    LetGo(player);
}

bool TryHoldUntil(Child& child, const std::string& control, const std::function<bool()>& done,
                  float seconds) {
    ScriptedPlayer& player = child.player();
    const float until = Time::unscaledTime() + seconds;
    bool seen = false;
    try {
        child.WaitUntil(
            control + " held",
            [&] {
                // Both endings return true to stop the wait, and `seen` tells them apart: it stays
                // false when the time ran out. Unscaled time is used so that the deadline still
                // comes while the game's time scale is 0.
                if ((seen = done())) return true;
                if (Time::unscaledTime() >= until) return true;
                KeepHolding(child, control);
                return false;
            },
            seconds + child.patience);
    } catch (...) {
        LetGo(player);
        throw;
    }
    LetGo(player);
    return seen;
}

bool DriveToFind(Child& child, const std::string& first, const std::string& second,
                 const std::function<bool()>& found, float seconds) {
    // The second direction gets double time to make up for the first: after 5 s one way, 10 s the
    // other way covers the 5 s back to the start and 5 s beyond, at equal speed. It is not tried
    // if the first finds the goal.
    return TryHoldUntil(child, first, found, seconds) ||
           TryHoldUntil(child, second, found, 2 * seconds);
}

void TapAndWatch(Child& child, const std::string& control, float seconds) {
    if (!child.TapIfShown(control, 1)) return;  // gone meanwhile (the child did something else)
    const float until = Time::unscaledTime() + seconds;
    // A control that stays is no error: the test gives up by itself after `seconds`, and the extra
    // second keeps WaitUntil from raising first.
    child.WaitUntil(
        control + " to go",
        [&] { return !child.IsThere(control) || Time::unscaledTime() >= until; }, seconds + 1);
}

SiteMove DriveOn(Child& child, const std::string& step, const std::string& arrow,
                 std::function<bool()> also) {
    // The play action is left empty and the arrow named instead, which makes PlayWhatIsShown hold
    // the arrow and watch for better moves. Names are captured by value because the move outlives
    // this call; the child is captured by reference and must outlive the move.
    return {step,
            [&child, arrow, also = std::move(also)] {
                return child.CanPress(arrow) && (!also || also());
            },
            {},
            arrow};
}

SiteMove TapWhenShown(Child& child, const std::string& step, const std::string& control,
                      float seconds) {
    return {step, [&child, control] { return child.CanPress(control); },
            [&child, control, seconds] { TapAndWatch(child, control, seconds); }};
}

SiteMove HoldWhileShown(Child& child, const std::string& step, const std::string& control,
                        float seconds) {
    return {step, [&child, control] { return child.CanPress(control); },
            [&child, control, seconds] {
                // The result is dropped on purpose: if the control is still there after `seconds`,
                // the move loop looks again and may choose this move once more.
                TryHoldUntil(
                    child, control, [&child, &control] { return !child.IsThere(control); },
                    seconds);
            }};
}

SiteMove FollowTheHand(Child& child, const std::string& step, const std::string& hint,
                       const std::string& control, std::function<bool()> done, float seconds) {
    // The hint is needed only to start the move. Once the hold has begun, `done` or the time limit
    // ends it, even if the hand disappears earlier.
    return {step,
            [&child, hint, control] { return child.IsThere(hint) && child.CanPress(control); },
            [&child, control, done = std::move(done), seconds] {
                TryHoldUntil(child, control, done, seconds);
            }};
}

SiteMove ArmThenDrive(Child& child, const std::string& step, const std::string& hint,
                      const std::string& arm, float armSeconds, const std::string& arrow,
                      const std::string& back, std::function<bool()> arrived) {
    return {step, [&child, hint, arm] { return child.IsThere(hint) && child.CanPress(arm); },
            [&child, arm, armSeconds, arrow, back, arrived = std::move(arrived)] {
                // Driving is tried only when the arm alone did not do it. With neither arrow to
                // press the move simply ends, so a lifter that the child does not drive wastes no
                // time searching.
                if (TryHoldUntil(child, arm, arrived, armSeconds)) return;
                if (child.CanPress(arrow) || child.CanPress(back))
                    DriveToFind(child, arrow, back, arrived, kDriveThere);
            }};
}

SiteMove TryTheArm(Child& child, const std::string& first, const std::string& second,
                   std::function<bool()> done) {
    constexpr float kTry = 2.5f;
    return {"try the arm", [&child, first] { return child.CanPress(first); },
            [&child, first, second, done = std::move(done)] {
                // Without a hint the right direction is unknown, so each button gets 2.5 s, and
                // the second is skipped if the first works.
                if (!TryHoldUntil(child, first, done, kTry))
                    TryHoldUntil(child, second, done, kTry);
            }};
}

void AddLifterMoves(std::vector<SiteMove>& moves, Child& child, const std::string& bucket,
                    const std::string& pad, const std::string& upHint,
                    const std::string& downHint) {
    constexpr float kArm = 10;  // an arm move and the button after it
    // The bucket button coming into sight is what counts as the arm being in place, for all three
    // arm moves below.
    auto bucketButton = [&child, bucket] { return child.Sees(bucket); };
    const std::string up = pad + "/MoveUp", down = pad + "/MoveDown";
    // Tapping the bucket comes first, so it wins as soon as its button can be pressed. The hinted
    // arm moves follow, and the blind try is last, for when no hand is shown.
    moves.push_back(TapWhenShown(child, "scoop or tip the load", bucket, 3));
    // The load goes to the right, the bucket back to the pile on the left; the arrows are
    // there only where the lifter is driven by the child.
    moves.push_back(ArmThenDrive(child, "raise the arm as the hand shows", upHint, up, kArm,
                                 "Right", "Left", bucketButton));
    moves.push_back(ArmThenDrive(child, "lower the arm as the hand shows", downHint, down, kArm,
                                 "Left", "Right", bucketButton));
    moves.push_back(TryTheArm(child, up, down, bucketButton));
}

void PlayWhatIsShown(Child& child, const std::vector<SiteMove>& moves, float patience,
                     float limit) {
    const std::string scene = child.Scene();
    const float end = Time::unscaledTime() + limit;
    // The first move that fits among those before `until`.
    auto fitting = [&](const SiteMove* until) -> const SiteMove* {
        // A null `until` searches the whole list. The comparison is by address and the result
        // points into `moves`, so the list must not change while it is being played.
        for (const SiteMove& move : moves) {
            if (&move == until) break;
            if (move.when()) return &move;
        }
        return nullptr;
    };
    auto left = [&] { return child.Scene() != scene; };
    while (!left()) {
        const float now = Time::unscaledTime();
        // Checked only between moves, so a move already running may go past the limit before the
        // error is raised.
        if (now >= end)
            throw PlaybookStuck(
                child.step(), "play " + scene,
                "the scene to end (" + std::to_string(static_cast<int>(limit)) + " s)");
        const SiteMove* move = nullptr;
        // Leaving the scene is tested first, so `move` stays null in that case and the loop ends
        // below. If nothing fits within `patience`, WaitUntil raises the error.
        child.WaitUntil(
            "something to do", [&] { return left() || (move = fitting(nullptr)) != nullptr; },
            patience);
        if (!move) break;
        child.Step(move->step);
        if (move->play) {
            move->play();
        } else {
            // A drive gives way to the moves before it in the list as soon as one fits.
            TryHoldUntil(
                child, move->drive, [&] { return left() || fitting(move) != nullptr; }, 60);
        }
        // A move that found nothing to do at once: the child looks again a moment later.
        if (Time::unscaledTime() == now) child.Watch(0.1f);
    }
}

}  // namespace worksite
