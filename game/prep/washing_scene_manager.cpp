/*
 * Drives the washing from tool to tool through events: Start readies the vehicle, copies the icon
 * list into sequence and takes the first tool, and the hub's start, stop and completed events then
 * move things on. A completed event starts CompleteStep, which clears the bar, readies the hint
 * for the icon at the front of sequence and lets NextTool remove it; an empty sequence leads to
 * Finish instead. Finish and SkipWashing share finished_, so only the first of them records the
 * result. Vehicle parts are reached through Group, which gives null when there is no vehicle or no
 * VehicleWashing on it.
 */
#include "game/prep/washing_scene_manager.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "game/ads/ads_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/level_selection.h"
#include "game/flow/main_menu.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/scene_flow.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/prep/prep_calls.h"

using namespace engine;

namespace {

constexpr const char* kSuffix = "-Washing";
constexpr float kIconGrow = 0.266f;
constexpr float kLeafPulse = 0.2f, kPaintPulse = 0.1f, kPulseTime = 0.5f;
constexpr float kHintTime = 1;
constexpr float kFillStep = 0.01f;
constexpr float kStepPause = 1;
constexpr float kFinishPause = 2;

int Children(const Ref<GameObject>& group) {
    return group ? group->transform()->childCount() : 0;
}

template <class F>
void ForEachSpot(const Ref<GameObject>& group, F&& f) {
    if (!group) return;
    for (Transform* spot : group->transform()->children()) f(*spot);
}

// Endless tween that adds to x and y and goes back: a leaf spot at scale 1 swells to 1.2 in half a
// second and shrinks in the next half. The amount is added, not multiplied, so small spots pulse
// relatively more.
void Pulse(const Ref<GameObject>& group, float by) {
    ForEachSpot(group, [by](Transform& spot) {
        Vector3 s = spot.localScale();
        DOScale(Ref<Transform>(&spot), Vector3(s.x + by, s.y + by, s.z), kPulseTime)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    });
}

// Adds a fixed amount, so an icon at 0.5 becomes 0.766. Growth does not pile up because
// CompleteStep puts the icons back to the Scale stored in their WashingSceneItems.
void Grow(const Ref<GameObject>& icon) {
    if (!icon) return;
    Vector3 s = icon->transform()->localScale();
    icon->transform()->SetLocalScale({s.x + kIconGrow, s.y + kIconGrow, s.z});
}

// An icon that is null or has no WashingSceneItems counts as Blur.
WashingItems ItemOf(const Ref<GameObject>& icon) {
    auto item = icon ? icon->GetComponent<WashingSceneItems>() : nullptr;
    return item ? item->Item : WashingItems::Blur;
}

void SetAnimation(const Ref<GameObject>& tool, bool on) {
    if (auto animator = tool ? tool->GetComponent<Animator>() : nullptr)
        animator->SetBool("on", on);
}

}  // namespace

void WashingSceneManager::Awake() {
    Instance = Ref<WashingSceneManager>(this);
}

void WashingSceneManager::Start() {
    // Read before it is cleared: the flag holds for one washing only, and it picks which of the
    // two ad callers is shown.
    const bool skipped = MainMenuButtons::ShowCustomeAd;
    MainMenuButtons::ShowCustomeAd = false;
    if (Adcaller.size() > 1) flow::SetShown(Adcaller[skipped ? 1 : 0], true);
    // Must be taken before ShowDragIndicator starts moving the hand, since every later hint starts
    // again from this place.
    if (Indicator) indicatorPos = Indicator->transform()->position();
    StoneCrusherLevelManager::isLevelSubCompleted = false;
    const LevelStatus* record = prep::Record("WashingSceneManager");
    const bool washedBefore = record && record->WashingStatus;
    flow::SetShown(SkipButton, washedBefore);
    flow::SetShown(Skip, washedBefore);
    if (MainMenuButtons* overlay = MainMenuButtons::instance.get())
        overlay->SetSkipHandler(this, [this] { SkipWashing(); });
    EventManager* hub = EventManager::Instance.get();
    if (hub) hub->OnLoadingComplete.AddListener(this, &WashingSceneManager::OnLoadingComplete);
    SetUpVehicle();
    if (Progresbar) Progresbar->SetValue(0);
    flow::SetShown(barIcon ? barIcon->gameObject() : nullptr, false);
    flow::SetShown(Progresbar ? Progresbar->gameObject() : nullptr, false);
    // A copy, because NextTool erases from it while CompleteStep still needs the full
    // ScrollViewItems to reset the icon sizes.
    sequence = ScrollViewItems;
    NextTool();
    if (hub) {
        hub->OnItemWorkingCompleted.AddListener(this, &WashingSceneManager::OnItemWorkingCompleted);
        hub->OnItemWorkingStart.AddListener(this, &WashingSceneManager::OnItemWorkingStart);
        hub->OnItemWorkingStop.AddListener(this,
                                           [this](MyTool tool) { PlayItemAnimation(tool, false); });
    }
    ShowDragIndicator();
}

