#pragma once
// The holder of a few panels every scene may open: no video, no internet, "watch a video?",
// rate us, the privacy panel, and the native-ad holder. It lives with the persistent objects
// of the first scene; `instnace` is the holder created last.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class StaticRef : public engine::Component {
  public:
    static inline engine::Ref<StaticRef> instnace;

    engine::Ref<engine::GameObject> NoVideo;
    engine::Ref<engine::GameObject> NoInternet;
    engine::Ref<engine::GameObject> VideoConformiation;
    engine::Ref<engine::GameObject> RateuS;
    engine::Ref<engine::GameObject> PrivacyPanel;
    engine::Ref<engine::GameObject> NativeAd;

    void Awake() override;

    void ShowConformationVideo();
    void ShowNoInternet();
    void ShowNoVideo();
    // Every panel of the holder closed, and the game running again.
    void ClosedGameObj();
    void WatchVideoSure();
    void WatchVideoSureForCoin();

    // Hides the native-ad holder of the live holder; nothing when there is none (a scene
    // opened on its own, or a holder without that panel).
    static void HideNativeAd();

    static void ResetRunState() { instnace = nullptr; }
};

// The store's one flag: a rewarded video was asked for from the store's coin offer.
class GameManager {
  public:
    static inline bool IsStoreWatchVideo = false;

    static void ResetRunState() { IsStoreWatchVideo = false; }
};
