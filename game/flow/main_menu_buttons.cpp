/*
 * Handles the loading overlay, the in-level buttons and the shared pop-ups across scene changes. A
 * scene load decides whether the overlay appears and hides the Hud; when OnLoadingComplete
 * arrives, the Hud returns in work scenes, with its skip button depending on the saved progress.
 * The navigation buttons load the next scene directly, while a component can take over Skip by
 * registering its own handler.
 */
#include "game/flow/main_menu_buttons.h"

#include "engine/application.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "game/ads/ads_defination.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/core/singleton_lifetime.h"
#include "game/flow/flow_calls.h"
#include "game/flow/level_selection.h"
#include "game/flow/main_menu.h"
#include "game/flow/scene_flow.h"

using namespace engine;

namespace {
constexpr int kSkipChild = 2;
}

void MainMenuButtons::Awake() {
    ClaimSingleton(instance, this);
}

void MainMenuButtons::Start() {
    // A second copy that does not hold the instance registers no listeners; otherwise each load
    // would be handled twice.
    if (instance.get() != this) return;
    SceneManager::AddSceneLoadedListener([this](const SceneInfo& s) { OnSceneLoaded(s); }, this);
    if (EventManager::Instance)
        EventManager::Instance->OnLoadingComplete.AddListener(this,
                                                              &MainMenuButtons::OnLoadingComplete);
}

void MainMenuButtons::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    flow::Sound(&AudioManager::Popupsound);
    flow::SetShown(ExistPanel, true);
}

void MainMenuButtons::OnSceneLoaded(const SceneInfo& scene) {
    const std::string& n = scene.name;
    // The development scenes (the yard, the ad bench) are outside the chain: no overlay.
    bool overlay = scenes::IsGameScene(n) && n != scenes::Splash && n != scenes::MainMenu &&
                   n != scenes::AssemblingScene;
    flow::SetShown(Laodingcanvas, overlay);
    flow::SetShown(LoadingPanel, overlay);
    flow::SetShown(Hud, false);
}

void MainMenuButtons::OnLoadingComplete() {
    if (!Hud) return;
    // Loading::LoadingComplete shows the Hud before it raises this event, so outside work scenes
    // it has to be hidden again here.
    if (!scenes::IsWorkScene(scenes::ActiveSceneName())) {
        Hud->SetActive(false);
        return;
    }
    Hud->SetActive(true);
    // The skip button is the child at index 2, so the Hud needs at least three children.
    Ref<Transform> skip = Hud->transform()->childCount() > kSkipChild
                              ? Hud->transform()->GetChild(kSkipChild)
                              : Ref<Transform>();
    if (!skip) return;
    // Skip is offered for levels already completed; without saved data it stays hidden.
    bool completed = PersistableSO::Instance &&
                     PersistableSO::Instance->levelStatus.Status(MainMenu::SelectedLevel)
                         .Get(Singleton::SelectedLevel);
    skip->gameObject()->SetActive(completed);
}

void MainMenuButtons::Home() {
    flow::Sound(&AudioManager::PlayClickSound);
    // LevelNumber counts from 0, so a value of 0 is reported as "-Level1".
    flow::Progress(scenes::StageName(MainMenu::SelectedLevel) + "-Level" +
                       std::to_string(LevelSelection::LevelNumber + 1),
                   "home");
    SceneManager::LoadScene(scenes::MainMenu);
}

void MainMenuButtons::Back() {
    flow::Sound(&AudioManager::PlayClickSound);
    const std::string active = scenes::ActiveSceneName();
    // Fueling goes back to the assembling scene, and every other scene goes back to Fueling.
    if (active == scenes::Fueling) {
        SceneManager::LoadScene(scenes::AssemblingScene);
        return;
    }
    flow::Progress(scenes::StageName(MainMenu::SelectedLevel) + "-" + active, "back");
    SceneManager::LoadScene(scenes::Fueling);
}

void MainMenuButtons::Skip() {
    ShowCustomeAd = true;
    flow::Sound(&AudioManager::PlayClickSound);
    // The handler runs just while its owner's anchor still points to an object; a handler whose
    // owner is gone is passed over and the default skip follows.
    if (skipHandler_ && skipOwner_ && skipOwner_->object) {
        skipHandler_();
        return;
    }
    const std::string active = scenes::ActiveSceneName();
    if (!scenes::IsWorkScene(active)) return;
    flow::Progress(scenes::StageName(MainMenu::SelectedLevel) + "-" + active, "skip");
    SceneManager::LoadScene(scenes::WashScene);
}

void MainMenuButtons::SetSkipHandler(const Component* owner, std::function<void()> handler) {
    // A null owner clears both the owner and the handler, which restores the default skip.
    skipOwner_ = owner ? owner->anchor() : nullptr;
    skipHandler_ = owner ? std::move(handler) : nullptr;
}

void MainMenuButtons::ExitApplication() {
    Application::Quit();
}

void MainMenuButtons::ClosePanel() {
    flow::Sound(&AudioManager::ClosePopup);
    flow::SetShown(RateUs, false);
    flow::SetShown(ExistPanel, false);
}

void MainMenuButtons::ClosePanel(const Ref<GameObject>& panel) {
    flow::Sound(&AudioManager::ClosePopup);
    flow::SetShown(panel, false);
}

void MainMenuButtons::ShowRateusPanel() {
    // RateUsLink sets this key to 1, after which the panel is not offered again.
    if (PlayerPrefs::GetInt("rateus") != 0) return;
    flow::Sound(&AudioManager::Popupsound);
    flow::SetShown(RateUs, true);
}

void MainMenuButtons::RateUsLink() {
    flow::Sound(&AudioManager::ButtonClick);
    PlayerPrefs::SetInt("rateus", 1);
    Application::OpenURL(AdsDefination::rates_us);
}

void MainMenuButtons::PrivacyPolicyLink() {
    flow::Sound(&AudioManager::ButtonClick);
    Application::OpenURL(AdsDefination::privacy_policy);
}

void MainMenuButtons::MoreGames() {
    flow::Sound(&AudioManager::ButtonClick);
    Application::OpenURL(AdsDefination::more_games);
}

void MainMenuButtons::CloseGDPRPanel() {
    flow::Sound(&AudioManager::ClosePopup);
    // MainMenu::ShowPrivacyPolicy reads this key to choose the panel's buttons.
    PlayerPrefs::SetInt("privacy", 1);
    if (EventManager::Instance) EventManager::Instance->OnPrivacyPanelClose.Invoke();
    flow::SetShown(GDPRPanel, false);
}

void MainMenuButtons::ClosePrivacyPanel() {
    // Unlike CloseGDPRPanel this leaves the stored privacy key as it is; the menu's listener
    // brings the cross-promotion back.
    if (EventManager::Instance) EventManager::Instance->OnPrivacyPanelClose.Invoke();
}

void MainMenuButtons::PlayClickSound() {
    flow::Sound(&AudioManager::ButtonClick);
}

void MainMenuButtons::ShowRewardedVideo() {
    flow::Sound(&AudioManager::ButtonClick);
}
