#pragma once
// The tap-to-continue panel (the assembling scene's own loading panel): it ends after a
// countdown of 500 frames or at the child's tap, whichever comes first, and raises
// OnLoadingComplete. The first tap of a run asks for no interstitial; every later tap and
// every countdown that runs out does.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "game/flow/looping_tweens.h"

class LoadingScene : public engine::Component {
  public:
    static constexpr float kCountdownStep = 0.002f;  // per rendered frame: 500 frames
    static constexpr float kCrossPanelX = -1.5781f;

    static inline bool isFirstAd = false;

    float Time = 1;
    engine::Ref<engine::Transform> Tap;  // the pulsing prompt
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> CrossPanel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void TapToContinue();
    void CloseCrossPormotion();
    void ClickSound();

    static void ResetRunState() { isFirstAd = false; }

  private:
    engine::Routine Countdown();

    engine::Coroutine countdown_;
    LoopingTweens pulse_;
    bool ended_ = false;  // a tap in the frame the countdown ran out ends it once
};
