/*
 * Each press records the choice in a static, sets the master volume, then swaps the visible
 * control.
 */
#include "game/core/sound_button.h"

#include "engine/audio.h"
#include "engine/log.h"

void SOUNDBTN::Start() {
    // Both 2 and 1 show as on; the volume is not touched here.
    Show(val != 0);
}

void SOUNDBTN::SoundOff() {
    val = 0;
    engine::AudioListener::SetVolume(0);
    Show(false);
}

void SOUNDBTN::SoundOn() {
    val = 1;
    engine::AudioListener::SetVolume(1);
    Show(true);
}

void SOUNDBTN::Show(bool soundOn) {
    if (!soundOnBtn || !soundOffBtn) {
        engine::Debug::LogError("Sound Button Refernce missing Pass them..", "SOUNDBTN");
        return;
    }
    soundOnBtn->SetActive(soundOn);
    soundOffBtn->SetActive(!soundOn);
}
