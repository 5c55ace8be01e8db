#pragma once
// The loading overlay: a bar that fills while a toy truck drives across it. Nothing in a
// scene starts until an overlay has run and raised OnLoadingComplete. The persistent overlay
// is shown by MainMenuButtons on every scene load but the splash, the menu and the assembling
// scene, and by the menu's panels; in the splash scene an overlay of its own is the start-up
// bar that ends by loading "MainMenu".
//
// The bar advances once per physics step: 0.005 on the splash (4 s), 0.011 elsewhere (about
// 1.8 s), matching the truck's drive. While it runs outside the splash and the menu it swaps
// the banner for the medium rectangle.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_graphic.h"

class Loading : public engine::Component {
  public:
    static constexpr float kSplashDrive = 4.0f;
    static constexpr float kDrive = 1.8f;
    static constexpr float kSplashStep = 0.005f;
    static constexpr float kStep = 0.011f;

    engine::Ref<engine::Image> slider;  // its fill amount is the bar
    engine::Ref<engine::Transform> Truck;
    bool LoadScene = false;  // load "MainMenu" when done (the splash's bar)
    engine::Ref<engine::GameObject> Loadingpanel;
    float posX = 82;  // the truck's local x at the end of its drive

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the bar and the truck from the beginning. A bar already running (or finished)
    // is stopped first, so one run ends in exactly one LoadingComplete.
    void StartLoading();
    void LoadingComplete();

  private:
    engine::Routine Progress();
    void StopRun();
    void RecordTruckStart();

    engine::Coroutine progress_;
    engine::Tweener drive_;
    engine::Vector3 truckStart_;
    bool truckStartKnown_ = false;
    float time_ = kDrive;
};
