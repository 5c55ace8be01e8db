/*
 * Shows and hides the shared panels of the holder that woke last. ShowNoInternet and ShowNoVideo
 * close the video question first, so their message replaces it. The close and watch handlers set
 * the time scale back to 1, so a game paused behind a panel runs again.
 */
#include "game/flow/static_ref.h"

#include "engine/time.h"
#include "game/flow/flow_calls.h"

using flow::SetShown;

void StaticRef::Awake() {
    instnace = engine::Ref<StaticRef>(this);
}

void StaticRef::ShowConformationVideo() {
    SetShown(VideoConformiation, true);
}

void StaticRef::ShowNoInternet() {
    SetShown(VideoConformiation, false);
    SetShown(NoInternet, true);
}

void StaticRef::ShowNoVideo() {
    SetShown(VideoConformiation, false);
    SetShown(NoVideo, true);
}

void StaticRef::ClosedGameObj() {
    engine::Time::SetTimeScale(1);
    SetShown(NoVideo, false);
    SetShown(NoInternet, false);
    SetShown(VideoConformiation, false);
}

void StaticRef::WatchVideoSure() {
    engine::Time::SetTimeScale(1);
}

void StaticRef::WatchVideoSureForCoin() {
    engine::Time::SetTimeScale(1);
    GameManager::IsStoreWatchVideo = true;
}

void StaticRef::HideNativeAd() {
    if (StaticRef* holder = instnace.get()) SetShown(holder->NativeAd, false);
}
