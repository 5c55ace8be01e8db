/*
 * Runs the decoration level from the hub's events and the taps on the category buttons. A tap
 * opens one list, picking a piece pans the camera to its spot, and placing one leads to
 * HideScrollviewItem(), which retires the category when its list is empty and then asks
 * CheckLevelCompleted() whether any button is left. Progress has no counter: it is read from which
 * pieces and buttons are still active, so hiding one marks it as done. The piece meant by an event
 * is the one selected in the event system.
 */
#include "game/levels/decoration/decoration_scene_manager.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/building/drag_construction_scroll_view_item.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/machine_calls.h"
#include "game/machines/pan_camera.h"

using namespace engine;
using machine::Show;

namespace {

Ref<GameObject> Selected() {
    EventSystem* events = EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

}  // namespace

void DecorationSceneManager::Awake() {
    Instance = Ref<DecorationSceneManager>(this);
}

// Only the current holder clears Instance, so a manager that has already taken over is not wiped
// out by the old one going away.
void DecorationSceneManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DecorationSceneManager::Start() {
    // Done before the hub check, so the buttons pulse even without a hub.
    ScaleItems(true);
    EventManager* hub = machine::Hub("DecorationSceneManager");
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, &DecorationSceneManager::OnLoadingComplete);
    hub->OnPickItem.AddListener(this, &DecorationSceneManager::OnPickItem);
    // This event and OnitemAssemble below differ only in the case of one letter: this one retires
    // the piece, the other sets off the sparkle. The placed piece must still be selected when it
    // arrives.
    hub->OnItemAssemble.AddListener(this, [this](int) {
        Ref<GameObject> button = Selected();
        if (!button) return;
        Ref<Transform> list = button->transform()->parent();
        HideScrollviewItem(list ? list->gameObject() : nullptr);
    });
    hub->OnitemAssemble.AddListener(this, [this](Vector3 at) {
        if (!particle) return;
        particle->transform()->SetPosition(at);
        particle->Play();
    });
}

void DecorationSceneManager::OnLoadingComplete() {
    machine::Music(DecorationScene, 1);
    Show(DragController, true);
    Show(TapIndicator, true);
    if (DragController)
        if (auto drag = DragController->GetComponent<DragConstructionScrollViewItem>())
            drag->isStartGame = true;
    worksite::HideBannerAndMrec();
}

void DecorationSceneManager::OnPickItem() {
    if (DragIndicator) Show(DragIndicator->gameObject(), false);
    Ref<GameObject> button = Selected();
    if (!button || !Camera) return;
    auto pan = button->GetComponent<PanCamera>();
    if (!pan) return;
    DOMove(Camera, {pan->Pan.x, pan->Pan.y, -10}, 0.5f).SetEase(Ease::Linear);
    machine::Sound(&AudioManager::ZoomIn);
}

void DecorationSceneManager::ScaleItems(bool on) {
    if (on) {
        // Old pulses are stopped first so that no button gets two. The size returns to 1 before
        // the new tween, because a yoyo swings between the size it starts from and 1.1.
        for (Tweener& pulse : itemsScale) pulse.Kill();
        itemsScale.clear();
        for (const auto& button : ScrollviewItems) {
            if (!button) continue;
            Ref<Transform> t = button->transform();
            t->SetLocalScale({1, 1, 1});
            itemsScale.push_back(DOScale(t, 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo));
        }
        return;
    }
    for (size_t i = 0; i < itemsScale.size() && i < ScrollviewItems.size(); ++i) {
        if (ScrollviewItems[i]) ScrollviewItems[i]->transform()->SetLocalScale({1, 1, 1});
        itemsScale[i].Kill();
    }
    itemsScale.clear();
}

void DecorationSceneManager::ShowSubView(Ref<GameObject> item) {
    machine::Sound(&AudioManager::ItemPick);
    for (const auto& list : Items) Show(list, false);
    if (Subview) Show(Subview->gameObject(), true);
    ScaleItems(false);
    Show(item, true);
    Show(TapIndicator, false);
    // The slide is started once and loops for good; later taps only show the hand again.
    if (!isDragIndicatorActive && DragIndicator) {
        isDragIndicatorActive = true;
        DOLocalMove(DragIndicator, kDragHintEnd, 1).SetLoops(-1, LoopType::Restart);
    }
    if (DragIndicator) Show(DragIndicator->gameObject(), true);
}

void DecorationSceneManager::HideScrollviewItem(Ref<GameObject> subList) {
    // The count runs from 0 to 9 and the ad comes at 9, so on the tenth piece; the building's 18
    // pieces bring one ad. A null list is counted too.
    if (Adcount == kPiecesPerAd - 1) {
        Adcount = 0;
        Debug::Log("Show Ad!", "DecorationSceneManager");
        machine::Interstitial();
    } else {
        ++Adcount;
    }
    if (!subList) return;
    // An active piece is still to be placed, so a placed one has to be switched off before this
    // runs.
    for (Transform* piece : subList->transform()->children())
        if (piece->gameObject()->activeSelf()) return;
    // The button must be hidden before CheckLevelCompleted() looks for active ones. The tap hand
    // is also shown before that call, which hides it again when the level is over.
    if (auto view = subList->GetComponent<DecorationSubView>()) Show(view->ViewItem, false);
    if (Subview) Show(Subview->gameObject(), false);
    ScaleItems(true);
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    Show(TapIndicator, true);
    if (DragIndicator) Show(DragIndicator->gameObject(), false);
    CheckLevelCompleted();
}

void DecorationSceneManager::CheckLevelCompleted() {
    for (const auto& button : ScrollviewItems)
        if (button && button->activeSelf()) return;
    // The report, the save and the glide happen once, however often the check is repeated.
    if (finished_) return;
    finished_ = true;
    Show(Scrollview, false);
    Show(TapIndicator, false);
    worksite::ReportLevelCompleted(kLevelNumber);
    SaveLevelCompleted();
    Debug::Log("Level Completed!", "DecorationSceneManager");
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    machine::Sound(&AudioManager::completedSound, 0.5f);
    if (!Camera) return;
    // Chosen by the menu's level and not by the scene builder's stage, so the two must agree: 0 is
    // the building in both.
    Vector3 view = MainMenu::SelectedLevel == 0 ? kBuildingView : kHouseView;
    DOMove(Camera, view, kGlideSeconds).SetEase(Ease::Linear).OnComplete([this] {
        StartCoroutine(LevelDone());
    });
}

// Starts when the 2 s glide ends, so the menu comes about 5 s after the last piece.
Routine DecorationSceneManager::LevelDone() {
    co_await Wait(kToMenu);
    SceneManager::LoadScene("MainMenu");
}
