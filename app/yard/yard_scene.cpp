#include "app/yard/yard_scene.h"

#include <string>

#include "app/yard/drive_hint.h"
#include "app/yard/yard_truck.h"
#include "art/art.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "engine/application.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/scene_kit.h"
#include "game/levels/site/camera_follow.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"

namespace app::yard {

using namespace engine;
namespace palette = art::palette;

namespace {

// In the yard the back key leaves the game, as it would from a first screen.
class QuitOnBack : public Component {
  public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    }
};

// The follower is made before every Parallax, so each frame the camera moves first and the
// backdrop follows it in the same frame.
Ref<CameraFollow> SpawnCamera(Scene& scene) {
    auto cam = scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
    cam.Add<Camera>()->backgroundColor = palette::Sky;
    cam.Add<QuitOnBack>();
    auto follow = cam.Add<CameraFollow>();
    follow->minX = kTrackStart + 1.5f;
    follow->maxX = kTrackEnd + 2.5f;
    return follow;
}

// Scenery nothing refers to is numbered: "Cloud0", "Cloud1"...
std::string Numbered(const char* name, int i) {
    return name + std::to_string(i);
}

void Track(Scene& scene) {
    const float trees[][2] = {{-5.5f, 1.0f}, {5.0f, 0.85f}, {13.0f, 1.1f},
                              {24.0f, 0.9f}, {31.0f, 1.0f}, {44.0f, 0.95f}};
    for (int i = 0; i < 6; ++i)
        scene.Spawn(Numbered("Tree", i))
            .At(trees[i][0], -0.7f)
            .Scale(trees[i][1])
            .Sprite(art::Tree(), SortingLayer::Trees);
    const float rocks[][2] = {{9.0f, 0.45f}, {19.5f, 0.6f}, {28.0f, 0.4f}};
    for (int i = 0; i < 3; ++i)
        scene.Spawn(Numbered("Rock", i))
            .At(rocks[i][0], -2.35f)
            .Scale(rocks[i][1])
            .Sprite(art::Rock(), SortingLayer::Props);
}

Ref<YardTruck> SpawnTruck(Scene& scene) {
    auto root = scene.Spawn("Truck").At(kTrackStart, kSiteTrackY).Box({5.4f, 2.8f}, {-0.2f, 0.3f});
    auto truck = root.Add<YardTruck>();
    truck->trackStart = kTrackStart;
    truck->trackEnd = kTrackEnd;

    // Body, chassis and cabin ride on one frame that bobs; the wheels stay on the track.
    auto frame = root.Child("Frame");
    auto animator = frame.Add<Animator>();
    animator->BindBool("running", {MotionKind::Bob, 0.012f, 0.11f, 0});
    animator->BindBool("moving", {MotionKind::Bob, 0.05f, 0.32f, 0});
    animator->BindTrigger("hop", {MotionKind::Bob, 0.35f, 0.5f, 0.25f});
    animator->SetBool("running", true);
    truck->Frame = animator;

    for (const art::Part& part : art::dump_truck::Parts) {
        bool wheel = part.sprite == std::string_view("Wheel");
        auto piece = (wheel ? root : frame)
                         .Child(std::string(part.role))
                         .At(part.offset.x, part.offset.y)
                         .Sprite(part.sprite, SortingLayer::VehicleBody, part.order);
        if (part.role == art::dump_truck::RearWheel.role) truck->RearWheel = piece;
        if (part.role == art::dump_truck::FrontWheel.role) truck->FrontWheel = piece;
    }

    auto dust = root.Child("Dust").At(-2.3f, -1.0f).Add<ParticleSystem>();
    dust->looping = true;
    dust->rate = 16;
    dust->lifetime = 0.9f;
    dust->speed = 1.3f;
    dust->directionDegrees = 160;
    dust->spreadDegrees = 50;
    dust->gravity = -0.6f;  // dust floats up a little
    dust->size = 0.2f;
    dust->startColor = Color::Hex(0xe2c49a, 0.8f);
    dust->endColor = Color::Hex(0xe2c49a, 0);
    dust->sortingOrder = SortingLayer::Effects + 0;
    truck->Dust = dust;

    truck->IdleSound = root.Child("IdleSound").Sound("TruckIdle").Get<AudioSource>();
    truck->StartSound = root.Child("StartSound").Sound("TruckStartMove").Get<AudioSource>();
    truck->MoveSound = root.Child("MoveSound").Sound("TruckMove").Get<AudioSource>();
    return truck;
}

void Finish(Scene& scene, YardTruck& truck) {
    auto finish = scene.Spawn("Finish")
                      .At(kTrackEnd + 3.4f, -2.55f)
                      .Sprite(art::FinishFlag(), SortingLayer::Props);
    auto wave = finish.Add<Animator>();
    wave->BindBool("wave", {MotionKind::Tilt, 2.5f, 1.6f, 0});
    wave->SetBool("wave", true);
    truck.Jingle = finish.Child("Jingle").Sound("WorkingCompleteSound").Get<AudioSource>();

    truck.Confetti =
        SpawnConfetti(scene.Spawn("Celebration").At(kTrackEnd + 1.0f, 1.2f), "Confetti");
}

// ---- the screen's controls ----------------------------------------------------------------

// Height `h`, width as the sprite's proportions say.
Vector2 SizeFor(const Sprite& sprite, float h) {
    Rect b = sprite.bounds();
    return {b.height > 0 ? h * b.width / b.height : h, h};
}

// A drive button that cannot move the truck any further (backward at the start, forward at
// the finish) shows its disabled look.
class EndStopLook : public Component {
  public:
    Ref<YardTruck> truck;
    int direction = 1;
    void LateUpdate() override {
        auto button = GetComponent<Button>();
        if (!truck || !button) return;
        float p = truck->progress();
        button->interactable = direction > 0 ? p < 1 : p > 0;
    }
};

// Hold to drive: the truck moves while a finger is down on the arrow.
void DriveButton(ObjectBuilder canvas, const char* name, const Sprite& sprite, Vector2 anchor,
                 Vector2 position, int direction, Ref<YardTruck> truck) {
    auto button = canvas.Child(name)
                      .Anchor(anchor, position, SizeFor(sprite, 150))
                      .Image(sprite)
                      .Press([truck, direction] { truck->Press(direction); },
                             [truck, direction] { truck->Release(direction); });
    button.Get<Button>()->colors.pressedColor = Color(0.85f, 0.85f, 0.85f, 1);
    if (direction > 0) button.Add<DriveHint>()->truck = truck;
    button.With<EndStopLook>([&](EndStopLook& look) {
        look.truck = truck;
        look.direction = direction;
    });
}

// Frame with its fill; the fill shows how far the truck has come.
class ProgressFollower : public Component {
  public:
    Ref<YardTruck> truck;
    Ref<Image> fill;
    void LateUpdate() override {
        if (truck && fill) fill->SetFillAmount(truck->progress());
    }
};

void ProgressBar(ObjectBuilder canvas, Ref<YardTruck> truck) {
    auto frame = canvas.Child("Progress")
                     .Anchor({0.5f, 1}, {0, -62}, SizeFor(art::ProgressBarFrame(), 46))
                     .Image(art::ProgressBarFrame())
                     .NoRaycast();
    Rect inner = art::ProgressFillRect();
    auto fill = frame.Child("ProgressFill")
                    .Anchors({inner.x, inner.y}, {inner.x + inner.width, inner.y + inner.height})
                    .Image(art::ProgressBarFill())
                    .NoRaycast()
                    .Get<Image>();
    fill->SetFillAmount(0);
    frame.With<ProgressFollower>([&](ProgressFollower& follower) {
        follower.truck = truck;
        follower.fill = fill;
    });
}

void SoundButton(ObjectBuilder canvas) {
    auto button = canvas.Child("SoundButton")
                      .Anchor({1, 1}, {-80, -78}, {110, 110})
                      .Image(art::ButtonSoundOn())
                      .Sound("ButtonClick");
    auto image = button.Get<Image>();
    auto click = button.Get<AudioSource>();
    button.Button([image, click] {
        bool on = AudioListener::volume() <= 0;
        AudioListener::SetVolume(on ? 1.f : 0.f);
        image->sprite = on ? &art::ButtonSoundOn() : &art::ButtonSoundOff();
        click->Play();
    });
}

void Title(ObjectBuilder canvas) {
    const Vector2 at{150, -58}, size{240, 60};
    canvas.Child("TitleShadow")
        .Anchor({0, 1}, at + Vector2{3, -3}, size)
        .Text("Yard", 44, TextAnchor::MiddleCenter, Color::Hex(0x2a2238, 0.45f));
    canvas.Child("Title")
        .Anchor({0, 1}, at, size)
        .Text("Yard", 44, TextAnchor::MiddleCenter, palette::White);
}

void Hud(Scene& scene, Ref<YardTruck> truck) {
    auto canvas = SpawnCanvas(scene, "Canvas");
    DriveButton(canvas, "Left", art::ArrowLeft(), {0, 0}, {150, 120}, -1, truck);
    DriveButton(canvas, "Right", art::ArrowRight(), {1, 0}, {-150, 120}, +1, truck);
    ProgressBar(canvas, truck);
    SoundButton(canvas);
    Title(canvas);
}

}  // namespace

void BuildYardScene(Scene& scene) {
    Ref<CameraFollow> camera = SpawnCamera(scene);
    SpawnSiteBackdrop(scene, camera->transform(), kTrackStart - 10, kTrackEnd + 10);
    Track(scene);
    Ref<YardTruck> truck = SpawnTruck(scene);
    camera->target = truck->transform();
    Finish(scene, *truck);
    Hud(scene, truck);
}

}  // namespace app::yard
