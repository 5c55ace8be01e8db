/*
 * Claims the hub's single instance and adds up the live listeners over its events.
 */
#include "game/core/event_manager.h"

#include "game/core/singleton_lifetime.h"

void EventManager::Awake() {
    ClaimSingleton(Instance, this);
}

EventManager::ListenerCounts EventManager::LiveListenerCounts() const {
    ListenerCounts n;
    // The events are of different GameEvent types, so a generic lambda takes them as a pack and
    // folds both counts into n. The list below is written by hand: an event left out of it is
    // missing from the totals.
    auto add = [&n](const auto&... events) {
        ((n.bound += events.boundListenerCount(), n.unbound += events.unboundListenerCount()), ...);
    };
    // Every event of the hub, in declaration order.
    add(OnBannerLoaded, OnCraneHitDropTarget, OnCraneHitTarget, OnHideVehicleControls,
        OnMoveForward, OnMoveReverse, OnStoneLifterCompleted, OnChangeScreen, OnItemAssemble,
        OnTruckAssemblyCompleted, OnItemWorkingCompleted, OnSegmnentCompleted, OnLevelCompleted,
        OnLoadingComplete, OnitemAssemble, OnGetRewardedCoins, OnRewardedVideoCompleted,
        OnRewardedVideoSkip, OnRewardedVideoFailed, OnItemWorkingStart, OnItemWorkingStop,
        OnDigFillingComplete, OnDrillCompleted, OnPickItem, OnShowndicator, OnHideIndicator,
        OnLevelerStart, OnLevelerCompleted, OnCranePickItem, OnPrivacyPanelClose, OnNativeAdShow,
        OnGameUpdateClose);
    return n;
}
