#include "app/yard/yard_scene.h"

#include <string>

#include "app/yard/camera_follow.h"
#include "app/yard/drive_hint.h"
#include "app/yard/yard_art.h"
#include "app/yard/yard_truck.h"
#include "art/art.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"

namespace app::yard {

using namespace engine;
namespace palette = art::palette;

namespace {

// Sorting orders, back to front.
constexpr int kSkyOrder = -100;
constexpr int kSunOrder = -95;
constexpr int kCloudOrder = -90;
constexpr int kHillOrder = -80;
constexpr int kTreeOrder = -30;
constexpr int kGroundOrder = -20;
constexpr int kPropOrder = -10;
constexpr int kDustOrder = 5;
constexpr int kTruckOrder = 10;
constexpr int kConfettiOrder = 40;

constexpr float kTruckY = -1.85f;  // wheels on the track along the grass
constexpr float kGroundY = -4.0f;

// In the yard the back key leaves the game, as it would from a first screen.
class QuitOnBack : public Component {
  public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    }
};

Ref<SpriteRenderer> Paint(GameObject& go, const Sprite& sprite, int order) {
    auto sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = &sprite;
    sr->sortingOrder = order;
    return sr;
}

const AudioClip* ClipNamed(const char* name) {
    return Runtime::Current().Subsystem<AudioSystem>().Clip(name);
}

Ref<AudioSource> Sound(Scene& scene, const char* objectName, const char* clip,
                       Ref<Transform> parent) {
    auto source = scene.Spawn(objectName, parent).Add<AudioSource>();
    source->clip = ClipNamed(clip);
    return source;
}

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

void Backdrop(Scene& scene, Ref<Transform> camera) {
    auto fixedToScreen = [&](const char* name, const Sprite& sprite, float x, float y, int order) {
        auto go = scene.Spawn(name).At(x, y);
        Paint(*go.object(), sprite, order);
        auto p = go.Add<Parallax>();
        p->cameraTransform = camera;
        p->factor = 1;
        return p;
    };
    fixedToScreen("Sky", art::Sky(), 0, 2.0f, kSkyOrder);
    fixedToScreen("Sun", art::Sun(), -3.6f, 3.55f, kSunOrder);
    const float clouds[][2] = {{-3.0f, 3.9f}, {4.5f, 3.2f}, {11.5f, 4.1f}};
    for (const auto& c : clouds) {
        auto p = fixedToScreen("Cloud", art::Cloud(), c[0], c[1], kCloudOrder);
        p->factor = 0.9f;
        p->drift = 0.25f;
        p->wrapWidth = 30;
    }
    for (int i = -1; i <= 1; ++i) {
        auto hills = scene.Spawn("Hills").At(static_cast<float>(i) * art::kStripWidth + 10, -0.55f);
        Paint(*hills.object(), art::Hills(), kHillOrder);
        auto p = hills.Add<Parallax>();
        p->cameraTransform = camera;
        p->factor = 0.5f;
    }
}

void Track(Scene& scene) {
    for (int i = -1; i <= 1; ++i) {
        auto ground =
            scene.Spawn("Ground").At(static_cast<float>(i) * art::kStripWidth + 20, kGroundY);
        Paint(*ground.object(), art::Ground(), kGroundOrder);
    }
    const float trees[][2] = {{-5.5f, 1.0f}, {5.0f, 0.85f}, {13.0f, 1.1f},
                              {24.0f, 0.9f}, {31.0f, 1.0f}, {44.0f, 0.95f}};
    for (const auto& t : trees) {
        auto tree = scene.Spawn("Tree").At(t[0], -0.7f).Scale(t[1]);
        Paint(*tree.object(), art::Tree(), kTreeOrder);
    }
    const float rocks[][2] = {{9.0f, 0.45f}, {19.5f, 0.6f}, {28.0f, 0.4f}};
    for (const auto& r : rocks) {
        auto rock = scene.Spawn("Rock").At(r[0], -2.35f).Scale(r[1]);
        Paint(*rock.object(), art::Rock(), kPropOrder);
    }
}

Ref<YardTruck> SpawnTruck(Scene& scene) {
    auto root = scene.Spawn("Truck").At(kTrackStart, kTruckY);
    auto truck = root.Add<YardTruck>();
    truck->trackStart = kTrackStart;
    truck->trackEnd = kTrackEnd;
    auto hit = root.Add<BoxCollider2D>();
    hit->size = {5.4f, 2.8f};
    hit->offset = {-0.2f, 0.3f};

    // Body, chassis and cabin ride on one frame that bobs; the wheels stay on the track.
    auto frame = scene.Spawn("Frame", root.transform());
    auto animator = frame.Add<Animator>();
    animator->BindBool("running", {MotionKind::Bob, 0.012f, 0.11f, 0});
    animator->BindBool("moving", {MotionKind::Bob, 0.05f, 0.32f, 0});
    animator->BindTrigger("hop", {MotionKind::Bob, 0.35f, 0.5f, 0.25f});
    animator->SetBool("running", true);
    truck->Frame = animator;

    for (const art::Part& part : art::dump_truck::Parts) {
        bool wheel = part.sprite == std::string_view("Wheel");
        Ref<Transform> parent = wheel ? root.transform() : frame.transform();
        auto piece = scene.Spawn(std::string(part.role), parent).At(part.offset.x, part.offset.y);
        Paint(*piece.object(), art::Get(part.sprite), kTruckOrder + part.order);
        if (part.role == art::dump_truck::RearWheel.role) truck->RearWheel = piece.transform();
        if (part.role == art::dump_truck::FrontWheel.role) truck->FrontWheel = piece.transform();
    }

    auto dust = scene.Spawn("Dust", root.transform()).At(-2.3f, -1.0f).Add<ParticleSystem>();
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
    dust->sortingOrder = kDustOrder;
    truck->Dust = dust;

    truck->IdleSound = Sound(scene, "IdleSound", "TruckIdle", root.transform());
    truck->StartSound = Sound(scene, "StartSound", "TruckStartMove", root.transform());
    truck->MoveSound = Sound(scene, "MoveSound", "TruckMove", root.transform());
    return truck;
}

void Finish(Scene& scene, YardTruck& truck) {
    auto finish = scene.Spawn("Finish").At(kTrackEnd + 3.4f, -2.55f);
    Paint(*finish.object(), FinishFlag(), kPropOrder);
    auto wave = finish.Add<Animator>();
    wave->BindBool("wave", {MotionKind::Tilt, 2.5f, 1.6f, 0});
    wave->SetBool("wave", true);
    truck.Jingle = Sound(scene, "Jingle", "WorkingCompleteSound", finish.transform());

    const Color colours[] = {palette::Red, palette::Yellow, palette::Blue, palette::Green};
    for (const Color& c : colours) {
        auto ps = scene.Spawn("Confetti").At(kTrackEnd + 1.0f, 1.2f).Add<ParticleSystem>();
        ps->burst = 24;
        ps->duration = 0.15f;
        ps->rate = 40;
        ps->lifetime = 1.8f;
        ps->speed = 6.5f;
        ps->spreadDegrees = 110;
        ps->gravity = 5;
        ps->size = 0.15f;
        ps->startColor = c;
        ps->endColor = Color(c.r, c.g, c.b, 0.7f);  // bright until they are gone
        ps->sprite = &ConfettiPiece();
        ps->sortingOrder = kConfettiOrder;
        truck.Confetti.push_back(ps);
    }
}

// ---- the screen's controls ----------------------------------------------------------------

Ref<GameObject> UIObject(Scene& scene, const char* name, Ref<Transform> parent, Vector2 anchor,
                         Vector2 position, Vector2 size) {
    auto go = scene.Spawn(name, parent).object();
    auto rect = RectTransform::Of(*go);
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    go->transformRef().SetLocalPosition({position.x, position.y, 0});
    return go;
}

// Height `h`, width as the sprite's proportions say.
Vector2 SizeFor(const Sprite& sprite, float h) {
    Rect b = sprite.bounds();
    return {b.height > 0 ? h * b.width / b.height : h, h};
}

Ref<Image> Picture(GameObject& go, const Sprite& sprite) {
    auto image = go.AddComponent<Image>();
    image->sprite = &sprite;
    return image;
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

void DriveButton(Scene& scene, Ref<Transform> canvas, const char* name, const Sprite& sprite,
                 Vector2 anchor, Vector2 position, int direction, Ref<YardTruck> truck) {
    auto go = UIObject(scene, name, canvas, anchor, position, SizeFor(sprite, 150));
    Picture(*go, sprite);
    auto button = go->AddComponent<Button>();
    button->colors.pressedColor = Color(0.85f, 0.85f, 0.85f, 1);
    auto trigger = go->AddComponent<EventTrigger>();
    trigger->AddListener(EventTriggerType::PointerDown, [truck, direction](PointerEventData&) {
        if (truck) truck->Press(direction);
    });
    trigger->AddListener(EventTriggerType::PointerUp, [truck, direction](PointerEventData&) {
        if (truck) truck->Release(direction);
    });
    if (direction > 0) go->AddComponent<DriveHint>()->truck = truck;
    auto look = go->AddComponent<EndStopLook>();
    look->truck = truck;
    look->direction = direction;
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

void ProgressBar(Scene& scene, Ref<Transform> canvas, Ref<YardTruck> truck) {
    auto frame = UIObject(scene, "Progress", canvas, {0.5f, 1}, {0, -62},
                          SizeFor(art::ProgressBarFrame(), 46));
    Picture(*frame, art::ProgressBarFrame())->raycastTarget = false;
    Rect inner = art::ProgressFillRect();
    auto fillObject = scene.Spawn("ProgressFill", frame->transform()).object();
    auto rect = RectTransform::Of(*fillObject);
    rect->SetAnchors({inner.x, inner.y}, {inner.x + inner.width, inner.y + inner.height});
    rect->sizeDelta = {0, 0};
    auto fill = Picture(*fillObject, art::ProgressBarFill());
    fill->raycastTarget = false;
    fill->SetFillAmount(0);
    auto follower = frame->AddComponent<ProgressFollower>();
    follower->truck = truck;
    follower->fill = fill;
}

void SoundButton(Scene& scene, Ref<Transform> canvas) {
    auto go = UIObject(scene, "SoundButton", canvas, {1, 1}, {-80, -78}, {110, 110});
    auto image = Picture(*go, art::ButtonSoundOn());
    auto click = go->AddComponent<AudioSource>();
    click->clip = ClipNamed("ButtonClick");
    auto button = go->AddComponent<Button>();
    button->onClick.AddListener([image, click] {
        bool on = AudioListener::volume() <= 0;
        AudioListener::SetVolume(on ? 1.f : 0.f);
        image->sprite = on ? &art::ButtonSoundOn() : &art::ButtonSoundOff();
        if (click) click->Play();
    });
}

void Title(Scene& scene, Ref<Transform> canvas) {
    const Vector2 at{150, -58}, size{240, 60};
    auto shadow = UIObject(scene, "TitleShadow", canvas, {0, 1}, at + Vector2{3, -3}, size);
    auto back = shadow->AddComponent<Text>();
    auto title = UIObject(scene, "Title", canvas, {0, 1}, at, size);
    auto text = title->AddComponent<Text>();
    for (const auto& t : {back, text}) {
        t->text = "Yard";
        t->fontSize = 44;
        t->alignment = TextAnchor::MiddleCenter;
        t->raycastTarget = false;
    }
    back->color = Color::Hex(0x2a2238, 0.45f);
    text->color = palette::White;
}

void Hud(Scene& scene, Ref<YardTruck> truck) {
    auto canvasObject = scene.Spawn("Canvas");
    canvasObject.Add<Canvas>();
    canvasObject.Add<CanvasScaler>();
    Ref<Transform> canvas = canvasObject.transform();
    DriveButton(scene, canvas, "Left", art::ArrowLeft(), {0, 0}, {150, 120}, -1, truck);
    DriveButton(scene, canvas, "Right", art::ArrowRight(), {1, 0}, {-150, 120}, +1, truck);
    ProgressBar(scene, canvas, truck);
    SoundButton(scene, canvas);
    Title(scene, canvas);
}

}  // namespace

void BuildYardScene(Scene& scene) {
    Ref<CameraFollow> camera = SpawnCamera(scene);
    Backdrop(scene, camera->transform());
    Track(scene);
    Ref<YardTruck> truck = SpawnTruck(scene);
    camera->target = truck->transform();
    Finish(scene, *truck);
    Hud(scene, truck);
}

}  // namespace app::yard
