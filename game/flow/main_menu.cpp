/*
 * Switches between the menu's panels and plays the music, sounds and ad requests that go with each
 * change. Start picks the opening view from a flag, then hands the decorations to loops tied to
 * the main panel, so they rest while it is hidden. Button handlers show one panel, hide another
 * and, on the ways back, raise the loading overlay. Hiding and restoring the cross-promotion is
 * tied to the privacy panel through an event, which MainMenuButtons raises as well.
 */
#include "game/flow/main_menu.h"

#include "engine/application.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "game/ads/ads_defination.h"
#include "game/ads/ads_manager.h"
#include "game/ads/in_app_review.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"
#include "game/flow/flow_calls.h"
#include "game/flow/level_page_carousel.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/scene_flow.h"
#include "game/flow/static_ref.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"

using namespace engine;
using flow::SetShown;
using flow::Sound;

namespace {
constexpr const char* kPersonalisedAds = "personlizedAd";
constexpr const char* kPrivacy = "privacy";

void PutBannerBelow() {
    if (AdsManager* ads = flow::Ads()) {
        ads->RepositionBanner(AdScreenPosition::Bottom, BannerWidth::Half);
        ads->HideMREC();
    }
}
}  // namespace

void MainMenu::Awake() {
    if (PlayerPrefs::HasKey(kPersonalisedAds)) {
        ShowPersonalisedAds(PlayerPrefs::GetInt(kPersonalisedAds) == 1);
    } else {
        // With no stored choice, personalised ads start switched on and the choice is saved.
        PlayerPrefs::SetInt(kPersonalisedAds, 1);
        ShowPersonalisedAds(true);
    }
}

void MainMenu::ShowPersonalisedAds(bool on) {
    if (personlizedAd) personlizedAd->sprite = on ? PersonlizedAdsActive : PersonlizedAdsDeActive;
}

void MainMenu::Start() {
    if (EventManager* hub = EventManager::Instance.get()) {
        // Bound to no object: it stays for the rest of the run and runs on every later
        // loading completion in any scene, before that scene's own listeners.
        hub->OnLoadingComplete.AddListener(PutBannerBelow);
    }
    // This branch opens the level page together with the loading overlay, with the selection music
    // in place of the menu music.
    if (Singleton::ShowSelectionMenu) {
        SetShown(MainMenuPanel, false);
        ShowLoading();
        SetShown(LevelSelectionPanel, true);
        if (AudioManager* audio = AudioManager::instance.get())
            audio->PlaySingleBG(SelectionScene, 0.3f, true);
        if (!isRatingPanelShown && InAppReview::Instance) InAppReview::Instance->ShowInGameRating();
    } else {
        PlayMenuMusic();
    }
    StoneCrusherLevelManager::isLevelSubCompleted = false;
    StartDecorations();
    if (EventManager* hub = EventManager::Instance.get())
        hub->OnPrivacyPanelClose.AddListener(this, [this] { SetShown(Crosspormotion, true); });
}

void MainMenu::StartDecorations() {
    // If the main panel was hidden above, its loops begin paused and wait for the panel to appear.
    // Without a panel they go to loose_, which nothing here pauses.
    LoopingTweens& loops = MainMenuPanel ? PanelLoops::Of(*MainMenuPanel)->loops : loose_;
    loops.Start(PlayButton, [](const Ref<Transform>& play) {
        DOScale(play, 1.1f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    });
    loops.Start(Top, [](const Ref<Transform>& top) {
        DOLocalRotate(top, Vector3(0, 0, 3.18f), 1, RotateMode::Fast)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    });
    Ref<MainMenu> self(this);
    loops.Start(Railing, [self](const Ref<Transform>&) {
        if (self) self->RailingLeg(true);
    });
}

void MainMenu::RailingLeg(bool toLeft) {
    if (!Railing) return;
    Ref<MainMenu> self(this);
    // Each finished leg starts the opposite one with a new random time. A full leg covers 338
    // units, from -169 to 169, so its speed varies from about 42 to 113 units a second; the first
    // leg starts at the railing's rest position.
    DOLocalMoveX(Railing, toLeft ? -kRailingX : kRailingX, Random::Range(3.f, 8.f))
        .SetEase(Ease::Linear)
        .OnComplete([self, toLeft] {
            if (self) self->RailingLeg(!toLeft);
        });
}

void MainMenu::ShowLoading() {
    SetShown(Loading, true);
}

void MainMenu::PlayMenuMusic() {
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->StopClip(SelectionScene);
        audio->PlaySingleBG(MainMenuBG, 1, true);
    }
}

void MainMenu::AskInterstitial() {
    if (AdsManager* ads = flow::Ads()) ads->ShowInterstitial(scenes::ActiveSceneName());
}

void MainMenu::Play() {
    flow::Progress("Game_Start", "PlayClicked");
    Sound(&AudioManager::PlayClickSound);
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->StopClip(MainMenuBG);
        audio->PlaySingleBG(SelectionScene, 0.3f, true);
    }
    if (showAd)
        AskInterstitial();
    else
        showAd = true;
    SetShown(StagePanel, true);
    SetShown(MainMenuPanel, false);
}

