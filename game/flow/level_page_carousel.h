#pragma once
// The level carousel: a horizontal scroll view with one page per level that snaps to a page
// after every drag. A quick flick (within 30 frames, more than 100 units) moves exactly one
// page; a slow drag settles on the nearest page. The page buttons move one page, the bullets
// show which page is up, and every page change is told to the level page through
// OnChangeScreen.
//
// On opening it goes to page 0 the first time in a run (and after the menu's Home); coming
// back from a level it goes to the level after the one played (page 0 after the last).

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll_rect.h"

class LevelPageCarousel : public engine::Component {
  public:
    static inline bool isFirstTimeOpen = false;

    engine::Ref<engine::GameObject> Pagination;  // its children are the bullet toggles
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> PrevButton;
    std::vector<engine::Ref<engine::GameObject>> BackTabs;  // one per page
    engine::Ref<engine::GameObject> Indicator;
    const engine::AudioClip* selectionpanelSound = nullptr;
    bool UseFastSwipe = true;
    int FastSwipeThreshold = 100;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void NextScreen();
    void PreviousScreen();
    void ChangePage(int index);
    int CurrentScreen() const;

    int screens() const { return _screens; }
    const std::vector<engine::Vector3>& positions() const { return _positions; }

    static void ResetRunState() { isFirstTimeOpen = false; }

  private:
    struct Move {
        int target;
        bool nextOn, prevOn;  // the page buttons during the move
        int thenIfOn;         // afterwards, when CurrentScreen() equals this...
        bool thenNextOn, thenPrevOn;
    };
    void Go(const Move& move);
    void NextScreenCommand();
    void PrevScreenCommand();
    void ChangeBulletsInfo(int page);
    void ShowBackTab(int page);
    void SetButtons(bool nextOn, bool prevOn);
    void DragNotification();
    void StartOfDrag();
    void OnLoadingComplete();
    engine::Routine ShowIndicator();
    engine::Ref<engine::RectTransform> Container() const;

    engine::Ref<engine::ScrollRect> scroll_;
    engine::Ref<engine::RectTransform> _screensContainer;
    int _screens = 1;
    int _startingScreen = 1;
    std::vector<engine::Vector3> _positions;
    bool _lerp = false;
    engine::Vector3 _lerp_target;
    int _containerSize = 0;
    bool _fastSwipeTimer = false;
    int _fastSwipeCounter = 0;
    int _fastSwipeTarget = 30;
    bool _startDrag = true;
    engine::Vector3 _startPosition;
    int _currentScreen = 0;
    int index = 0;
    bool fastSwipe = false;
    engine::Coroutine blink_;
};
