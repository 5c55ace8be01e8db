#pragma once
// Scroll hints: a list runs once through its length so the child sees there is more in it.
// VericalNormilized (on a vertical list) does it each time the list shows and when the
// scene's loading ends, from the bottom up; HorizontalNormalizedRight (on a horizontal list)
// when the loading ends, from the right end to the left.

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/ui_scroll_rect.h"

class VericalNormilized : public engine::Component {
  public:
    void OnEnable() override;
    void Start() override;

  private:
    void Run();
    engine::Routine Slide();
    engine::Coroutine slide_;
};

class HorizontalNormalizedRight : public engine::Component {
  public:
    void Start() override;

  private:
    void OnLoadingComplete();
    engine::Routine Slide();
};
