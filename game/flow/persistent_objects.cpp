/*
 * Creates the objects that serve the whole run: events, saved data, sound, ads, and the overlay
 * controller with its bar, loading overlay and panels. SpawnPersistentObjects is the only entry
 * and does nothing when the set already exists. It reads the ads settings once and passes them
 * down; OverlayController then builds the interface under one root. Each builder binds its buttons
 * to the component that handles them and stores its panels in that component's fields. Some later
 * builders read those fields, so the order of calls in OverlayController is part of the design.
 */
#include "game/flow/persistent_objects.h"

#include "engine/scene_kit.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ad_network_applovin.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_build_settings.h"
#include "game/ads/ads_defination.h"
#include "game/ads/ads_manager.h"
#include "game/ads/fetch_ads_remote_settings.h"
#include "game/ads/internet_panel_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"
#include "game/flow/front_ui.h"
#include "game/flow/loading.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/static_ref.h"

using namespace engine;

namespace {

// Each table entry pairs a clip name with a pointer to the AudioManager field that holds it, so
// the loop fills all listed fields without naming them. A new sound needs a field and a table
// entry, and no change here.
void SoundManager(Scene& scene) {
    auto object = scene.Spawn("AudioManager");
    auto manager = object.Add<AudioManager>();
    for (const AudioManager::NamedClip& named : AudioManager::NamedClips())
        (*manager).*named.member = object.Clip(named.name);
}

// The networks, consent, connection panel and remote settings are components of the same object as
// AdsManager. They are added before the ids are filled in, because the test device id is written
// through ConsentSettings. A new id in the settings reaches the manager only if it gets a line
// here.
void AdPackage(Scene& scene, const AdsBuildSettings& settings) {
    auto object = scene.Spawn("AdsManager");
    auto ads = object.Add<AdsManager>();
    ads->Admob = object.Add<AdNetworkAdmob>();
    ads->Applovin = object.Add<AdNetworkAppLovin>();
    ads->ConsentSettings = object.Add<AdmobConsentController>();
    ads->InternetPanel = object.Add<InternetPanelManager>();
    ads->RemoteConfig = object.Add<FetchAdsRemoteSettings>();
    ads->ConsentSettings->TestDeviceID = settings.TestDeviceID;
    ads->BannerID = settings.BannerID;
    ads->MrecID = settings.MrecID;
    ads->InterstitialID = settings.InterstitialID;
    ads->RewardedID = settings.RewardedID;
    ads->AppOpenID = settings.AppOpenID;
    ads->MaxSDKKey = settings.MaxSDKKey;
    ads->MaxBanner = settings.MaxBanner;
    ads->MaxInterstitial = settings.MaxInterstitial;
    ads->MaxRewarded = settings.MaxRewarded;
    ads->MaxAppopen = settings.MaxAppopen;
    ads->PrivacyPolicy = settings.PrivacyPolicy;
}

// Canvas orders of what survives: the bar under every scene's own overlays, the loading
// overlay over every scene, the panels over the loading overlay and the policy panel.
constexpr int kHudOrder = 50;
constexpr int kLoadingOrder = 500;
constexpr int kPanelOrder = 850;

constexpr float kHudButton = 120;
constexpr float kPanelButton = 130;

// The AdsDefination component sits on an object of its own, but its update panel is built on the
// shared panel canvas and so belongs to the overlay controller's tree.
void StartUpObject(Scene& scene, const AdsBuildSettings& settings, ObjectBuilder panels) {
    auto object = scene.Spawn("AdsDefination");
    auto start = object.Add<AdsDefination>();
    start->moreGames = settings.MoreGames;
    start->privacypolicy = settings.PrivacyPolicy;
    start->termsOfUse = settings.TermsOfUse;
    start->gameStorePage = settings.GameStorePage;
    auto update = front_ui::Modal(panels, "UpdateGamePanel", front_art::Update);
    update.Place("UpdateGame", 0.72f, 0.4f, {kPanelButton, kPanelButton})
        .Image(front_art::ButtonYes)
        .Button(start, &AdsDefination::UpdateGame);
    update.Place("CloseUpdateGame", 0.28f, 0.4f, {kPanelButton, kPanelButton})
        .Image(front_art::ButtonNo)
        .Button(start, &AdsDefination::CloseUpdateGame);
    start->UpdateGamePanel = update.panel;
}

// Home and Back on the left, Skip (child 2) on the right.
void InLevelBar(ObjectBuilder root, const Ref<MainMenuButtons>& buttons) {
    // The canvas is put under the controller's root so that it lives as long as the controller
    // does. Only the inner "Hud" object is switched on and off; the canvas stays active.
    auto hud = SpawnCanvas(*root.object()->scene(), "HudCanvas", kHudOrder);
    hud.transform()->SetParent(root.transform(), false);
    auto bar = hud.Child("Hud").Stretch();
    const Vector2 size{kHudButton, kHudButton};
    bar.Child("Home")
        .Anchor({0, 1}, {85, -85}, size)
        .Image(front_art::ButtonHome)
        .Button(buttons, &MainMenuButtons::Home);
    // Home covers x from 25 to 145 and Back from 155 to 275, which leaves a gap of 10. A larger
    // kHudButton needs these offsets moved as well.
    bar.Child("Back")
        .Anchor({0, 1}, {215, -85}, size)
        .Image(front_art::ButtonBack)
        .Button(buttons, &MainMenuButtons::Back);
    // Skip must stay the third child made: a button added before it would move it away from index
    // 2, by which the bar's users know it.
    auto skip = bar.Child("SkipButton")
                    .Anchor({1, 1}, {-85, -85}, size)
                    .Image(front_art::ButtonSkip)
                    .Button(buttons, &MainMenuButtons::Skip);
    bar.Active(false);
    buttons->Hud = bar;
    buttons->SkipButton = skip;
}

// The persistent loading overlay: a full backdrop that holds every press while the bar fills.
void LoadingOverlay(ObjectBuilder root, const Ref<MainMenuButtons>& buttons) {
    auto canvas = SpawnCanvas(*root.object()->scene(), "Laodingcanvas", kLoadingOrder);
    canvas.transform()->SetParent(root.transform(), false);
    auto panel = canvas.Child("LoadingPanel").Stretch().Image(front_art::SplashBackdrop);
    auto loading = panel.Add<Loading>();
    front_ui::LoadingBar(panel, *loading, -40, 640);
    loading->Loadingpanel = panel;
    // The panel and its canvas are both switched off, so both have to be switched on before the
    // overlay is visible. That is why the controller keeps a reference to each.
    panel.Active(false);
    canvas.Active(false);
    buttons->Laodingcanvas = canvas;
    buttons->LoadingPanel = panel;
}

// Two buttons side by side on a panel: the first on the left.
void YesNo(const front_ui::ModalPanel& modal, ObjectBuilder& left, ObjectBuilder& right,
           const char* leftName, const char* leftSprite, const char* rightName,
           const char* rightSprite) {
    // Both results come back through the reference parameters, without handlers; the caller binds
    // them. The fractions 0.28 and 0.72 lie equally far from the middle.
    left = modal.Place(leftName, 0.28f, 0.4f, {kPanelButton, kPanelButton}).Image(leftSprite);
    right = modal.Place(rightName, 0.72f, 0.4f, {kPanelButton, kPanelButton}).Image(rightSprite);
}

void ExitAndRatePanels(ObjectBuilder panels, const Ref<MainMenuButtons>& buttons) {
    // ClosePanel has two overloads, and the cast picks the one without arguments, which is the
    // form a button can call.
    auto close = static_cast<void (MainMenuButtons::*)()>(&MainMenuButtons::ClosePanel);
    auto exit = front_ui::Modal(panels, "ExistPanel", front_art::Exit);
    // The builders start as copies of the panel only to have a value; YesNo replaces both. Here
    // the confirming button is on the left, unlike the update and video panels, where it is on the
    // right.
    ObjectBuilder leave = exit.panel, stay = exit.panel;
    YesNo(exit, leave, stay, "ExitApplication", front_art::ButtonYes, "ClosePanel",
          front_art::ButtonNo);
    leave.Button(buttons, &MainMenuButtons::ExitApplication);
    stay.Button(buttons, close);
    buttons->ExistPanel = exit.panel;

    auto rate = front_ui::Modal(panels, "RateUs", front_art::RateUs);
    ObjectBuilder star = rate.panel, later = rate.panel;
    YesNo(rate, later, star, "ClosePanel", front_art::ButtonClose, "RateUsLink",
          front_art::ButtonStar);
    // One press does two things, so it needs a lambda: follow the link, then close the panel.
    star.Button([buttons] {
        if (!buttons) return;
        buttons->RateUsLink();
        buttons->ClosePanel();
    });
    later.Button(buttons, close);
    buttons->RateUs = rate.panel;
}

// The consent notice, which is also the menu's privacy panel: on a first look Visit and
// Accept, once accepted the visit-centre and close buttons.
void PrivacyPanel(ObjectBuilder panels, const Ref<MainMenuButtons>& buttons) {
    auto privacy = front_ui::Modal(panels, "GDPRPanel", front_art::Privacy, 720);
    privacy.Words({"We care about your privacy.", "Read how we keep your data safe."}, 30);
    const Vector2 pill{250, 250 / front_art::PillAspect};
    const Vector2 round{kPanelButton, kPanelButton};
    // The four buttons differ only in name, sprite, size, horizontal place and action, and all sit
    // at a quarter of the panel's height. They make two pairs with the same two actions: one opens
    // the policy, the other closes the notice.
    auto bind = [&](const char* name, const char* sprite, Vector2 size, float fx,
                    void (MainMenuButtons::*op)()) {
        return privacy.Place(name, fx, 0.25f, size).Image(sprite).Button(buttons, op);
    };
    buttons->VisitButton = bind("VisitButton", front_art::ButtonVisit, pill, 0.25f,
                                &MainMenuButtons::PrivacyPolicyLink);
    buttons->AcceptButton = bind("AcceptButton", front_art::ButtonAccept, pill, 0.75f,
                                 &MainMenuButtons::CloseGDPRPanel);
    // The second pair starts hidden while Visit and Accept start visible, so a panel opened
    // without further changes shows the first-look form.
    buttons->VisitCenterButton = bind("VisitCenterButton", front_art::ButtonPrivacy, round, 0.3f,
                                      &MainMenuButtons::PrivacyPolicyLink)
                                     .Active(false);
    buttons->CloseButton =
        bind("CloseButton", front_art::ButtonClose, round, 0.7f, &MainMenuButtons::CloseGDPRPanel)
            .Active(false);
    buttons->GDPRPanel = privacy.panel;
}

// The shared panels of StaticRef: no video, no internet, "watch a video?", and the native-ad
// holder, beside the rate-us and privacy panels of MainMenuButtons.
void SharedPanels(ObjectBuilder root, ObjectBuilder panels, const Ref<MainMenuButtons>& buttons) {
    auto shared = root.Child("StaticRef").Add<StaticRef>();
    const Vector2 size{kPanelButton, kPanelButton};
    // The closing button has the same name on all three panels, so a search for it has to start
    // from the panel that is meant.
    auto closer = [&](const front_ui::ModalPanel& modal, float fx, const char* sprite) {
        modal.Place("ClosedGameObj", fx, 0.4f, size)
            .Image(sprite)
            .Button(shared, &StaticRef::ClosedGameObj);
    };
    auto noVideo = front_ui::Modal(panels, "NoVideo", front_art::NoVideo);
    closer(noVideo, 0.5f, front_art::ButtonClose);
    auto noInternet = front_ui::Modal(panels, "NoInternet", front_art::NoInternet);
    closer(noInternet, 0.5f, front_art::ButtonClose);
    auto ask = front_ui::Modal(panels, "VideoConformiation", front_art::VideoAsk);
    ask.Place("WatchVideoSure", 0.72f, 0.4f, size * 1.2f)
        .Image(front_art::ButtonYes)
        .Button([shared] {
            if (!shared) return;
            shared->WatchVideoSure();
            shared->ClosedGameObj();
        });
    closer(ask, 0.28f, front_art::ButtonNo);
    // No native ads are served in this build: the holder is where one would go.
    auto nativeAd = panels.Child("NativeAd").Anchor({0.5f, 0}, {0, 160}, {600, 200}).Active(false);

    shared->NoVideo = noVideo.panel;
    shared->NoInternet = noInternet.panel;
    shared->VideoConformiation = ask.panel;
    // These two are copied from the controller, so ExitAndRatePanels and PrivacyPanel must have
    // run already; otherwise StaticRef would be left with empty references.
    shared->RateuS = buttons->RateUs;
    shared->PrivacyPanel = buttons->GDPRPanel;
    shared->NativeAd = nativeAd;
}

// The panel canvas has to exist before the four builders that draw on it, and SharedPanels has to
// follow the two that fill in the controller's panels.
void OverlayController(Scene& scene, const AdsBuildSettings& settings) {
    auto root = scene.Spawn("MainMenuButtons");
    auto buttons = root.Add<MainMenuButtons>();
    InLevelBar(root, buttons);
    LoadingOverlay(root, buttons);
    auto panels = SpawnCanvas(scene, "PanelCanvas", kPanelOrder);
    panels.transform()->SetParent(root.transform(), false);
    ExitAndRatePanels(panels, buttons);
    PrivacyPanel(panels, buttons);
    SharedPanels(root, panels, buttons);
    StartUpObject(scene, settings, panels);
}

}  // namespace

void SpawnPersistentObjects(Scene& scene) {
    // The event manager stands for the whole set: if its instance is present, nothing is spawned
    // and the settings file is not read. A new persistent object therefore belongs below this
    // line, or every scene that calls this function would add another copy.
    if (EventManager::Instance) return;
    scene.Spawn("EventManager").Add<EventManager>();
    scene.Spawn("PersistableSO").Add<PersistableSO>();
    SoundManager(scene);
    const AdsBuildSettings settings =
        LoadAdsBuildSettings(ResolveAdsSettingsPath(kShippedAdsSettingsPath));
    AdPackage(scene, settings);
    OverlayController(scene, settings);
}
