#include "app/yard/yard_scene.h"

#include <string>

#include "app/yard/yard_art.h"
#include "app/yard/yard_ground.h"
#include "app/yard/yard_hud.h"
#include "art/art.h"
#include "art/palette.h"
#include "art/rig.h"
#include "engine/animator.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene_kit.h"
#include "engine/ui_event_system.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_rig.h"
#include "game/machines/rigged_machines.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

namespace app::yard {

using namespace engine;
namespace palette = ::art::palette;

int FleetIndex(std::string_view rigName) {
    for (size_t i = 0; i < kFleet.size(); ++i)
        if (kFleet[i] == rigName) return static_cast<int>(i);
    return -1;
}

namespace {

constexpr float kNoseGap = 0.35f;  // between a vehicle's nose and the end stop

// In the yard the back key leaves the game, as it would from a first screen.
class QuitOnBack : public Component {
  public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    }
};

// A tap on the standing vehicle starts its engine again (not a tap meant for a button).
class TapToStartEngine : public Component {
  public:
    Ref<YardGround> ground;
    void OnPointerDown(PointerEventData&) override {
        EventSystem* ui = EventSystem::current();
        if (!ground || (ui && ui->IsPointerOverGameObject())) return;
        if (ground->driven().get() == transform().get()) ground->StartEngine();
    }
};

// The yard opened on its own (`bricklane --scene Yard`) has no splash before it: it brings
// the event hub and the sound manager the driving needs, and nothing of the ad package.
void HubAndSound(Scene& scene) {
    if (!EventManager::Instance) scene.Spawn("EventManager").Add<EventManager>();
    if (!AudioManager::instance) {
        auto object = scene.Spawn("AudioManager");
        auto manager = object.Add<AudioManager>();
        for (const AudioManager::NamedClip& named : AudioManager::NamedClips())
            (*manager).*named.member = object.Clip(named.name);
    }
}

// Scenery nothing refers to is numbered: "Tree0", "Tree1"...
std::string Numbered(const char* name, int i) {
    return name + std::to_string(i);
}

void Scenery(Scene& scene) {
    const float trees[][2] = {{-5.5f, 1.0f}, {5.0f, 0.85f}, {13.0f, 1.1f},
                              {22.0f, 0.9f}, {31.0f, 1.0f}, {44.5f, 0.95f}};
    for (int i = 0; i < 6; ++i)
        scene.Spawn(Numbered("Tree", i))
            .At(trees[i][0], -0.7f)
            .Scale(trees[i][1])
            .Sprite(::art::Tree(), SortingLayer::Trees);
    const float rocks[][2] = {{9.0f, 0.45f}, {17.5f, 0.6f}, {29.5f, 0.4f}, {42.5f, 0.5f}};
    for (int i = 0; i < 4; ++i)
        scene.Spawn(Numbered("Rock", i))
            .At(rocks[i][0], -2.35f)
            .Scale(rocks[i][1])
            .Sprite(::art::Rock(), SortingLayer::Props);
}

// The machine in the rig's first pose, the way it drives in: loads it does not carry yet
// are shrunk away or hidden, arms sit where they travel.
void Pose(const MachineObjects& machine, const ::art::Pose& pose) {
    for (const ::art::PartPose& pp : pose.parts) {
        ObjectBuilder part = machine.Part(pp.role);
        Ref<Transform> t = part.transform();
        Vector3 at = t->localPosition();
        t->SetLocalPosition({at.x + pp.shift.x, at.y + pp.shift.y, at.z});
        t->SetLocalEulerAngles({0, 0, pp.degrees});
        t->SetLocalScale({pp.scale.x, pp.scale.y, 1});
        if (!pp.sprite.empty()) part.Get<SpriteRenderer>()->sprite = &part.SpriteNamed(pp.sprite);
        if (pp.hidden) part.Active(false);
    }
}

// The tracked leveler, put together as SpawnDriven puts a wheeled vehicle together, with a
// RailingVehicle: its belt flips between two frames while it drives, and its track wheel
// shows its wheels once the engine starts.
worksite::Driven TrackedVehicle(Scene& scene, const std::string& name, std::string_view rigName) {
    MachineObjects machine = SpawnMachine(scene.Spawn(name).At(kTrackStart, kSiteTrackY), rigName);
    const TrackedMachine tracked = RigTracks(machine, kTakeOutEnd, kCameraOffset);
    for (Transform* child : machine.Part("RailingWheel").transform()->children())
        child->gameObject()->SetActive(false);
    return {machine, tracked.tracks, tracked.vehicle};
}

// Vehicle `index` of the fleet, from its rig, standing at the start with its wheels on the
// track; shown only while it is the one driven.
void SpawnVehicle(Scene& scene, YardGround& ground, int index) {
    const std::string_view rigName = kFleet[static_cast<size_t>(index)];
    const std::string name = Numbered("Vehicles", index);
    const ::art::Rig* rig = ::art::FindRig(rigName);
    worksite::Driven driven =
        rig && rig->FindPart("Railing")
            ? TrackedVehicle(scene, name, rigName)
            : worksite::SpawnDriven(scene, name, rigName, kTrackStart, kTakeOutEnd, kCameraOffset);
    driven.vehicle->EndPoint = kTakeOutEnd;
    driven.vehicle->offsetCamera = kCameraOffset;
    if (!driven.machine.rig->poses.empty()) Pose(driven.machine, driven.machine.rig->poses.front());

    ObjectBuilder root = driven.root();
    const Rect b = drawings::FleetPicture(rigName).bounds();
    root.Box({b.width, b.height}, b.center());
    root.Add<TapToStartEngine>()->ground = Ref<YardGround>(&ground);
    ground.Vehicles.push_back(root.transform());
    ground.NormalEnds.push_back(kEndStopX - (b.x + b.width) - kNoseGap);
    ground.DustSpots.push_back({b.x + 0.6f, -1.05f});
    root.Active(index == 0);
}

void Finish(Scene& scene, YardGround& ground) {
    auto finish =
        scene.Spawn("Finish").At(kFinishX, -2.55f).Sprite(::art::FinishFlag(), SortingLayer::Props);
    auto flag = finish.Add<Animator>();
    flag->BindBool("wave", {MotionKind::Tilt, 2.5f, 1.6f, 0});
    flag->BindTrigger("cheer", {MotionKind::Bob, 0.35f, 0.5f, 0.5f});
    flag->SetBool("wave", true);
    ground.Finish = finish;
    ground.Jingle = finish.Child("Jingle").Sound("WorkingCompleteSound").Get<AudioSource>();
    ground.Confetti =
        SpawnConfetti(scene.Spawn("Celebration").At(kFinishX - 2.4f, 1.2f), "Confetti");

    ground.EndStop = scene.Spawn("EndStop")
                         .At(kEndStopX + 0.6f, -2.75f)
                         .Sprite(drawings::EndStop(), SortingLayer::Props)
                         .object();
}

void Dust(Scene& scene, YardGround& ground) {
    auto dust = scene.Spawn("Dust").Add<ParticleSystem>();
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
    ground.Dust = dust;
}

}  // namespace

void BuildYardScene(Scene& scene) {
    HubAndSound(scene);
    auto camera = worksite::SpawnCamera(scene, kTrackStart + kCameraOffset);
    camera.Add<QuitOnBack>();
    SpawnSiteBackdrop(scene, camera.transform(), kTrackStart - 10, kEndStopX + 9.5f);
    Scenery(scene);

    auto ground = scene.Spawn("YardGround").Add<YardGround>();
    ground->TakeOutEnd = kTakeOutEnd;
    for (int i = 0; i < static_cast<int>(kFleet.size()); ++i) SpawnVehicle(scene, *ground, i);
    auto controller =
        worksite::SpawnController(scene, camera, ground->Vehicles.front(), kTrackStart);
    // No loading overlay runs in the yard: the drive controls are live from the first frame.
    controller->isLoadingComplete = true;
    ground->Controller = controller;
    Finish(scene, *ground);
    Dust(scene, *ground);
    SpawnYardHud(scene, ground, controller);
}

}  // namespace app::yard
