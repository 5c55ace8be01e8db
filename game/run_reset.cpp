/*
 * Runs the static resets of the game's classes one after another, with no arguments, results or
 * conditions. The calls work on classes, not objects, so no scene has to be loaded.
 * WashingSceneManager shows what such a reset can be: it sets the static Instance to null and does
 * not destroy the component.
 */
#include "game/run_reset.h"

#include "game/ads/ads_defination.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/app_open_standby.h"
#include "game/ads/banner_promotion.h"
#include "game/ads/in_app_review.h"
#include "game/ads/internet_connectivity.h"
#include "game/ads/mobile_notification_script.h"
#include "game/ads/remote_setting_bridge.h"
#include "game/ads/reward_ad_loading.h"
#include "game/ads/thread_dispatcher.h"
#include "game/ads/toast_message.h"
#include "game/core/analytics_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/core/firebase_manager.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/core/sound_button.h"
#include "game/core/utility.h"
#include "game/flow/level_page_carousel.h"
#include "game/flow/level_selection.h"
#include "game/flow/loading_scene.h"
#include "game/flow/main_menu.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/static_ref.h"
#include "game/levels/level1/level1_manager.h"
#include "game/levels/level2/level2_manager.h"
#include "game/levels/level3/level3_manager.h"
#include "game/levels/level4/level4_manager.h"
#include "game/levels/building/contruction_scene_manager.h"
#include "game/levels/building/crane7.h"
#include "game/levels/decoration/decoration_scene_manager.h"
#include "game/levels/painting/paint_scene_manager.h"
#include "game/levels/level5/sand_scene_manager.h"
#include "game/levels/level6/drag_controller.h"
#include "game/levels/level6/level6_manager.h"
#include "game/levels/level7/cement_making_scene_manager.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/drill_crane.h"
#include "game/machines/vehicle_controller.h"
#include "game/prep/prep_reset.h"

// Meant for between runs: a component sets its Instance in Awake, so one cleared while its scene
// is up stays null until another Awake.
void ResetGameRunState() {
    // Scenes reach the hub through the static EventManager::Instance and test it only for null, so
    // a reference left from an earlier run would pass that test.
    EventManager::ResetRunState();
    PersistableSO::ResetRunState();
    AudioManager::ResetRunState();
    SOUNDBTN::ResetRunState();
    Singleton::ResetRunState();
    Utility::ResetRunState();
    // SelectedLevel here and LevelNumber in LevelSelection together choose which level the washing
    // opens next, so they need to start afresh together.
    MainMenu::ResetRunState();
    LevelSelection::ResetRunState();
    LevelPageCarousel::ResetRunState();
    LoadingScene::ResetRunState();
    // ShowCustomeAd belongs to this class; left true by one run, it would make the next washing
    // show the ad caller meant for a skip.
    MainMenuButtons::ResetRunState();
    StaticRef::ResetRunState();
    GameManager::ResetRunState();
    AdsDefination::ResetRunState();
    BannerPromotion::ResetRunState();
    StoneCrusherLevelManager::ResetRunState();
    SandSceneManager::ResetRunState();
    Level6Manager::ResetRunState();
    DragController::ResetRunState();
    CementMakingSceneManager::ResetRunState();
    VehicleController::ResetRunState();
    DrillCrane::ResetRunState();
    Level1Manager::ResetRunState();
    Level2Manager::ResetRunState();
    Level3Manager::ResetRunState();
    Level4Manager::ResetRunState();
    // The prep area is reset through one function of its own, so its classes are not named in this
    // list.
    ResetPrepRunState();
    ContructionSceneManager::ResetRunState();
    Crane7::ResetRunState();
    PaintSceneManager::ResetRunState();
    DecorationSceneManager::ResetRunState();
    AnalyticsManager::ResetRunState();
    FirebaseManager::ResetRunState();
    AdsManager::ResetRunState();
    AdsRemoteSettings::ResetRunState();
    AppOpenStandby::ResetRunState();
    ThreadDispatcher::ResetRunState();
    InAppReview::ResetRunState();
    InternetConnectivity::ResetRunState();
    MobileNotificationScript::ResetRunState();
    RemoteSettingBridge::ResetRunState();
    RewardAdLoading::ResetRunState();
    ToastMessage::ResetRunState();
}