void WashingSceneManager::OnLoadingComplete() {
    prep::Music(Music1, 0.3f);
    // Every tool but the one now in use: the strip's first tool stays, whichever it is.
    for (const auto& tool : {PaintGun, Buff, Blur, Sponge, Cream, Brush, WaterGun})
        if (tool && tool != _selectedTool) tool->SetActive(false);
}

// The pointer to member lets one lookup serve Leaf, Paint, Dust, Soap and wax alike. Callers must
// expect null.
Ref<GameObject> WashingSceneManager::Group(Ref<GameObject> VehicleWashing::*group) const {
    auto washing = selectedVehicle ? selectedVehicle->GetComponent<VehicleWashing>() : nullptr;
    return washing ? (*washing).*group : nullptr;
}

void WashingSceneManager::SetUpVehicle() {
    for (const auto& crane : Cranes) flow::SetShown(crane, false);
    // Leaves before LevelIndex is asked to choose among zero vehicles.
    if (Cranes.empty()) return;
    Ref<GameObject> vehicle =
        Cranes[prep::LevelIndex(static_cast<int>(Cranes.size()), "WashingSceneManager")];
    if (!vehicle) return;
    selectedVehicle = vehicle->transform();
    vehicle->SetActive(true);
    // Counts direct children only, and a missing group counts as 0.
    PaintCount = Children(Group(&VehicleWashing::Paint));
    DustCount = Children(Group(&VehicleWashing::Dust));
    SoapCount = Children(Group(&VehicleWashing::Soap));
    WaxCount = Children(Group(&VehicleWashing::wax));
    LeafCount = Children(Group(&VehicleWashing::Leaf));
    flow::SetShown(Group(&VehicleWashing::Soap), true);
    // Wax spots start fully transparent, so showing their group at the Cream step does not by
    // itself make wax visible.
    ForEachSpot(Group(&VehicleWashing::wax), [](Transform& spot) {
        if (auto item = spot.GetComponent<Item>()) item->Alpha = 0;
    });
    for (auto group : {&VehicleWashing::Leaf, &VehicleWashing::Dust, &VehicleWashing::Paint})
        flow::SetShown(Group(group), true);
    Pulse(Group(&VehicleWashing::Leaf), kLeafPulse);
}

// The first icon still to come becomes the current tool.
void WashingSceneManager::NextTool() {
    if (sequence.empty()) return;
    Ref<GameObject> icon = sequence.front();
    Grow(icon);
    SetSelectedItem(ItemOf(icon));
    sequence.erase(sequence.begin());
}

Ref<GameObject> WashingSceneManager::ToolFor(WashingItems item) const {
    switch (item) {
        case WashingItems::PaintGun:
            return PaintGun;
        case WashingItems::Buff:
            return Buff;
        case WashingItems::Blur:
            return Blur;
        case WashingItems::Sponge:
            return Sponge;
        case WashingItems::Cream:
            return Cream;
        case WashingItems::Brush:
            return Brush;
        case WashingItems::WaterGun:
            return WaterGun;
    }
    return nullptr;
}

