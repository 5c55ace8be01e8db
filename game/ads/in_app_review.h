#pragma once
// Asks the store for its in-app review card. The main menu calls it until one has been
// shown in this run; a failure is only reported to analytics, so the menu simply asks again
// on a later visit.

#include "engine/component.h"
#include "engine/routine.h"

class InAppReview : public engine::Component {
  public:
    static engine::Ref<InAppReview> Instance;

    void Awake() override;
    void ShowInGameRating();

    static void ResetRunState() { Instance = nullptr; }

  private:
    engine::Routine RequestReview();
};
