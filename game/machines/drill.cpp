/*
 * Turns contact between the bit and the rock into drilling progress. The first touch brings up the
 * controls, and each further physics step in contact advances the count while
 * DrillCrane::IsDrilling is set. The count drives the progress bar, the pieces of the hole and
 * finally the completion event.
 */
#include "game/machines/drill.h"

#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/levels/level1/level1_manager.h"
#include "game/machines/drill_crane.h"

using namespace engine;

namespace {

Level1Manager* Level() {
    return Level1Manager::Instance.get();
}

bool IsRock(Collider2D& other) {
    Ref<GameObject> what = other.gameObject();
    return what && what->CompareTag("Stone");
}

}  // namespace

void Drill::OnTriggerEnter2D(Collider2D& other) {
    if (!IsRock(other)) return;
    if (DrillButton) DrillButton->SetActive(true);
    Level1Manager* level = Level();
    if (level && level->Progressbar) level->Progressbar->gameObject()->SetActive(true);
    if (level && level->JoyPad) level->JoyPad->SetActive(false);
    if (AudioManager* a = AudioManager::instance.get()) {
        a->StopClip(a->LiftUpSound);
        a->PlaySingleSFX(a->ItemPick, 1);
    }
}

void Drill::OnTriggerStay2D(Collider2D& other) {
    if (!IsRock(other) || !DrillCrane::IsDrilling || done_) return;
    // Only the first drilled step starts the dust here; DrillCrane::Drill plays the same particles
    // on each press.
    if (!playSound) {
        playSound = true;
        if (Level1Manager* level = Level())
            if (level->StonesParticle) level->StonesParticle->Play();
    }
    // Tested before the increment, so the call that finds 500 still counts to 501 and the one
    // after it finishes the rock.
    if (count > kSteps) {
        // Set before the event goes out, so a further contact step cannot complete the rock twice.
        done_ = true;
        if (auto box = other.gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
        if (AudioManager* a = AudioManager::instance.get()) {
            a->StopClip(DrillSound);
            a->PlaySingleSFX(a->WashItemWorkingComplete, 1);
        }
        if (EventManager::Instance) EventManager::Instance->OnDrillCompleted.Invoke();
        return;
    }
    count += 1;
    ShowItemWorkingProgress(kSteps, count);
    // Exact matches are enough because the count rises by one per call and passes through every
    // value.
    switch (count) {
        case 100:
            ShowStage(Step1);
            break;
        case 200:
            ShowStage(Step2);
            break;
        case 300:
            ShowStage(Step3);
            break;
        case 400:
            ShowStage(Step4);
            break;
        case 500:
            ShowStage(Step5);
            break;
        default:
            break;
    }
}

void Drill::ShowStage(const std::vector<Ref<GameObject>>& stage) {
    for (const Ref<GameObject>& piece : stage)
        if (piece) piece->SetActive(true);
}

void Drill::ShowItemWorkingProgress(int total, int progress) {
    if (total <= 0) return;
    // Each step starts its own fill. From an empty bar, step 1 asks for 0.002 and moves it to
    // 0.01, so steps 2 to 5 find their targets already reached and end at once.
    StartCoroutine(Fill(static_cast<float>(progress) / static_cast<float>(total)));
}

Routine Drill::Fill(float target) {
    for (;;) {
        // Looked up again after every wait, because the level or its bar may be gone by the next
        // frame.
        Level1Manager* level = Level();
        if (!level || !level->Progressbar) co_return;
        Slider& bar = *level->Progressbar;
        if (bar.value() >= target) co_return;
        bar.SetValue(bar.value() + kFillPerFrame);
        co_await NextFrame();
    }
}
