#pragma once
// The persistent overlay controller: the in-level bar (Home, Back, Skip), the switching of
// the loading overlay on every scene load, the exit panel on the back key, and the rate-us
// and consent panels. It lives on an object that survives every scene load; a copy placed in
// a later scene removes itself.
//
// The bar is shown only in work scenes, from the moment their loading overlay completes;
// every scene load hides it first. Its child 2 is the Skip control, offered only for a level
// finished before.

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/scene.h"

class MainMenuButtons : public engine::Component {
  public:
    static inline engine::Ref<MainMenuButtons> instance;
    // Set by Skip; the washing scene reads and clears it when it starts.
    static inline bool ShowCustomeAd = false;

    engine::Ref<engine::GameObject> Hud;  // child 2 is the Skip control
    engine::Ref<engine::GameObject> SkipButton;
    engine::Ref<engine::GameObject> Laodingcanvas;
    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::GameObject> ExistPanel;
    engine::Ref<engine::GameObject> RateUs;
    engine::Ref<engine::GameObject> GDPRPanel;
    engine::Ref<engine::GameObject> AcceptButton;
    engine::Ref<engine::GameObject> VisitButton;
    engine::Ref<engine::GameObject> VisitCenterButton;
    engine::Ref<engine::GameObject> CloseButton;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The bar.
    void Home();
    void Back();
    void Skip();
    // The panels.
    void ExitApplication();
    void ClosePanel();
    void ClosePanel(const engine::Ref<engine::GameObject>& panel);
    void ShowRateusPanel();
    void RateUsLink();
    void PrivacyPolicyLink();
    void MoreGames();
    void CloseGDPRPanel();
    void ClosePrivacyPanel();
    void PlayClickSound();
    void ShowRewardedVideo();

    // Skip acts in work scenes. A scene whose own manager leaves it on Skip (the washing
    // scene leaves the way its completion does) claims Skip on its first frame; the claim
    // goes with `owner`, so the next scene gets the plain behaviour back.
    void SetSkipHandler(const engine::Component* owner, std::function<void()> handler);

    static void ResetRunState() {
        instance = nullptr;
        ShowCustomeAd = false;
    }

  private:
    void OnSceneLoaded(const engine::SceneInfo& scene);
    void OnLoadingComplete();

    std::shared_ptr<engine::Anchor> skipOwner_;
    std::function<void()> skipHandler_;
};
