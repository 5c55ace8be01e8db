/*
 * Builds the menu's object tree in code and hands the pieces to the components that run it.
 * BuildMainMenuScene makes sure the persistent objects exist, then creates MainMenu, the backdrop
 * and one canvas; MainPanel, StagePanel and LevelPage fill that canvas and store what they made in
 * MainMenu, StageSelection, LevelSelection and LevelPageCarousel. Links between panels are made
 * last, when both ends exist. The stage panel and the level page start switched off, so the main
 * panel is what shows first. The object names matter as well: the playbook and some lookups here
 * find objects by them.
 */
#include "game/flow/menu_scene.h"

#include <vector>

#include "art/palette.h"
#include "engine/camera.h"
#include "engine/scene_kit.h"
#include "game/ads/ads_build_settings.h"
#include "game/ads/banner_promotion.h"
#include "game/ads/custom_ad_caller.h"
#include "game/ads/in_app_review.h"
#include "game/ads/mobile_notification_script.h"
#include "game/flow/backdrop_fit.h"
#include "game/flow/front_ui.h"
#include "game/flow/level_page_carousel.h"
#include "game/flow/level_selection.h"
#include "game/flow/main_menu.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/persistent_objects.h"
#include "game/flow/scene_flow.h"
#include "game/flow/stage_selection.h"

using namespace engine;
namespace palette = art::palette;

