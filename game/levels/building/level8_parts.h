#pragma once
// Small parts of the building level's scene that only its builder uses: the hook that hangs
// plumb, the truck's slab that goes with the hook, and the crane that swings back over the
// truck while it waits for the next load.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/tween.h"

class Crane7;

// Keeps the crane's hook hanging straight down, however the jibs are turned.
class HangPlumb : public engine::Component {
  public:
    void LateUpdate() override;
};

// The top piece lying on the truck: it goes once the crane has taken a top piece (the hook
// shows its own), and is back on the truck when the truck comes back for the next storey.
class SlabOnTheTruck : public engine::Component {
  public:
    void OnEnable() override;
    void Update() override;

  private:
    void Set(bool shown);
    int picked_ = 0;  // the crane's count of top pieces when the truck came
};

// Once the hook has let go of its top piece and the joypad rests, the crane swings back to
// its rest pose over the truck, so the next top piece can be taken when the truck comes.
class CraneHome : public engine::Component {
  public:
    engine::Ref<Crane7> crane;
    float waitSeconds = 1.f;
    float swingSeconds = 1.5f;

    void Update() override;

  private:
    bool AtRest() const;
    engine::Tweener swing1_, swing2_;
    float idle_ = 0;
};
