/*
 * Shows the levels of the chosen stage and acts on a tap. While the page is enabled, the
 * carousel's OnChangeScreen drives ShowPage, which colours one level from the unlock record and
 * offers a video if it is locked. SelectLevel loads the next scene for an open level or asks for a
 * rewarded ad, whose callback updates the record, refreshes the page and saves. The static
 * LevelNumber carries the tapped level between these steps.
 */
#include "game/flow/level_selection.h"

#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/flow/scene_flow.h"
#include "game/flow/static_ref.h"

using namespace engine;

namespace {
// Gives null for an index outside the list, so callers can pass any page number; the pointer lasts
// until the list changes.
template <class T>
T* At(std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)]
                                                               : nullptr;
}

void HideAll(std::vector<Ref<GameObject>>& list) {
    for (auto& object : list) flow::SetShown(object, false);
}
}  // namespace

LevelFlags* LevelSelection::Unlocked() {
    LevelStatus* status = LevelsStatus;
    if (!status && PersistableSO::Instance) status = &PersistableSO::Instance->levelStatus;
    return status ? &status->Levels(MainMenu::SelectedLevel) : nullptr;
}

void LevelSelection::Paint(int level, Color color) {
    if (auto* image = At(Levels, level); image && *image) (*image)->color = color;
}

void LevelSelection::OnEnable() {
    const auto& sprites = MainMenu::SelectedLevel == 1 ? HouseLevelsSprites : buildingLevelsSprites;
    // Stops at the shorter list, so surplus pictures keep the sprite they had.
    for (size_t i = 0; i < Levels.size() && i < sprites.size(); ++i)
        if (Levels[i]) Levels[i]->sprite = sprites[i];
    StaticRef::HideNativeAd();
    // The first display in a run hides the ad caller and sets the flag; later ones show it.
    if (isShowAd) {
        flow::SetShown(AdCAller, true);
    } else {
        flow::SetShown(AdCAller, false);
        isShowAd = true;
    }
    flow::ShowPersistentLoading();
    if (EventManager::Instance)
        EventManager::Instance->OnChangeScreen.AddListener(this, &LevelSelection::ShowPage);
}

void LevelSelection::OnDisable() {
    if (EventManager::Instance) EventManager::Instance->OnChangeScreen.RemoveAllListeners();
}

void LevelSelection::Start() {
    Instance = Ref<LevelSelection>(this);
    SetDefaultLevels();
    EventManager* hub = EventManager::Instance.get();
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, [this] {
        if (!gameObject()->activeInHierarchy()) return;
        if (AdsManager* ads = flow::Ads()) {
            ads->RepositionBanner(AdScreenPosition::Bottom, BannerWidth::Half);
            ads->HideMREC();
        }
    });
    hub->OnNativeAdShow.AddListener(StaticRef::HideNativeAd);
    hub->OnRewardedVideoCompleted.AddListener(this, [] {});
}

// Opens level 0 of both stages in the record, whatever was loaded, but does not save. ShowPage
// ends with this call too, so the first picture does not stay grey.
void LevelSelection::SetDefaultLevels() {
    Paint(0, kOpen);
    if (!PersistableSO::Instance) return;
    LevelStatus& record = PersistableSO::Instance->levelStatus;
    record.BuildingLevels.Set(0, true);
    record.HouseLevels.Set(0, true);
}

// Only the level of the page now showing gets its colour and, when locked, its offer.
void LevelSelection::ShowPage(int level) {
    // Clearing everything first leaves at most one offer visible and makes repeated calls for the
    // same page harmless.
    HideAll(Locks);
    HideAll(WatchVideo);
    LevelFlags* unlocked = Unlocked();
    if (unlocked && level >= 0 && level < unlocked->size()) {
        if (unlocked->Get(level)) {
            Paint(level, kOpen);
        } else {
            Paint(level, kLocked);
            if (auto* offer = At(WatchVideo, level)) flow::SetShown(*offer, true);
        }
    }
    SetDefaultLevels();
}

void LevelSelection::SelectLevel(int id) {
    // Stored for locked levels too, since the reward callback and UpdateStatus find the level
    // through it.
    LevelNumber = id;
    flow::Sound(&AudioManager::ButtonClick);
    LevelFlags* unlocked = Unlocked();
    if (unlocked && unlocked->Get(id)) {
        Singleton::SelectedLevel = id;
        Singleton::ShowSelectionMenu = true;
        flow::SetShown(Indicator, false);
        flow::Progress(scenes::StageName(MainMenu::SelectedLevel),
                       "Level" + std::to_string(id + 1));
        SceneManager::LoadScene(scenes::AssemblingScene);
        return;
    }
    AdsManager* ads = flow::Ads();
    if (!ads) return;
    // The callback may run after the page is gone, so it tests this reference before touching the
    // page. The unlock goes straight to the save component and needs no page.
    Ref<LevelSelection> self(this);
    ads->ShowRewarded(
        [self] {
            // Earned: the level opens for good, also when the page has gone meanwhile.
            if (PersistableSO::Instance) {
                PersistableSO::Instance->levelStatus.Levels(MainMenu::SelectedLevel)
                    .Set(LevelNumber, true);
            }
            if (self) self->UpdateStatus();
            // Written last, once the flag is set, so the unlock is part of what is saved.
            if (PersistableSO::Instance) PersistableSO::Instance->WriteData();
        },
        scenes::ActiveSceneName());
}

void LevelSelection::UpdateStatus() {
    if (auto* offer = At(WatchVideo, LevelNumber)) flow::SetShown(*offer, false);
    if (auto* lock = At(Locks, LevelNumber)) flow::SetShown(*lock, false);
    Paint(LevelNumber, kOpen);
    flow::Sound(&AudioManager::UnlockItem);
}