namespace {

constexpr int kLevels = scenes::kLevelsPerStage;
constexpr float kRoundButton = 110;
constexpr float kCardWidth = 520;
constexpr float kStageCardHeight = 400;
constexpr Color kClear{1, 1, 1, 0};  // takes presses, shows nothing

// Numbered("Page", 3) gives "Page3". The playbook builds its targets the same way, so the prefixes
// used below must stay as they are.
std::string Numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// A sprite drawn over `size` units of its parent, centred on (x, y).
ObjectBuilder& Fit(ObjectBuilder& object, const Sprite& sprite, Vector2 size, SortingLayer layer,
                   int step = 0) {
    // The sprite's bounds need not be centred on its origin, so the position is moved back by the
    // scaled offset. Bounds 4 wide centred at x = 1, fitted to 8 units, give scale 2 and a shift
    // of -2, which puts the picture's middle on the object's old position. Bounds of zero width or
    // height would divide by zero.
    const Rect b = sprite.bounds();
    const Vector2 scale{size.x / b.width, size.y / b.height};
    Vector3 at = object.transform()->localPosition();
    object.Sprite(sprite, layer, step)
        .At(at.x - b.center().x * scale.x, at.y - b.center().y * scale.y)
        .Scale(scale.x, scale.y);
    return object;
}

// The building site behind every panel, in canvas units: the layers of one 16:9 frame, and
// the crane's trolley with its hook, which move.
void Backdrop(Scene& scene, MainMenu& menu) {
    auto root = scene.Spawn("MenuBackdrop");
    root.Add<BackdropFit>();
    int step = 0;
    for (const char* layer : front_art::MenuLayers) {
        auto part = root.Child(layer);
        // Three steps a layer: the hook and its trolley go between the crane and the ground.
        Fit(part, part.SpriteNamed(layer), {BackdropFit::kFrameWidth, BackdropFit::kFrameHeight},
            SortingLayer::Scenery, 3 * step);
        ++step;
    }
    // The track is given in fractions of the frame, while the layers are centred on the root;
    // taking off 0.5 moves the origin from the corner to the middle. A track with x 0.4 and width
    // 0.2 has its centre at 0.5, so trackX is 0. trackTop is the upper edge, and the trolley hangs
    // half its height below it.
    const Rect track = front_art::TrolleyTrack();
    const float trackX = (track.x + track.width / 2 - 0.5f) * BackdropFit::kFrameWidth;
    const float trackTop = (track.y + track.height - 0.5f) * BackdropFit::kFrameHeight;
    const Vector2 trolley{110, 110 / front_art::RailingAspect};
    // The trolley shuttles about the middle of its track.
    auto railing = root.Child("RailingTrack").At(trackX, trackTop - trolley.y / 2).Child("Railing");
    // The trolley's picture is a child of its own because Fit scales the object it is given. The
    // hook is its sibling under Railing, so it moves with the trolley but keeps its own scale.
    auto body = railing.Child("Trolley");
    // With the crane at index 2, say, the crane is drawn at step 6 and the next layer at 9, which
    // leaves 7 for the hook and 8 for the trolley. The hook's 7 is written out below, so moving
    // the crane within MenuLayers means changing that number too.
    const int inFrontOfCrane = 3 * front_art::kCraneLayer + 1;
    Fit(body, body.SpriteNamed(front_art::Railing), trolley, SortingLayer::Scenery,
        inFrontOfCrane + 1);
    // The hook's sprite has its origin at the top of its cable, the point it rocks about.
    const Sprite& hook = root.SpriteNamed(front_art::Top);
    // One factor for both axes keeps the hook's proportions: bounds 4.6 high give 230 / 4.6 = 50.
    // It hangs from the trolley's lower edge, half a trolley height under Railing's origin.
    const float hookHeight = 230;
    const float scale = hookHeight / hook.bounds().height;
    railing.Child("Top").At(0, -trolley.y / 2).Sprite(hook, SortingLayer::Scenery, 7).Scale(scale);
    menu.Railing = railing;
    menu.Top = railing.object()->transform()->Find("Top");
}

// Spawned in the scene itself and not on the canvas, so its position is in scene units. The end
// colour has alpha 0, so the sparkles fade out towards a pale yellow. The caller gives the result
// to StageSelection.
Ref<ParticleSystem> Sparkles(Scene& scene) {
    // Between the two stage cards, thrown up and out over them.
    auto object = scene.Spawn("particle").At(0, 1.2f);
    auto sparkles = object.Add<ParticleSystem>();
    sparkles->sprite = &object.SpriteNamed(front_art::Sparkle);
    sparkles->duration = 0.6f;
    sparkles->rate = 30;
    sparkles->burst = 16;
    sparkles->lifetime = 1.6f;
    sparkles->speed = 3.4f;
    sparkles->directionDegrees = 90;
    sparkles->spreadDegrees = 150;
    sparkles->gravity = 1.2f;
    sparkles->size = 0.7f;
    sparkles->startColor = Color::white();
    sparkles->endColor = Color(1, 0.95f, 0.6f, 0);
    sparkles->sortingOrder = SortingLayer::Effects + 0;
    return sparkles;
}

void MainPanel(ObjectBuilder canvas, const Ref<MainMenu>& menu) {
    auto panel = canvas.Child("MainMenuPanel").Stretch();
    menu->MainMenuPanel = panel;
    auto title = panel.Child("TitlePlate")
                     .Anchor({0.5f, 1}, {-190, -120}, {200 * front_art::TitleAspect, 200})
                     .Image(front_art::TitlePlate)
                     .NoRaycast();
    auto name = title.Child("GameName");
    front_ui::Cover(name, front_art::TitleTextRect())
        .Text("Bricklane Haulers", 40, TextAnchor::MiddleCenter, palette::Outline);

    // The pressable area is an invisible panel and the picture is its child. MainMenu is given
    // only the picture, so scaling that leaves the outer 270 by 270 rectangle unchanged.
    auto play = panel.Child("Play")
                    .Anchor({0.5f, 0.5f}, {-170, -95}, {270, 270})
                    .Panel(kClear)
                    .Button(menu, &MainMenu::Play);
    menu->PlayButton = play.Child("PlayButton").Stretch().Image(front_art::ButtonPlayBig);

    panel.Child("ShowSubButton")
        .Anchor({0, 0}, {80, 80}, {kRoundButton, kRoundButton})
        .Image(front_art::ButtonSettings)
        .Button(menu, &MainMenu::ShowSubButton);
    auto sub = panel.Child("SubButtons").Anchor({0, 0}, {80, 420}, {kRoundButton, 560});
    struct Small {
        const char* name;
        const char* sprite;
        void (MainMenu::*op)();
    };
    // The table's order is the order from the bottom up: centres lie at 45 + 94 * i, so the sixth
    // is at 515 and its upper edge at 559, just inside the column's height of 560. A seventh entry
    // needs a taller column and a higher loop bound.
    const Small small[] = {
        {"SoundButton", front_art::ButtonSoundOn, &MainMenu::ToogleSound},
        {"personlizedAd", front_art::ButtonPersonalisedOn, &MainMenu::TogglePersonlizedAds},
        {"ShowPrivacyPolicy", front_art::ButtonPrivacy, &MainMenu::ShowPrivacyPolicy},
        {"ShowTerms", front_art::ButtonTerms, &MainMenu::ShowTerms},
        {"ShowMoreGames", front_art::ButtonMoreGames, &MainMenu::ShowMoreGames},
        {"RateUs", front_art::ButtonStar, &MainMenu::RateUs},
    };
    std::vector<Ref<Transform>> pulsing;
    for (int i = 0; i < 6; ++i) {
        auto b = sub.Child(small[i].name)
                     .Anchor({0.5f, 0}, {0, 45 + 94.f * static_cast<float>(i)}, {88, 88})
                     .Image(small[i].sprite)
                     .Button(menu, small[i].op);
        pulsing.push_back(b.transform());
    }
    sub.Add<ScaleButton>()->Button = pulsing;
    sub.Active(false);
    menu->SubButtons = sub;
    // Both images are looked up by the names in the table above, so a rename there has to be
    // repeated here. MainMenu keeps them together with the on and off sprites, which lets it swap
    // the pictures.
    menu->SoundButton =
        sub.object()->transform()->Find("SoundButton")->gameObject()->GetComponent<engine::Image>();
    menu->personlizedAd = sub.object()
                              ->transform()
                              ->Find("personlizedAd")
                              ->gameObject()
                              ->GetComponent<engine::Image>();
    menu->SoundOn = &canvas.SpriteNamed(front_art::ButtonSoundOn);
    menu->SoundOff = &canvas.SpriteNamed(front_art::ButtonSoundOff);
    menu->PersonlizedAdsActive = &canvas.SpriteNamed(front_art::ButtonPersonalisedOn);
    menu->PersonlizedAdsDeActive = &canvas.SpriteNamed(front_art::ButtonPersonalisedOff);

    auto tile = panel.Child("Crosspormotion")
                    .Anchor({1, 0}, {-95, 95}, {150 * front_art::CrossPromoAspect, 150})
                    .Image(front_art::CrossPromoFrame);
    auto icon = tile.Child("icon");
    front_ui::Cover(icon, front_art::CrossPromoIconRect())
        .Image(front_art::PromoIcons[0])
        .NoRaycast();
    auto promotion = tile.Add<BannerPromotion>();
    for (const char* sprite : front_art::PromoIcons)
        promotion->promoSprites.push_back(&tile.SpriteNamed(sprite));
    promotion->GameLinks.assign(std::begin(kPromotedGames), std::end(kPromotedGames));
    // The settings that SpawnPersistentObjects reads are local to that function, so the store
    // prefix is loaded here again from the same path.
    promotion->storeAppPrefix =
        LoadAdsBuildSettings(ResolveAdsSettingsPath(kShippedAdsSettingsPath)).StoreAppPrefix;
    promotion->icon = icon.Get<engine::Image>();
    tile.Button(promotion, &BannerPromotion::GoToLink);
    menu->Crosspormotion = tile;
}

void StagePanel(ObjectBuilder canvas, const Ref<MainMenu>& menu) {
    auto panel = canvas.Child("StagePanel").Stretch();
    auto stage = panel.Add<StageSelection>();
    // The width follows from the fixed height: an aspect of 1.2 gives 480 by 400. The card centres
    // are 500 apart, so an aspect above 1.25 would make the two cards overlap.
    const Vector2 card{kStageCardHeight * front_art::StageCardAspect, kStageCardHeight};
    auto building = panel.Child("SelectBuilding")
                        .Anchor({0.5f, 0.5f}, {-250, -10}, card)
                        .Panel(kClear)
                        .Button(stage, &StageSelection::SelectBuilding);
    auto house = panel.Child("SelectHouse")
                     .Anchor({0.5f, 0.5f}, {250, -10}, card)
                     .Panel(kClear)
                     .Button(stage, &StageSelection::SelectHouse);
    // The order is the stage number used elsewhere: 0 is the building, 1 the house.
    // StageSelection's level panel and particles are still unset here; BuildMainMenuScene fills
    // them in once those objects exist.
    stage->Buttons = {building.Child("Buttons0").Stretch().Image(front_art::StageBuilding),
                      house.Child("Buttons1").Stretch().Image(front_art::StageHouse)};
    panel.Child("StageToHome")
        .Anchor({0, 1}, {85, -85}, {120, 120})
        .Image(front_art::ButtonHome)
        .Button(menu, &MainMenu::StageToHome);
    stage->StagePanel = panel;
    menu->StagePanel = panel;
    panel.Active(false);
}

// One page per level: the halo, the picture (the button), the lock and the video offer.
void Page(ObjectBuilder content, int i, LevelSelection& levels, LevelPageCarousel& carousel,
          const Ref<LevelSelection>& self) {
    // Each call appends one entry to every per-level list of LevelSelection and LevelPageCarousel,
    // so the pages must be made in order from 0 for a list index to equal the level. `levels` and
    // `self` are the same component: the first is filled here, the second is kept by the button's
    // handler.
    auto page = content.Child(Numbered("Page", i));
    const Vector2 card{kCardWidth, kCardWidth / front_art::LevelCardAspect};
    // The page showing twinkles at its card's top corners.
    auto tab = page.Child(Numbered("BackTabs", i)).Anchor({0.5f, 0.5f}, {0, 0}, card);
    for (int corner = 0; corner < 2; ++corner)
        tab.Child(Numbered("Twinkle", corner))
            .Anchor({static_cast<float>(corner), 1}, {corner ? -6.f : 6.f, -6}, {90, 90})
            .Image(front_art::Sparkle)
            .NoRaycast();
    carousel.BackTabs.push_back(tab.Active(false));
    // A lambda is used here because the handler has to carry the level number, which the
    // member-function form used for the other buttons does not. It tests `self` first, so a press
    // does nothing once that reference is empty.
    auto picture = page.Child(Numbered("Levels", i))
                       .Anchor({0.5f, 0.5f}, {0, 0}, card)
                       .Image(front_art::LevelPicture(0, i))
                       .Button([self, i] {
                           if (self) self->SelectLevel(i);
                       });
    levels.Levels.push_back(picture.Get<engine::Image>());
    // Only level 0 starts without its lock. The lock and the video offer are children of the
    // picture, so they slide with the page.
    levels.Locks.push_back(picture.Child(Numbered("Locks", i))
                               .Anchor({0.5f, 0.5f}, {0, 10}, {140, 140})
                               .Image(front_art::LevelLock)
                               .Active(i != 0));
    levels.WatchVideo.push_back(
        picture.Child(Numbered("WatchVideo", i))
            .Anchor({1, 0}, {-70, 70}, {150 * front_art::WatchVideoAspect, 150})
            .Image(front_art::WatchVideo)
            .Active(false));
    // One set of pages serves both stages: the picture starts with stage 0's sprite, and both
    // sprites are stored under the same index for swapping.
    levels.buildingLevelsSprites.push_back(&page.SpriteNamed(front_art::LevelPicture(0, i)));
    levels.HouseLevelsSprites.push_back(&page.SpriteNamed(front_art::LevelPicture(1, i)));
}

void LevelPage(Scene& scene, ObjectBuilder canvas, const Ref<MainMenu>& menu) {
    auto panel = canvas.Child("LevelSelectionPanel").Stretch();
    auto levels = panel.Add<LevelSelection>();
    // Where the pages slide: the full width, between the bullets and the top buttons.
    auto view = panel.Child("LevelPageCarousel").Stretch({0, 150}, {0, 120}).Panel(kClear);
    // The mask cuts off the neighbouring pages outside the view. With vertical movement and
    // inertia off, a drag moves the pages sideways only and they do not coast on after release.
    view.Add<RectMask2D>();
    auto scroll = view.Add<ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    auto content = view.Child("Content").Stretch();
    scroll->content = RectTransform::Of(*content.object());
    auto carousel = view.Add<LevelPageCarousel>();
    for (int i = 0; i < kLevels; ++i) Page(content, i, *levels, *carousel, levels);
    carousel->selectionpanelSound = view.Clip("selectionpanelSound");

    // Each bullet has a 44-unit slot with its centre in the middle. Ten levels make a row 440 wide
    // with centres from 22 to 418, and pictures 36 wide leave gaps of 8.
    auto bullets = panel.Child("Pagination").Anchor({0.5f, 0}, {0, 115}, {44.f * kLevels, 40});
    for (int i = 0; i < kLevels; ++i) {
        auto bullet = bullets.Child(Numbered("Bullet", i))
                          .Anchor({0, 0.5f}, {22 + 44.f * static_cast<float>(i), 0}, {36, 36})
                          .Image(front_art::BulletOff);
        auto lit = bullet.Child("On").Stretch().Image(front_art::BulletOn).NoRaycast();
        // A toggle that is not interactable is drawn in its disabled tint, so white keeps the
        // bullet's own colours. The graphic is set before the first state so that "On" shows for
        // bullet 0 alone; the playbook reads the current page from those "On" objects.
        bullet.With<Toggle>([&](Toggle& t) {
            // The bullets only show the page; the child moves pages with the arrows and a swipe.
            t.interactable = false;
            t.colors.disabledColor = Color::white();
            t.graphic = lit.Get<engine::Image>();
            t.SetIsOnWithoutNotify(i == 0);
        });
    }
    carousel->Pagination = bullets;
    // Both arrows get a Button without a handler, and the carousel receives the objects.
    carousel->NextButton =
        panel.Child("NextButton")
            .Anchor({1, 0.5f}, {-75, 15}, {110, 110 / front_art::PageArrowAspect})
            .Image(front_art::PageNext)
            .With<Button>([](Button&) {});
    carousel->PrevButton = panel.Child("PrevButton")
                               .Anchor({0, 0.5f}, {75, 15}, {110, 110 / front_art::PageArrowAspect})
                               .Image(front_art::PagePrev)
                               .With<Button>([](Button&) {});
    auto hint = panel.Child("Indicator")
                    .Anchor({0.5f, 0.5f}, {-40, -150}, {120, 140})
                    .Image(front_art::Hint)
                    .NoRaycast()
                    .Active(false);
    // The carousel and LevelSelection share this one hint object, so either of them can show or
    // hide it for both.
    carousel->Indicator = hint;
    levels->Indicator = hint;
    levels->AdCAller = panel.Child("AdCAller").Active(false);
    levels->AdCAller->AddComponent<CustomAdCaller>();
    panel.Child("HomeLevelSelection")
        .Anchor({0, 1}, {85, -85}, {120, 120})
        .Image(front_art::ButtonHome)
        .Button(menu, &MainMenu::HomeLevelSelection);
    menu->LevelSelectionPanel = panel;
    (void)scene;
    panel.Active(false);
}

// The overlay the menu shows on a panel change is the persistent one, so the panels and the
// menu share one bar and one completion.
Ref<GameObject> PersistentOverlay(Scene& scene) {
    // The static instance covers a controller that has survived from an earlier scene. It may
    // still be empty when SpawnPersistentObjects has just made the controller during this same
    // build, so the object is then looked up by name. If both fail the result is null and the menu
    // gets no overlay.
    Ref<MainMenuButtons> buttons = MainMenuButtons::instance;
    if (!buttons)
        if (auto made = scene.FindObject("MainMenuButtons"))
            buttons = made->GetComponent<MainMenuButtons>();
    return buttons ? buttons->LoadingPanel : nullptr;
}

}  // namespace

