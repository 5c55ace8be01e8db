#pragma once
// The main menu: three panels that replace one another (the main panel with Play and the
// small buttons, the stage panel, the level page), the menu music, the decorations, and the
// settings buttons. Coming back from a level, the menu opens straight on the level page.
// Its run state lives here because every later scene reads the stage.

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/transform.h"
#include "engine/ui_graphic.h"
#include "game/flow/looping_tweens.h"

class MainMenu : public engine::Component {
  public:
    // The selected stage, despite the name: 0 Building, 1 House (1 until the player picks).
    static inline int SelectedLevel = 1;
    // Muted by the menu's own sound toggle for this run.
    static inline bool isSoundOff = false;
    // False until the first press of Play; every later press shows an interstitial.
    static inline bool showAd = false;
    // Set once an in-app review request has succeeded in this run.
    static inline bool isRatingPanelShown = false;

    // The railing shuttles between these local x, each leg taking 3 to 8 s.
    static constexpr float kRailingX = 169;

    engine::Ref<engine::Transform> PlayButton;
    engine::Ref<engine::Transform> Top;
    engine::Ref<engine::Transform> Railing;
    engine::Ref<engine::GameObject> SubButtons;
    engine::Ref<engine::GameObject> MainMenuPanel;
    engine::Ref<engine::GameObject> StagePanel;
    engine::Ref<engine::GameObject> LevelSelectionPanel;
    // The menu's loading overlay. The menu scene wires it to the persistent overlay, so a
    // panel change that also shows that one (the stage panel and the level page do) runs one
    // bar and raises OnLoadingComplete once.
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> Crosspormotion;
    const engine::AudioClip* SelectionScene = nullptr;
    const engine::AudioClip* MainMenuBG = nullptr;
    engine::Ref<engine::Image> SoundButton;
    const engine::Sprite* SoundOn = nullptr;
    const engine::Sprite* SoundOff = nullptr;
    engine::Ref<engine::Image> personlizedAd;
    const engine::Sprite* PersonlizedAdsActive = nullptr;
    const engine::Sprite* PersonlizedAdsDeActive = nullptr;

    bool showsub = false;

    void Awake() override;
    void Start() override;

    void Play();
    void StageToHome();
    void HomeLevelSelection();
    void Home();
    void ShowSubButton();
    void ToogleSound();
    void TogglePersonlizedAds();
    void ShowPanel(const engine::Ref<engine::GameObject>& panel);
    void ClosePanel(const engine::Ref<engine::GameObject>& panel);
    void RateUs();
    void ShowPrivacyPolicy();
    void ShowCrossPormotion();
    void ShowPrivacy();
    void ShowTerms();
    void ShowMoreGames();
    void MoreGames();

    static void ResetRunState() {
        SelectedLevel = 1;
        isSoundOff = false;
        showAd = false;
        isRatingPanelShown = false;
    }

  private:
    void StartDecorations();
    void RailingLeg(bool toLeft);
    void ShowLoading();
    void PlayMenuMusic();
    void AskInterstitial();
    void ShowPersonalisedAds(bool on);

    LoopingTweens loose_;  // loops of decorations on no panel
};

// On groups of menu buttons: each button pulses for ever, a little smaller and back.
class ScaleButton : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> Button;

    void Start() override;
    void OnEnable() override { loops_.Resume(); }
    void OnDisable() override { loops_.Pause(); }

  private:
    LoopingTweens loops_;
};
