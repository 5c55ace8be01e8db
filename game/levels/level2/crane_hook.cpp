#include "game/levels/level2/crane_hook.h"

#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/flow/main_menu_buttons.h"
#include "game/levels/level2/level2_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

namespace {

Level2Manager* Level() {
    return Level2Manager::Instance.get();
}

// The in-level bar offers Skip from now on.
void ShowOverlaySkip() {
    if (MainMenuButtons* bar = MainMenuButtons::instance.get()) Show(bar->SkipButton, true);
}

}  // namespace

void CraneHook::OnTriggerEnter2D(Collider2D& other) {
    Level2Manager* level = Level();
    Ref<GameObject> what = other.gameObject();
    if (!level || !what) return;
    if (what->CompareTag("tree") && !level->isHookOpen) {
        machine::Sound(&AudioManager::ItemPick);
        Show(level->HookButton, true);
        Show(level->Left, false);
        Show(level->Right, false);
        site::StopVehicle();
        level->StopUPDown();
        level->StopleftRight();
        level->collision = what;
    }
    // The drop swings the claw out of the truck's area and back in; that second contact,
    // while the first drop is still under way, must not drop the same tree again.
    if (what->name() == "crane10" && level->isHookOpen && !unloading())
        unloading_ = StartCoroutine(Unload());
}

// The claw taken off a tree it has not gripped (the arm moved away) gives the drive arrows
// back: without them the crane could neither take the tree nor drive to another.
void CraneHook::OnTriggerExit2D(Collider2D& other) {
    Level2Manager* level = Level();
    Ref<GameObject> what = other.gameObject();
    if (!level || !what || !what->CompareTag("tree")) return;
    Show(level->HookButton, false);
    if (!level->isHookOpen) {
        Show(level->Left, true);
        Show(level->Right, true);
    }
}

Routine CraneHook::Unload() {
    Level2Manager* level = Level();
    level->SetCrane();
    site::StopVehicle();
    Show(level->Indicator, false);

    co_await Wait(kUnloadSeconds);

    level = Level();
    if (!level) co_return;
    Show(level->Left, true);
    Show(level->Right, true);
    if (level->Hook1) level->Hook1->SetLocalEulerAngles({0, 0, -40});
    if (level->Hook2) level->Hook2->SetLocalEulerAngles({0, 0, 40});
    Show(level->tapIndicator, false);
    Show(level->tapdownIndicator, true);
    level->CloseHook();
    level->PlayLeft();
    machine::Sound(DropTreeSound);
    Dropped();
    Debug::Log("Drop Tree!", "CraneHook");
}

void CraneHook::Dropped() {
    Level2Manager* level = Level();
    Show(level->Tree, false);
    if (count >= 0 && count < static_cast<int>(CraneTrees.size()))
        Show(CraneTrees[static_cast<size_t>(count)], true);
    else
        Debug::LogError("no place on the truck for tree " + std::to_string(count + 1), "CraneHook");
    count += 1;
    // Two trees already make the level count as finished (Skip is offered from now on).
    if (count >= 2) {
        SaveLevelCompleted();
        ShowOverlaySkip();
    }
    if (count != kTrees) return;
    Debug::Log("Level Completed!", "CraneHook");
    // The claw's work is over: no hint is left pointing at the arm while the truck drives.
    Show(level->tapdownIndicator, false);
    level->PlayRight();
    if (level->particle) level->particle->Play();
    Show(level->HookButton, false);
    level->StopUPDown();
    level->StopleftRight();
    if (VehicleController* c = machine::Driver()) {
        c->Stop();
        c->TakeVehicleOut = true;
        c->Vehicle = level->TruckLoader;
    }
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    machine::Interstitial();
}