Ref<GameObject> WashingSceneManager::SetSelectedItem(WashingItems item) {
    // Hide first, then show: if the next icon names the same tool again, it still ends up visible.
    flow::SetShown(_selectedTool, false);
    Ref<GameObject> tool = ToolFor(item);
    if (item == WashingItems::Brush)
        if (AdsManager* ads = flow::Ads()) ads->ShowInterstitial(scenes::ActiveSceneName());
    flow::SetShown(tool, true);
    _selectedTool = tool;
    return tool;
}

void WashingSceneManager::ShowDragIndicator() {
    // The old tween has to end before the hand is put back, or it would go on moving the hand
    // alongside the new one. The restart loop then repeats the same one-second path from
    // indicatorPos to the world origin.
    indicate.Kill();
    if (!Indicator) return;
    Indicator->transform()->SetPosition(indicatorPos);
    Indicator->SetActive(true);
    indicate = DOMove(Indicator->transform(), Vector3::zero(), kHintTime)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Restart);
}

void WashingSceneManager::HideIndicator() {
    flow::SetShown(BrushIndicator, false);
    flow::SetShown(WaterIndicator, false);
    flow::SetShown(Indicator, false);
    indicate.Kill();
}

// The bar's picture comes from _selectedTool, while sound and animation follow the event's tool,
// so the two must belong to the same step.
void WashingSceneManager::OnItemWorkingStart(MyTool tool) {
    auto renderer = _selectedTool ? _selectedTool->GetComponent<SpriteRenderer>() : nullptr;
    if (barIcon) {
        if (renderer) barIcon->sprite = renderer->sprite;
        barIcon->gameObject()->SetActive(true);
    }
    flow::SetShown(Progresbar ? Progresbar->gameObject() : nullptr, true);
    PlayItemAnimation(tool, true);
    HideIndicator();
}

// Serves both the start and the stop event: play chooses between looping and stopping the clip,
// and sets the animator's "on" to match.
void WashingSceneManager::PlayItemAnimation(MyTool tool, bool play) {
    auto sound = [play](const AudioClip* clip, float volume) {
        if (play)
            prep::Loop(clip, volume);
        else
            prep::Stop(clip);
    };
    switch (tool) {
        case MyTool::Soap:
            sound(soap, 1);
            break;
        case MyTool::Leaf:
            sound(BlurSound, 1);
            SetAnimation(Blur, play);
            break;
        case MyTool::Paint:
            // The spray is found as the paint gun's first child, so the order of its children
            // matters.
            if (PaintGun && PaintGun->transform()->childCount() > 0)
                PaintGun->transform()->GetChild(0)->gameObject()->SetActive(play);
            sound(paintSound, 1);
            SetAnimation(PaintGun, play);
            break;
        case MyTool::Wax:
            sound(wax, 0.4f);
            break;
        case MyTool::Buff:
            sound(buff, 1);
            SetAnimation(Buff, play);
            break;
        case MyTool::Dust:
        case MyTool::Brush:
            break;
    }
}

// The cast to float comes before the division, otherwise 3 of 12 would give 0 instead of 0.25. A
// total of zero or less is ignored, which also avoids dividing by zero.
void WashingSceneManager::ShowItemWorkingProgress(int total, int progress) {
    if (total <= 0) return;
    fills_.push_back(
        StartCoroutine(Fill(static_cast<float>(progress) / static_cast<float>(total))));
}

// Rises one step per frame, not per second: from 0 to 0.25 takes about 25 frames. Fills from quick
// successive calls run side by side, each adding its own step, and the one with the highest target
// goes on longest.
Routine WashingSceneManager::Fill(float target) {
    while (Progresbar && Progresbar->value() < target) {
        Progresbar->SetValue(Progresbar->value() + kFillStep);
        co_await NextFrame();
    }
}

void WashingSceneManager::StopFilling() {
    for (const Coroutine& fill : fills_) StopCoroutine(fill);
    fills_.clear();
}

void WashingSceneManager::OnItemWorkingCompleted() {
    if (auto effect = itemWorkingCompletePArticle) effect->Play();
    flow::Sound(&AudioManager::WashItemWorkingComplete);
    StartCoroutine(CompleteStep());
}

