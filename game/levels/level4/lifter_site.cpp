/*
 * Assembles the stones lifter, its touch controls, its stone pour and the garden dressing out of
 * the worksite and rig helpers, then hands the pieces back for the scene to wire further.
 * SpawnLifter has to come before SpawnLifterControls, because the buttons call straight into the
 * StonesLifter it creates. The lifter and the returned struct then refer to the same button and
 * pad objects.
 */
#include "game/levels/level4/lifter_site.h"

#include "art/art.h"
#include "art/levels/level1/level1_art.h"
#include "art/levels/level4/level4_art.h"
#include "art/rig.h"
#include "engine/collider2d.h"
#include "game/machines/rigged_machines.h"
#include "game/machines/setup_dig.h"

using namespace engine;

namespace level4site {

namespace {
// The arm pad stands above the reverse arrow, the machines' buttons above the forward one.
constexpr Vector2 kPadAt{170, 345};
constexpr float kPadButton = 75;  // the pad's buttons above and below its middle
}  // namespace

Lifter SpawnLifter(Scene& scene, const std::string& name, float x, float endPoint,
                   float offsetCamera) {
    // The lifter stays null at first: AddStonesLifter needs the spawned machine and its wheeler.
    Lifter l{worksite::SpawnDriven(scene, name, "StonesLifter", x, endPoint, offsetCamera),
             nullptr};
    ReadyToDig(l.driven.machine);
    l.lifter = AddStonesLifter(l.driven.machine, l.driven.wheeler);
    return l;
}

LifterControls SpawnLifterControls(ObjectBuilder canvas, Ref<StonesLifter> lifter,
                                   std::function<void()> raised) {
    // The two hints start as empty builders, since they can only be made once the pad exists to be
    // their parent.
    LifterControls c{
        worksite::TapButton(canvas, "ContainerButton", art::level1::BucketButton, {1, 0}, kButtonAt,
                            kButtonSize, [lifter] { lifter->AnimateContainer(); }),
        worksite::ArmPad(canvas, "Joypad", {0, 0}, kPadAt, true,
                         {"MoveUp", "ButtonUp", [lifter] { lifter->MoveUp(); }},
                         {"MoveDown", "ButtonDown", [lifter] { lifter->MoveDown(); }},
                         [lifter, raised] {
                             // The arm is stopped before the level hears of it. The pad takes one
                             // release action and passes no word of which button was let go; an
                             // empty callback is skipped.
                             lifter->Stop();
                             if (raised) raised();
                         }),
        ObjectBuilder(nullptr), ObjectBuilder(nullptr)};
    // The hands ride on the pad: they point at its buttons only while the pad is there.
    c.raiseHint =
        worksite::HintHand(c.joypad, "mudtapupIndicator", {0.5f, 0.5f}, {0, kPadButton}, false);
    c.lowerHint =
        worksite::HintHand(c.joypad, "mudtapdownIndicator", {0.5f, 0.5f}, {0, -kPadButton}, false);
    c.containerButton.Active(false);
    c.joypad.Active(false);
    lifter->ContainerButton = c.containerButton;
    lifter->StoneLiftJoyPad = c.joypad;
    return c;
}

Ref<ParticleSystem> PourOfStones(const MachineObjects& machine, ObjectBuilder container,
                                 const std::string& name) {
    // A missing rig and a rig without the anchor both end at 0, 0 on the container.
    const art::Anchor* pour = machine.rig ? machine.rig->FindAnchor("PourPoint") : nullptr;
    auto at = container.Child(name).At(pour ? pour->at.x : 0, pour ? pour->at.y : 0);
    auto particle = worksite::GrindingDust(at, "Dust");
    particle->directionDegrees = -95;
    particle->gravity = 6;
    // The emitter keeps a pointer, so the sprite must outlive it.
    particle->sprite = &art::Get("StonesLifterRock1");
    particle->size = 0.23f;
    return particle;
}

// No stage is checked and no sprite swapped here: BuildLevel4Scene calls this on both stages, and
// SetupDig only receives the targets and their replacements.
void DressForTheGarden(Scene& scene, Ref<SpriteRenderer> bg, std::vector<Ref<SpriteRenderer>> tufts,
                       std::vector<Ref<SpriteRenderer>> boards) {
    auto object = scene.Spawn("SetupDig");
    auto dress = object.Add<SetupDig>();
    dress->Bg = bg;
    dress->buildingsprite = &object.SpriteNamed(art::level4::House);
    dress->GrassSprites = std::move(tufts);
    dress->GrasssSprite = &object.SpriteNamed(art::level4::Flowers);
    dress->GrassSteps = std::move(boards);
    dress->GrasssStepSprite = &object.SpriteNamed(art::level4::SteppingStone);
}

}  // namespace level4site
