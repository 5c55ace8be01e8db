#pragma once
// The level page: one picture per level of the chosen stage. An open level's picture is
// white; a locked one is grey and, while its page shows, offers a rewarded video that opens
// it for good. Tapping an open level starts its chain with "AssemblingScene".

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "game/core/level_status.h"

class LevelSelection : public engine::Component {
  public:
    static inline engine::Ref<LevelSelection> Instance;
    // Index of the level last tapped on the level page, locked or not. A static of the
    // class rather than a field of the panel: the preparation and washing scenes read it
    // long after the menu scene (and its panel) is gone.
    static inline int LevelNumber = 0;
    // Set after the first display of the page for a stage: later displays ask for an ad.
    static inline bool isShowAd = false;

    static constexpr engine::Color kOpen{1, 1, 1, 1};
    static constexpr engine::Color kLocked{0.5f, 0.5f, 0.5f, 1};

    std::vector<engine::Ref<engine::Image>> Levels;
    std::vector<engine::Ref<engine::GameObject>> Locks;
    std::vector<engine::Ref<engine::GameObject>> WatchVideo;
    engine::Ref<engine::GameObject> Indicator;
    engine::Ref<engine::GameObject> AdCAller;
    std::vector<const engine::Sprite*> HouseLevelsSprites;
    std::vector<const engine::Sprite*> buildingLevelsSprites;
    // The one progress record (PersistableSO's); when the scene sets none, the live save
    // component's record is used.
    LevelStatus* LevelsStatus = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SelectLevel(int id);
    void UpdateStatus();
    void SetDefaultLevels();

    static void ResetRunState() {
        Instance = nullptr;
        LevelNumber = 0;
        isShowAd = false;
    }

  private:
    void ShowPage(int level);
    LevelFlags* Unlocked();
    void Paint(int level, engine::Color color);
};
