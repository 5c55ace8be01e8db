/*
 * Runs a tipping body as a chain of tween callbacks and coroutines. DropStones() raises the body,
 * Tipped() starts the pour, ShowStones() reveals the stone groups and HandOver() gives the driving
 * to the crusher manager's next vehicle. Each step starts the next one, so Stop() breaks the chain
 * through the handles kept in rot, scaletruckstones and routine. The final return and HandOver()
 * keep no handle there, so they run on after a late Stop().
 */
#include "game/machines/stones_loader.h"

#include "engine/log.h"
#include "game/core/audio_manager.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

namespace {

void ShowAll(const std::vector<Ref<Transform>>& group) {
    for (const Ref<Transform>& stone : group) Show(stone, true);
}

}  // namespace

void StonesLoader::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Stone") || isTrigger) return;
    isTrigger = true;
    Show(DropStonesButton, true);
    if (VehicleController* driver = machine::Driver()) driver->Stop();
    if (machine::SceneIs("Level4.1") && StoneCrusherLevelManager::Instance) {
        Show(StoneCrusherLevelManager::Instance->Right, false);
        Show(StoneCrusherLevelManager::Instance->Left, false);
    }
    machine::Sound(&AudioManager::ItemPick);
}

void StonesLoader::OnTriggerExit2D(Collider2D& other) {
    if (other.CompareTag("Stone")) isTrigger = false;
}

void StonesLoader::DropStones() {
    machine::Sound(&AudioManager::LiftUpSound);
    // Tipped() and ShowStones() are reached only through this tween, which is why ShowStones() can
    // use Container without a check of its own.
    if (!Container) {
        Debug::LogError("no tipping body (Container): the stones cannot be dropped",
                        "StonesLoader");
        return;
    }
    rot = DOLocalRotate(Container, {0, 0, kTipAngle}, kTipSeconds)
              .SetEase(Ease::Linear)
              .OnComplete([this] { Tipped(); });
}

void StonesLoader::Tipped() {
    machine::StopSound(&AudioManager::LiftUpSound);
    if (StoneParticle) StoneParticle->Play();
    routine = StartCoroutine(ShowStones());
    // Emptying takes 3 s, the sum of the waits in ShowStones() (0.3 + 0.7 + 1 + 1), so the load is
    // gone just as stones3 appears.
    if (StonesInTruck)
        scaletruckstones = DOScaleY(StonesInTruck, 0, kEmptySeconds).SetEase(Ease::Linear);
}

Routine StonesLoader::ShowStones() {
    co_await Wait(0.3f);
    machine::Loop(&AudioManager::stoneSound);
    co_await Wait(0.7f);
    ShowAll(stones1);
    co_await Wait(1);
    ShowAll(stones2);
    co_await Wait(1);
    ShowAll(stones3);
    if (StoneParticle) StoneParticle->Stop();
    // Stop() ends this routine too, once it next waits: the rest of this step still runs.
    Stop();
    Show(DropStonesButton, false);
    machine::Sound(&AudioManager::LiftUpSound);
    DOLocalRotate(Container, {0, 0, 0}, kReturnSeconds).SetEase(Ease::Linear).OnComplete([this] {
        machine::StopSound(&AudioManager::LiftUpSound);
        StartCoroutine(HandOver());
    });
}

// Also called from inside ShowStones(), and possibly before Tipped() has started a routine, hence
// the IsRunning() test. Groups already shown stay visible.
void StonesLoader::Stop() {
    rot.Kill();
    scaletruckstones.Kill();
    if (routine.IsRunning()) StopCoroutine(routine);
    if (Container) DOLocalRotate(Container, {0, 0, 0}, kReleaseSeconds).SetEase(Ease::Linear);
    if (StoneParticle) StoneParticle->Stop();
    machine::StopSound(&AudioManager::stoneSound);
}

Routine StonesLoader::HandOver() {
    if (!StoneCrusherLevelManager::Instance) {
        Debug::LogError("no crusher manager: nobody takes over from the loader", "StonesLoader");
        co_return;
    }
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    if (auto particle = StoneCrusherLevelManager::Instance->Particle) particle->Play();
    co_await Wait(1);

    // The manager is fetched again after each wait, since it may have gone in the meantime.
    if (StoneCrusherLevelManager* crusher = StoneCrusherLevelManager::Instance.get()) {
        Show(crusher->Crane4, true);
        machine::Idle(crusher->Crane4);
        Show(crusher->Right, true);
        Show(crusher->Left, true);
        if (VehicleController* driver = machine::Driver()) {
            driver->Vehicle = crusher->Crane2;
            driver->isLevelComplete = false;
        }
        Show(crusher->Crane2, true);
        machine::Idle(crusher->Crane2);
    }
    machine::Interstitial();
    co_await Wait(0.5f);

    if (StoneCrusherLevelManager* crusher = StoneCrusherLevelManager::Instance.get())
        Show(crusher->Crane10, false);
}