void MainMenu::StageToHome() {
    flow::Progress("GameSelection", "Home");
    PutBannerBelow();
    Home();
    // Home does not touch the stage panel, so it is hidden here.
    SetShown(StagePanel, false);
}

void MainMenu::HomeLevelSelection() {
    flow::Progress(scenes::StageName(SelectedLevel), "home");
    LevelPageCarousel::isFirstTimeOpen = false;
    SetShown(LevelSelectionPanel, false);
    // This goes back one step, to the stages; Home goes all the way to the main panel.
    SetShown(StagePanel, true);
    AskInterstitial();
    ShowLoading();
}

// Home on the stage panel does all of this too.
void MainMenu::Home() {
    AskInterstitial();
    ShowLoading();
    Sound(&AudioManager::ButtonClick);
    PlayMenuMusic();
    LevelPageCarousel::isFirstTimeOpen = false;
    SetShown(LevelSelectionPanel, false);
    SetShown(MainMenuPanel, true);
    SetShown(Crosspormotion, true);
}

void MainMenu::ShowSubButton() {
    showsub = !showsub;
    SetShown(SubButtons, showsub);
    Sound(showsub ? &AudioManager::Popupsound : &AudioManager::ClosePopup);
}

void MainMenu::ToogleSound() {
    Sound(&AudioManager::ButtonClick);
    isSoundOff = !isSoundOff;
    if (SoundButton) SoundButton->sprite = isSoundOff ? SoundOff : SoundOn;
    // The listener's volume covers music and effects together, so the toggle leaves the volume of
    // single clips alone.
    AudioListener::SetVolume(isSoundOff ? 0.f : 1.f);
}

void MainMenu::TogglePersonlizedAds() {
    // Any stored value but 1 counts as off, so 0 turns to 1 and 1 to 0.
    const bool on = PlayerPrefs::GetInt(kPersonalisedAds) != 1;
    PlayerPrefs::SetInt(kPersonalisedAds, on ? 1 : 0);
    ShowPersonalisedAds(on);
}

void MainMenu::ShowPanel(const Ref<GameObject>& panel) {
    Sound(&AudioManager::Popupsound);
    SetShown(panel, true);
}

void MainMenu::ClosePanel(const Ref<GameObject>& panel) {
    Sound(&AudioManager::ClosePopup);
    SetShown(panel, false);
}

void MainMenu::RateUs() {
    Sound(&AudioManager::Popupsound);
    if (StaticRef* shared = StaticRef::instnace.get()) SetShown(shared->RateuS, true);
}

void MainMenu::ShowPrivacyPolicy() {
    Sound(&AudioManager::Popupsound);
    if (StaticRef* shared = StaticRef::instnace.get()) SetShown(shared->PrivacyPanel, true);
    // The key is set to 1 when MainMenuButtons::CloseGDPRPanel runs; from then on the panel offers
    // the visit-centre and close buttons in place of visit and accept.
    if (PlayerPrefs::GetInt(kPrivacy) == 1) {
        if (MainMenuButtons* buttons = MainMenuButtons::instance.get()) {
            SetShown(buttons->VisitButton, false);
            SetShown(buttons->AcceptButton, false);
            SetShown(buttons->VisitCenterButton, true);
            SetShown(buttons->CloseButton, true);
        }
    }
    // The listener added in Start shows it again once OnPrivacyPanelClose is raised.
    SetShown(Crosspormotion, false);
}

void MainMenu::ShowCrossPormotion() {
    if (EventManager::Instance) EventManager::Instance->OnPrivacyPanelClose.Invoke();
}

void MainMenu::ShowPrivacy() {
    Sound(&AudioManager::ButtonClick);
    Application::OpenURL(AdsDefination::privacy_policy);
}

void MainMenu::ShowTerms() {
    Sound(&AudioManager::ButtonClick);
    Application::OpenURL(AdsDefination::terms_of_use);
}

void MainMenu::ShowMoreGames() {
    Sound(&AudioManager::ButtonClick);
    Application::OpenURL(AdsDefination::more_games);
}

void MainMenu::MoreGames() {
    // The shared buttons object comes first; the fallback plays the same sound and opens the same
    // link.
    if (MainMenuButtons* buttons = MainMenuButtons::instance.get()) {
        buttons->MoreGames();
        return;
    }
    ShowMoreGames();
}

void ScaleButton::Start() {
    for (const auto& button : Button) {
        loops_.Start(button, [](const Ref<Transform>& b) {
            // The size is read when the loop starts, and Resume rests the button before that, so a
            // button at 1 shrinks to 0.9 after every showing and does not get smaller each time.
            const float x = b->localScale().x;
            DOScale(b, Vector3(x - 0.1f, x - 0.1f, 0), 0.5f)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo);
        });
    }
}
