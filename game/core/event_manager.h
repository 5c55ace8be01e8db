#pragma once
// The game's event hub: scenes never call each other, they raise and subscribe here.

#include <cstddef>
#include <cstdint>

#include "engine/math.h"
#include "engine/object.h"
#include "game/core/game_event.h"
#include "game/core/my_tool.h"

class EventManager : public engine::Component {
  public:
    using floatEvent = GameEvent<float>;
    using RewardEvent = GameEvent<int32_t>;
    using ItemAssemble = GameEvent<engine::Vector3>;
    using ItemWorking = GameEvent<MyTool>;
    using WaterSceneSwitch = GameEvent<bool>;
    using VoidEvent = GameEvent<>;

    static inline engine::Ref<EventManager> Instance;

    // In declaration order.
    VoidEvent OnBannerLoaded;
    VoidEvent OnCraneHitDropTarget;
    floatEvent OnCraneHitTarget;
    VoidEvent OnHideVehicleControls;
    VoidEvent OnMoveForward;
    VoidEvent OnMoveReverse;
    VoidEvent OnStoneLifterCompleted;
    RewardEvent OnChangeScreen;
    RewardEvent OnItemAssemble;
    VoidEvent OnTruckAssemblyCompleted;
    VoidEvent OnItemWorkingCompleted;
    VoidEvent OnSegmnentCompleted;
    VoidEvent OnLevelCompleted;
    VoidEvent OnLoadingComplete;
    ItemAssemble OnitemAssemble;
    RewardEvent OnGetRewardedCoins;
    VoidEvent OnRewardedVideoCompleted;
    VoidEvent OnRewardedVideoSkip;
    VoidEvent OnRewardedVideoFailed;
    ItemWorking OnItemWorkingStart;
    ItemWorking OnItemWorkingStop;
    VoidEvent OnDigFillingComplete;
    VoidEvent OnDrillCompleted;
    VoidEvent OnPickItem;
    VoidEvent OnShowndicator;
    VoidEvent OnHideIndicator;
    VoidEvent OnLevelerStart;
    VoidEvent OnLevelerCompleted;
    WaterSceneSwitch OnCranePickItem;
    VoidEvent OnPrivacyPanelClose;
    VoidEvent OnNativeAdShow;
    VoidEvent OnGameUpdateClose;

    void Awake() override;

    // The listeners of all the events that would run when raised, for soak runs. Those bound
    // to a component must come back to the same number each time the game is back at the
    // same place; those bound to nothing stay for the run, so they only grow.
    struct ListenerCounts {
        std::size_t bound = 0, unbound = 0;
    };
    ListenerCounts LiveListenerCounts() const;

    static void ResetRunState() { Instance = nullptr; }
};
