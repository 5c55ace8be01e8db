/*
 * Spawns the pieces of a loading level and wires them to the components that run them. The lifter
 * comes before its controls, since SpawnLifterControls takes the lifter's component, stores the
 * bucket button and arm pad in it and calls it from their handlers. In the same way both holes
 * have to exist before SpawnFiller, which hands their heaps and sprites to the truck's component.
 * Piles, holes and scenery take their heights from one ground constant, so they stay in line with
 * the machines if the track height changes.
 */
#include "game/levels/site/loader_site.h"

#include "art/art.h"
#include "art/fleet/earth/stones_truck.h"
#include "art/levels/level5/level5_art.h"
#include "engine/collider2d.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/levels/site/site_backdrop.h"
#include "game/machines/pour_stream.h"
#include "game/machines/rigged_machines.h"
#include "game/machines/stones_lifter.h"
#include "game/machines/stones_truck.h"

using namespace engine;

namespace loadersite {

namespace {
constexpr float kGround = kSiteTrackY - 1.2f;  // where wheels touch the ground
constexpr float kPadX = 150, kPadY = 390;      // the arm pad, above the reverse arrow
// Must match kGap in worksite::ArmPad, which places the buttons themselves, or the hint hands miss
// them: 390 + 75 = 465 for the up hand and 390 - 75 = 315 for the down hand.
constexpr float kPadGap = 75;                  // its buttons from its middle
}  // namespace

Lifter SpawnLifter(Scene& scene, const std::string& name, float x, float endPoint,
                   float offsetCamera, float drawnAhead, std::string_view loadSprite) {
    auto root = scene.Spawn(name).At(x, kSiteTrackY);
    // With an offset the drawing hangs on a child, so moving the root carries it along at a fixed
    // distance. Without one, body and root are the same object.
    auto body = drawnAhead != 0 ? root.Child("Body").At(drawnAhead, 0) : root;
    MachineObjects machine = SpawnMachine(body, "StonesLifter");
    worksite::Driven driven{machine, root.Add<FourWheeler>(), root.Add<Vehicle>()};
    // The machine was spawned on the body; callers get the outer root instead, which is where the
    // vehicle and wheeler components sit.
    driven.machine.root = root;
    driven.vehicle->EndPoint = endPoint;
    driven.vehicle->offsetCamera = offsetCamera;
    RigWheeler(*driven.wheeler, machine);

    machine.Part("Stack1").Get<SpriteRenderer>()->sprite = &root.SpriteNamed(loadSprite);
    ReadyToDig(machine);
    return {driven, body, AddStonesLifter(machine, driven.wheeler)};
}

ObjectBuilder SpawnPile(Scene& scene, const std::string& name, float x, std::string_view heap,
                        std::string_view lump0, std::string_view lump1) {
    // Upper lumps first: the first scoop takes them with the heap, the second the rest.
    const float lumps[][3] = {
        {-0.3f, 0.95f, 0.8f}, {0.45f, 0.85f, 0.75f}, {-0.85f, 0.1f, 1.0f}, {0.8f, 0.05f, 0.95f}};
    auto pile = scene.Spawn(name)
                    .At(x, kGround)
                    .Tag("Stone")
                    .Sprite(heap, SortingLayer::VehicleBack, 0)
                    .Box({1.6f, 1.3f}, {0.2f, 0.75f});
    // Even lumps take lump0 and odd ones lump1. The upper pair (0 and 1) is drawn on step 2, over
    // the lower pair on step 1 and the heap on step 0.
    for (int i = 0; i < 4; ++i)
        pile.Child(name + std::to_string(i))
            .At(lumps[i][0], lumps[i][1])
            .Scale(lumps[i][2])
            .Sprite(i % 2 ? lump1 : lump0, SortingLayer::VehicleBack, i < 2 ? 2 : 1);
    return pile;
}

LifterControls SpawnLifterControls(ObjectBuilder canvas, Ref<StonesLifter> lifter,
                                   std::string_view bucketSprite, std::function<void()> raised) {
    LifterControls c;
    c.container = worksite::TapButton(canvas, "Container", bucketSprite, {1, 0}, kActionButtonAt,
                                      170, [lifter] { lifter->AnimateContainer(); })
                      .Active(false);
    lifter->ContainerButton = c.container;
    c.joypad = worksite::ArmPad(canvas, "Joypad", {0, 0}, {kPadX, kPadY}, true,
                                {"MoveUp", "ButtonUp",
                                 [lifter, raised] {
                                     // The arm starts before the callback runs. The check is
                                     // needed because `raised` is empty by default, and calling an
                                     // empty std::function throws.
                                     lifter->MoveUp();
                                     if (raised) raised();
                                 }},
                                {"MoveDown", "ButtonDown", [lifter] { lifter->MoveDown(); }},
                                [lifter] { lifter->Stop(); });
    lifter->StoneLiftJoyPad = c.joypad;
    c.joypad.Active(false);
    // The hands hang on the canvas and not on the pad, so hiding or showing the pad does not
    // affect them; each is switched on its own.
    c.up = worksite::HintHand(canvas, "mudtapupIndicator", {0, 0}, {kPadX, kPadY + kPadGap}, false);
    c.down =
        worksite::HintHand(canvas, "mudtapdownIndicator", {0, 0}, {kPadX, kPadY - kPadGap}, false);
    return c;
}

ObjectBuilder SpawnPointer(Scene& scene, const std::string& name, float x, float y, bool up) {
    const Sprite& hand = art::HandHint();
    // The tip offset shrinks with the 0.8 scale below. A half turn reverses the offset, hence the
    // changed signs: a scaled tip of (0.1, 0.5) puts the object at (x - 0.1, y - 0.5) pointing up
    // and at (x + 0.1, y + 0.5) pointing down.
    const Vector2 tip = art::HandHintTip() * 0.8f;
    // Its fingertip on (x, y); turned round to point down.
    return scene.Spawn(name)
        .At(up ? x - tip.x : x + tip.x, up ? y - tip.y : y + tip.y)
        .Rotation(up ? 0.f : 180.f)
        .Scale(0.8f)
        .Sprite(hand, SortingLayer::Hints);
}

void AddPourStream(ObjectBuilder truck, Ref<ParticleSystem> effect, ObjectBuilder pour) {
    auto look = pour.Get<SpriteRenderer>();
    // The lambda captures locals by reference, so it must run before this function returns.
    truck.With<PourStream>([&](PourStream& p) {
        p.source = std::move(effect);
        p.stream = look;
    });
}

void SpawnPlotScenery(ObjectBuilder building, ObjectBuilder house, float houseX) {
    namespace a5 = art::level5;
    const float standing = kGround + 0.6f;
    building.Child("HouseFrame").At(houseX, standing).Sprite(a5::HouseFrame, SortingLayer::Scenery);
    SpawnRow(building, "Barrier", a5::Barrier, {-6, 14, 30, 46}, kGround + 0.55f,
             SortingLayer::Trees, 1);
    house.Child("Cottage").At(houseX, standing).Sprite(a5::Cottage, SortingLayer::Scenery);
    // Two fence pieces are fixed and two follow the house: a houseX of 10 puts them at -6.5, -3.5,
    // 14.5 and 17.5. The flowers share the layer but use step 2, so they are drawn in front of the
    // fence.
    SpawnRow(house, "Fence", a5::Fence, {-6.5f, -3.5f, houseX + 4.5f, houseX + 7.5f}, standing,
             SortingLayer::Trees, 1);
    SpawnRow(house, "Flowers", a5::Flowers, {-8.5f, houseX - 3, houseX + 3, 17, 28, 40},
             kGround + 0.55f, SortingLayer::Trees, 2);
}

Hole SpawnHole(ObjectBuilder parent, bool garden, float x, std::string_view heapSprite,
               float stopAt) {
    // Steps 1, 2 and 3 draw the back, the heap and the front in that order, so the heap shows
    // inside the hole. The heap starts with a height scale of 0, at the bottom of the hole, and is
    // invisible until it is scaled up.
    Hole h{parent.Child("Digback")
               .At(x, kGround)
               .Sprite(garden ? art::StonesTruckDigBackGrass() : art::StonesTruckDigBack(),
                       SortingLayer::Props, 1),
           parent.Child(garden ? "StonesOnGroundHouse" : "StonesOnGround")
               .At(x, kGround - art::stones_truck::DigDepth)
               .Scale(1, 0)
               .Sprite(heapSprite, SortingLayer::Props, 2),
           parent.Child("DigFront")
               .At(x, kGround)
               .Sprite(garden ? art::StonesTruckDigFrontGrass() : art::StonesTruckDigFront(),
                       SortingLayer::Props, 3)};
    parent.Child("Stone").At(stopAt, kSiteTrackY).Tag("Stone").Box({0.3f, 2.0f}).Trigger();
    return h;
}

Ref<StonesTruck> SpawnFiller(const worksite::Driven& truck, const Hole& building,
                             const Hole& house) {
    auto filler = truck.root().Add<StonesTruck>();
    filler->Container = truck.Part("Container");
    filler->TruckStone = truck.Part("TruckStone");
    filler->StonesOnGround = building.heap;
    filler->StonesOnGroundHouse = house.heap;
    filler->Digback = building.back.Get<SpriteRenderer>();
    filler->DigFront = building.front.Get<SpriteRenderer>();
    // Both lists hold the Building plot first and the House plot second, and the single fields
    // start on the Building's sprites. Keep the two lists in the same order.
    filler->Digsback = {filler->Digback, house.back.Get<SpriteRenderer>()};
    filler->DigsFront = {filler->DigFront, house.front.Get<SpriteRenderer>()};
    filler->ScaleStone = true;
    return filler;
}

Ref<ParticleSystem> PourGrains(ObjectBuilder at, const std::string& name, Color colour) {
    auto ps = at.Child(name).Add<ParticleSystem>();
    ps->looping = true;
    // At 40 grains a second living 0.7 s each, about 28 are in the air at once.
    ps->rate = 40;
    ps->lifetime = 0.7f;
    ps->speed = 1.2f;
    ps->directionDegrees = -90;
    ps->spreadDegrees = 30;
    ps->gravity = 5;
    ps->size = 0.1f;
    ps->startColor = colour;
    ps->endColor = Color(colour.r, colour.g, colour.b, 0.3f);
    ps->sortingOrder = SortingLayer::Effects + 0;
    return ps;
}

}  // namespace loadersite