// The order of calls matters. The persistent objects come before PersistentOverlay looks for their
// loading panel, and StagePanel and LevelPage come before the lines that read menu->StagePanel and
// menu->LevelSelectionPanel.
void BuildMainMenuScene(Scene& scene) {
    scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<Camera>()->backgroundColor =
        palette::Sky;
    // Opened on its own (--scene MainMenu) the menu brings the run's persistent objects.
    SpawnPersistentObjects(scene);

    auto root = scene.Spawn("MainMenu");
    auto menu = root.Add<MainMenu>();
    menu->MainMenuBG = root.Clip("MenuMusic");
    menu->SelectionScene = root.Clip("WorkMusic");
    Backdrop(scene, *menu);

    auto canvas = SpawnCanvas(scene, "MenuCanvas");
    MainPanel(canvas, menu);
    StagePanel(canvas, menu);
    LevelPage(scene, canvas, menu);
    auto stage = menu->StagePanel->GetComponent<StageSelection>();
    stage->LevelSelectionPanel = menu->LevelSelectionPanel;
    stage->particle = Sparkles(scene);
    menu->Loading = PersistentOverlay(scene);

    scene.Spawn("InAppReview").Add<InAppReview>();
    scene.Spawn("MobileNotificationScript").Add<MobileNotificationScript>();
}
