/*
 * Runs the assembling scene after it is built: Start subscribes to the event hub and then shows
 * one level's vehicle and its row of parts. From there the hub drives it, with loading complete
 * enabling dragging, a snapped part playing sparkles and the finished vehicle playing the
 * celebration. Home and Skip leave the scene directly.
 */
#include "game/prep/assembling_scene_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/scene_flow.h"
#include "game/prep/prep_calls.h"

using namespace engine;

void AssemblingSceneManager::Awake() {
    Instance = Ref<AssemblingSceneManager>(this);
}

void AssemblingSceneManager::Start() {
    const LevelStatus* record = prep::Record("AssemblingSceneManager");
    // Without a record, or before AssemblingStatus is set, there is no skipping.
    if (SkipButton) SkipButton->SetActive(record && record->AssemblingStatus);
    if (EventManager* hub = EventManager::Instance.get()) {
        hub->OnitemAssemble.AddListener(this, &AssemblingSceneManager::OnitemAssemble);
        hub->OnTruckAssemblyCompleted.AddListener(
            this, &AssemblingSceneManager::OnTruckAssemblyCompleted);
        hub->OnLoadingComplete.AddListener(this, [this] {
            if (DragController) DragController->SetActive(true);
        });
    }
    ShowLevel();
}

// All levels are built active, so everything is hidden before one is chosen.
void AssemblingSceneManager::ShowLevel() {
    for (const auto& parts : AssemblingScenesItems)
        if (parts) parts->SetActive(false);
    for (const auto& crane : Cranes)
        if (crane) crane->SetActive(false);
    // The shorter list sets the limit, so the index is valid in both: eight vehicles and six rows
    // give six levels.
    const int count = static_cast<int>(std::min(Cranes.size(), AssemblingScenesItems.size()));
    if (count == 0) return;
    const int level = prep::LevelIndex(count, "AssemblingSceneManager");
    SelectedCrane = Cranes[level];
    if (SelectedCrane) SelectedCrane->SetActive(true);
    Ref<GameObject> parts = AssemblingScenesItems[level];
    if (!parts) return;
    parts->SetActive(true);
    // The strip must scroll the visible row; it was built with the first one.
    if (Scroll) Scroll->content = RectTransform::Of(*parts);
}

void AssemblingSceneManager::OnitemAssemble(Vector3 position) {
    if (!Particle) return;
    Particle->SetPosition(position);
    if (auto effect = Particle->GetComponent<ParticleSystem>()) effect->Play();
}

void AssemblingSceneManager::OnTruckAssemblyCompleted() {
    flow::Sound(completedSound, 0.5f);
    if (LevelCompleteParticle) LevelCompleteParticle->Play();
    // Hides the tray and the rows too, as they are its children.
    if (Scroll) Scroll->gameObject()->SetActive(false);
}

void AssemblingSceneManager::Home() {
    prep::Report("-Assembling", "home");
    flow::Sound(&AudioManager::PlayClickSound);
    SceneManager::LoadScene(scenes::MainMenu);
}

void AssemblingSceneManager::SkipLevel() {
    flow::Sound(&AudioManager::PlayClickSound);
    SceneManager::LoadScene(scenes::Fueling);
    prep::Report("-Assembling", "skip");
}
