#pragma once
// The privacy-options button of the menus: shown only where the consent SDK says the user
// must be able to change their answers, and reopening the SDK's privacy-options form.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui_selectable.h"

class ConsentPreferences : public engine::Component {
  public:
    engine::Ref<engine::Button> SettingsBtn;
    // Covers the menu while the form loads.
    engine::Ref<engine::GameObject> LoadingPanel;

    void Start() override;
    // Bound to SettingsBtn.
    void OpenSettings();

  private:
    void RefreshSettingsBtn();
    void OnPrivacyOptionsClosed();
};
