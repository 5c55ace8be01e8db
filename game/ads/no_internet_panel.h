#pragma once
// The panel that holds the game while the device is offline: play is paused (time scale 0,
// audio paused) and the banners are put away until the panel goes. Its Retry button removes
// it once the connection is back; otherwise it tells the child's parent what is wrong.

#include "engine/component.h"
#include "engine/game_object.h"

class NoInternetPanel : public engine::Component {
  public:
    static constexpr const char* kMessage = "No Internet Connection!";

    bool PauseTimeScale = true;
    bool MuteAudioListner = true;

    void Start() override;
    void OnDestroy() override;

    // The panel's Retry button.
    void Panel_RetryBtn();
    // English devices get a toast; others, who may not read it, get the Wi-Fi picker.
    void ShowToast();
    // Opens the phone's Wi-Fi network picker; false when the phone could not.
    bool OpenWifiSettings();

    // The panel template ("Prefabs/InternetPanel"): a full-screen canvas that blocks every
    // press below it, a message and a Retry button.
    static engine::Ref<engine::GameObject> Build(engine::Ref<engine::Transform> parent);

  private:
    bool paused_ = false;  // the pause to undo: only a panel that was shown made one
};
