#pragma once
// Endless decoration tweens (pulses, rocking, shuttles) that belong to a panel: they stop
// when the panel is hidden, with every target put back as it was, and start again from
// there when it is shown, so a panel shown ten times never runs ten pulses on one button.
//
// Each loop is started by a function that makes the tweens of one transform; stopping kills
// every tween of that transform.

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"

class LoopingTweens {
  public:
    using Starter = std::function<void(const engine::Ref<engine::Transform>&)>;

    // Records where `target` rests, stops anything it runs, and starts the loop.
    void Start(const engine::Ref<engine::Transform>& target, Starter starter);
    // Every loop killed and its target back at rest; the loops are kept for Resume.
    void Pause();
    // Every loop started again from rest (nothing when not paused).
    void Resume();

    int count() const { return static_cast<int>(loops_.size()); }

  private:
    struct Loop {
        engine::Ref<engine::Transform> target;
        Starter starter;
        engine::Vector3 position, euler, scale;
    };
    static void Rest(const Loop& loop);

    std::vector<Loop> loops_;
    bool paused_ = false;
};

// A panel's loops, paused while the panel is hidden. Components that drive a panel they
// do not sit on (the main menu's pulses on its main panel) put their loops here.
class PanelLoops : public engine::Component {
  public:
    LoopingTweens loops;

    // The panel's PanelLoops, added when it has none.
    static engine::Ref<PanelLoops> Of(engine::GameObject& panel);

    void OnEnable() override { loops.Resume(); }
    void OnDisable() override { loops.Pause(); }
};
