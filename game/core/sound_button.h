#pragma once
// A sound toggle of two controls, exactly one of them shown. It mutes through the master
// volume only; the main menu's own toggle does the same without seeing this one's state,
// so the last toggle pressed wins.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class SOUNDBTN : public engine::Component {
  public:
    engine::Ref<engine::GameObject> soundOnBtn;
    engine::Ref<engine::GameObject> soundOffBtn;

    // 2 at launch (never pressed), 1 after switching on, 0 after switching off.
    static inline int val = 2;

    void Start() override;
    void SoundOff();
    void SoundOn();

    static void ResetRunState() { val = 2; }

  private:
    // Shows one control and hides the other; only the console line when either reference
    // is missing (the volume has been set all the same).
    void Show(bool soundOn);
};
