#pragma once
// The splash holds the game back until the privacy policy has been accepted once. On the
// very first start it shows the policy panel; once accepted (now or on an earlier start) it
// starts the ad package and hands over to its callback, which lets the splash loading bar
// run (and the bar loads "MainMenu").

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class SplashCallback;

class SplashManager : public engine::Component {
  public:
    static constexpr const char* kPolicyPanelPath = "Prefabs/PolicyPanel (Landscape)";

    std::string resourcePath = kPolicyPanelPath;
    bool ShowAppopenOnLoad = true;
    engine::Ref<SplashCallback> Callback;
    // The panel made from the template on a first start.
    engine::Ref<engine::GameObject> PolicyPanel;

    void Start() override;

    // The panel's two buttons.
    void Accept();
    void VisitWebsite();
    void OnPolicyAccepted();

  private:
    void ShowPolicyPanel();
    void AddLogSwitch();

    bool accepted_ = false;  // a second press of Accept in the same frame starts nothing twice
};
