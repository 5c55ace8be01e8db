#pragma once
// The veil over the game while a full-screen ad opens: a panel with a spinning circle, so a
// child who tapped for a video sees that something is coming. It lifts itself after a second
// whether or not the ad has appeared, and at once when the ad closes.
//
// Put it on an object that stays active; the panel is a separate (child) object, so hiding
// the panel does not stop the veil's own routine.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"

class RewardAdLoading : public engine::Component {
  public:
    engine::Ref<engine::GameObject> rewardLoadingPanel;
    engine::Ref<engine::Transform> rotatingCircle;

    static engine::Ref<RewardAdLoading> instance;

    // Claims the instance and the ad service's full-screen hooks.
    void Awake() override;

    void ShowLoadingScreen();
    void HideLoadingScreen();

    static void ResetRunState();

  private:
    engine::Routine HideAfterDelay();

    engine::Coroutine waitRoutine_;
};
