#include "game/levels/level2/crane_hook.h"

#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/audio_manager.h"
#include "game/flow/main_menu_buttons.h"
#include "game/levels/level2/level2_manager.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

namespace {

Level2Manager* Level() {
    return Level2Manager::Instance.get();
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(const Ref<Transform>& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

void StopDriving() {
    if (VehicleController::Instance) VehicleController::Instance->Stop();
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
        if (AudioManager* a = AudioManager::instance.get()) a->PlaySingleSFX(a->ItemPick, 1);
        Show(level->HookButton, true);
        Show(level->Left, false);
        Show(level->Right, false);
        StopDriving();
        level->StopUPDown();
        level->StopleftRight();
        level->collision = what;
    }
    // The drop swings the claw out of the truck's area and back in; that second contact,
    // while the first drop is still under way, must not drop the same tree again.
    if (what->name() == "crane10" && level->isHookOpen && !unloading())
        unloading_ = StartCoroutine(Unload());
}

void CraneHook::OnTriggerExit2D(Collider2D& other) {
    Level2Manager* level = Level();
    Ref<GameObject> what = other.gameObject();
    if (level && what && what->CompareTag("tree")) Show(level->HookButton, false);
}

Routine CraneHook::Unload() {
    Level2Manager* level = Level();
    level->SetCrane();
    StopDriving();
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
    if (AudioManager* a = AudioManager::instance.get()) a->PlaySingleSFX(DropTreeSound, 1);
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
    if (VehicleController* c = VehicleController::Instance.get()) {
        c->Stop();
        c->TakeVehicleOut = true;
        c->Vehicle = level->TruckLoader;
    }
    if (AudioManager* a = AudioManager::instance.get())
        a->PlaySingleSFX(a->WashItemWorkingComplete, 1);
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowInterstitial(SceneManager::GetActiveScene().name);
}