Routine WashingSceneManager::CompleteStep() {
    co_await Wait(kStepPause);
    // A fill still rising would carry the emptied bar up again under the next tool.
    StopFilling();
    if (Progresbar) {
        Progresbar->SetValue(0);
        Progresbar->gameObject()->SetActive(false);
    }
    for (const auto& icon : ScrollViewItems)
        if (auto item = icon ? icon->GetComponent<WashingSceneItems>() : nullptr)
            icon->transform()->SetLocalScale(item->Scale);
    // Empty here means the tool just completed was the last one. The check must also come before
    // front(), which is not allowed on an empty vector.
    if (sequence.empty()) {
        StartCoroutine(Finish());
        co_return;
    }
    // Has to run before NextTool, which erases the front icon; afterwards front() would name the
    // tool after the next, or nothing at all.
    PrepareFor(ItemOf(sequence.front()));
    NextTool();
}

// Hints for the coming tool only. The first tool never passes through here; Start shows its hand
// directly.
void WashingSceneManager::PrepareFor(WashingItems item) {
    switch (item) {
        case WashingItems::PaintGun:
            ShowDragIndicator();
            // Paint begins to pulse only at its own turn, unlike the leaves, which pulse from
            // SetUpVehicle on.
            Pulse(Group(&VehicleWashing::Paint), kPaintPulse);
            break;
        case WashingItems::Buff:
            ShowDragIndicator();
            break;
        case WashingItems::Sponge:
            ShowDragIndicator();
            flow::SetShown(Group(&VehicleWashing::Soap), true);
            break;
        case WashingItems::Cream:
            ShowDragIndicator();
            flow::SetShown(Group(&VehicleWashing::wax), true);
            break;
        case WashingItems::Brush:
            flow::SetShown(BrushIndicator, true);
            break;
        case WashingItems::WaterGun:
            flow::SetShown(WaterIndicator, true);
            break;
        case WashingItems::Blur:
            break;
    }
}

// Shared by Finish and SkipWashing. WashingStatus is what makes Start offer the skip buttons at a
// later washing. Without a record, the report and the save still go ahead.
void WashingSceneManager::RecordWashed(const char* status) {
    if (LevelStatus* record = prep::Record("WashingSceneManager")) {
        record->WashingStatus = true;
        // After the stage's last level there is nothing to open.
        record->Levels(MainMenu::SelectedLevel).Set(LevelSelection::LevelNumber + 1, true);
    }
    prep::Report(kSuffix, status);
    // Comes last so that the changes to the record above are made before saving.
    prep::Save();
}

Routine WashingSceneManager::Finish() {
    if (finished_) co_return;
    // Set before the wait, so a skip during the final pause neither records nor loads the menu a
    // second time.
    finished_ = true;
    Debug::Log("Level Completed!", "WashingSceneManager");
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    flow::Sound(&AudioManager::completedSound, 0.5f);
    // Recorded before the pause, so leaving through Home or Back during those two seconds does not
    // lose the result.
    RecordWashed("Completed");
    co_await Wait(kFinishPause);
    SceneManager::LoadScene(scenes::MainMenu);
}

// Skip leaves as the last tool does, at once; the skip's ad flag is not left for the next
// washing.
void WashingSceneManager::SkipWashing() {
    MainMenuButtons::ShowCustomeAd = false;
    if (finished_) return;
    finished_ = true;
    RecordWashed("skip");
    SceneManager::LoadScene(scenes::MainMenu);
}

// Neither Home nor Back calls RecordWashed, so leaving midway does not mark the level as washed.
void WashingSceneManager::Home() {
    flow::Sound(&AudioManager::PlayClickSound);
    if (AdsManager* ads = flow::Ads()) ads->ShowInterstitial(scenes::ActiveSceneName());
    prep::Report(kSuffix, "home");
    SceneManager::LoadScene(scenes::MainMenu);
}

void WashingSceneManager::Back() {
    flow::Sound(&AudioManager::PlayClickSound);
    prep::Report(kSuffix, "back");
    const std::string scene = scenes::CurrentWorkScene();
    // With no work scene to return to, the player stays in the washing.
    if (!scene.empty()) SceneManager::LoadScene(scene);
}
