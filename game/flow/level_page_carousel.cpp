/*
 * Snaps a horizontal scroll view to whole pages. Awake lays the pages out and records the
 * content's position for each one; that table must exist before a move can find its target.
 * Buttons, swipes and the end of loading go through Go, which sets the target and tells the
 * bullets, tabs and listeners, while a slow drag only picks the nearest recorded position. Update
 * then eases the content there, and a new drag cancels the easing.
 */
#include "game/flow/level_page_carousel.h"

#include <cmath>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui_selectable.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu_buttons.h"

using namespace engine;

namespace {
// Share of the remaining distance covered per second: at 60 frames a second, 7.5 / 60 moves the
// content an eighth of the way each frame.
constexpr float kLerpSpeed = 7.5f;
constexpr float kArrived = 0.005f;
constexpr float kFinalApproach = 10;
constexpr float kIndicatorBlink = 0.5f;

void SetInteractable(const Ref<GameObject>& object, bool on) {
    if (!object) return;
    if (auto button = object->GetComponent<Button>()) button->interactable = on;
}
}  // namespace

Ref<RectTransform> LevelPageCarousel::Container() const {
    return _screensContainer;
}

void LevelPageCarousel::Awake() {
    scroll_ = GetComponent<ScrollRect>();
    if (!scroll_ || !scroll_->content) {
        Debug::LogError("the carousel needs a scroll view with content", "LevelPageCarousel");
        return;
    }
    _screensContainer = scroll_->content;
    RectTransform& content = *_screensContainer;
    const Rect view = RectTransform::Of(*gameObject())->rect();
    const int pages = content.transform()->childCount();
    for (int i = 0; i < pages; ++i) {
        auto page = RectTransform::Of(*content.transform()->GetChild(i)->gameObject());
        // Anchor and pivot both sit on the left edge, so page i starts exactly i view widths from
        // the content's left.
        page->SetAnchors({0, 0.5f}, {0, 0.5f});
        page->pivot = {0, 0.5f};
        page->sizeDelta = {view.width, view.height};
        page->SetAnchoredPosition({static_cast<float>(i) * view.width, 0});
    }
    // With stretched anchors, the right offset is the width added beyond the parent: five pages of
    // 800 give 3200. CurrentScreen depends on this measure.
    content.SetAnchors({0, 0}, {1, 1});
    content.pivot = {0, 0.5f};
    content.SetOffsetMin({0, 0});
    content.SetOffsetMax({static_cast<float>(std::max(pages - 1, 0)) * view.width, 0});

    _screens = std::max(pages, 1);
    _lerp = false;
    _positions.clear();
    // A single page (or none) has only the one position: no division by zero pages apart.
    if (_screens < 2 || view.width <= 0) {
        scroll_->SetHorizontalNormalizedPosition(0);
        _positions.assign(static_cast<size_t>(_screens), content.transform()->localPosition());
    } else {
        // The scroll view itself is sent to each page and the resulting position is read back;
        // five pages use 0, 0.25, 0.5, 0.75 and 1. The loop ends on the last page, hence the
        // scroll back to the starting page, which counts from 1.
        const float last = static_cast<float>(_screens - 1);
        for (int i = 0; i < _screens; ++i) {
            scroll_->SetHorizontalNormalizedPosition(static_cast<float>(i) / last);
            _positions.push_back(content.transform()->localPosition());
        }
        scroll_->SetHorizontalNormalizedPosition(static_cast<float>(_startingScreen - 1) / last);
    }
    // Read after the scroll back, because scrolling shifts both offsets; only at the first page is
    // the right one the full scroll distance.
    _containerSize = static_cast<int>(content.offsetMax().x);

    Ref<LevelPageCarousel> self(this);
    if (NextButton)
        if (auto b = NextButton->GetComponent<Button>())
            b->onClick.AddListener([self] { self->NextScreen(); }, this);
    if (PrevButton)
        if (auto b = PrevButton->GetComponent<Button>())
            b->onClick.AddListener([self] { self->PreviousScreen(); }, this);
}

// Derives the page from how far the content has scrolled. Five pages of 800 have a size of 3200:
// offset 800 gives 1.25, so page 1, and the last page's 3200 is clamped to 3199, giving 4 instead
// of 5. The boundaries lie every 640 units, not halfway between pages.
int LevelPageCarousel::CurrentScreen() const {
    if (!_screensContainer || _screens < 2 || _containerSize < 2) return 0;
    float offset = std::fabs(_screensContainer->offsetMin().x);
    offset = Mathf::Clamp(offset, 1, static_cast<float>(_containerSize - 1));
    return static_cast<int>(offset / static_cast<float>(_containerSize) *
                            static_cast<float>(_screens));
}

// Listeners are told first, even without bullets. Update calls this on each frame of the final
// approach, so they must accept the same page repeatedly.
void LevelPageCarousel::ChangeBulletsInfo(int page) {
    if (EventManager::Instance) EventManager::Instance->OnChangeScreen.Invoke(page);
    if (!Pagination || page < 0) return;
    Ref<Transform> bullets = Pagination->transform();
    for (int i = 0; i < bullets->childCount(); ++i)
        if (auto toggle = bullets->GetChild(i)->gameObject()->GetComponent<Toggle>())
            toggle->SetIsOn(i == page);
}

void LevelPageCarousel::ShowBackTab(int page) {
    for (auto& tab : BackTabs) flow::SetShown(tab, false);
    if (page >= 0 && page < static_cast<int>(BackTabs.size()))
        flow::SetShown(BackTabs[static_cast<size_t>(page)], true);
    else
        Debug::LogWarning("no back tab for page " + std::to_string(page), "LevelPageCarousel");
}

void LevelPageCarousel::SetButtons(bool nextOn, bool prevOn) {
    SetInteractable(NextButton, nextOn);
    SetInteractable(PrevButton, prevOn);
}

void LevelPageCarousel::Update() {
    if (_lerp && _screensContainer) {
        Ref<Transform> content = _screensContainer->transform();
        // Capped at 1 so that a frame longer than about 0.13 seconds lands on the target instead
        // of overshooting it.
        const float t = std::min(kLerpSpeed * Time::deltaTime(), 1.f);
        content->SetLocalPosition(Vector3::Lerp(content->localPosition(), _lerp_target, t));
        const float left = Vector3::Distance(content->localPosition(), _lerp_target);
        if (left < kArrived) _lerp = false;
        if (left < kFinalApproach) ChangeBulletsInfo(CurrentScreen());
    }
    // Counts frames, not time: the limit of 30 is half a second at 60 frames a second.
    if (_fastSwipeTimer) ++_fastSwipeCounter;
}

void LevelPageCarousel::Go(const Move& move) {
    flow::Sound(selectionpanelSound);
    _lerp = true;
    if (move.target >= 0 && move.target < static_cast<int>(_positions.size()))
        _lerp_target = _positions[static_cast<size_t>(move.target)];
    ChangeBulletsInfo(move.target);
    ShowBackTab(move.target);
    SetButtons(move.nextOn, move.prevOn);
    StopCoroutine(blink_);
    blink_ = StartCoroutine(ShowIndicator());
    // The content has not moved yet, so this tests the page being left. With five pages,
    // NextScreen from page 3 matches _screens - 2 and switches Next off, as page 4 is the last.
    if (CurrentScreen() == move.thenIfOn) SetButtons(move.thenNextOn, move.thenPrevOn);
}

void LevelPageCarousel::NextScreen() {
    flow::Sound(&AudioManager::ButtonClick);
    const int current = CurrentScreen();
    if (current < _screens - 1) Go({current + 1, true, true, _screens - 2, false, true});
}

void LevelPageCarousel::PreviousScreen() {
    flow::Sound(&AudioManager::ButtonClick);
    const int current = CurrentScreen();
    if (current >= 1) Go({current - 1, true, true, 1, true, false});
}

// Starts from the page stored when the drag began, because the drag may already have carried the
// content over a page boundary; asking CurrentScreen here could skip a page.
void LevelPageCarousel::NextScreenCommand() {
    if (_currentScreen < _screens - 1)
        Go({_currentScreen + 1, true, true, _screens - 2, false, true});
}

void LevelPageCarousel::PrevScreenCommand() {
    if (_currentScreen >= 1) Go({_currentScreen - 1, true, true, 0, true, false});
}

void LevelPageCarousel::ChangePage(int page) {
    if (CurrentScreen() < _screens) Go({page, true, page > 0, _screens - 2, false, true});
}

Routine LevelPageCarousel::ShowIndicator() {
    if (!Indicator) co_return;
    Indicator->SetActive(false);
    // The indicator may be gone after the wait, so it is tested again.
    co_await Wait(kIndicatorBlink);
    if (Indicator) Indicator->SetActive(true);
}

void LevelPageCarousel::StartOfDrag() {
    if (_screensContainer) _startPosition = _screensContainer->transform()->localPosition();
    _fastSwipeCounter = 0;
    _fastSwipeTimer = true;
    _currentScreen = CurrentScreen();
}

// Both drag events come here, and whichever is first records the start. _startDrag then stays
// false until the drag ends, so later events only cancel the easing.
void LevelPageCarousel::DragNotification() {
    _lerp = false;
    if (_startDrag) {
        StartOfDrag();
        _startDrag = false;
    }
}

void LevelPageCarousel::OnBeginDrag(PointerEventData&) {
    DragNotification();
}

void LevelPageCarousel::OnDrag(PointerEventData&) {
    DragNotification();
}

void LevelPageCarousel::OnEndDrag(PointerEventData&) {
    if (!scroll_ || !scroll_->horizontal || !_screensContainer) return;
    _startDrag = true;
    // The snap takes over from the view's own coasting.
    scroll_->StopMovement();
    const Vector3 now = _screensContainer->transform()->localPosition();
    if (UseFastSwipe) {
        fastSwipe = false;
        _fastSwipeTimer = false;
        // A flick must be both short and far. The content moves left towards later pages: from
        // -800 to -950 is 150 units, over the default 100, and goes to the next page.
        if (_fastSwipeCounter <= _fastSwipeTarget &&
            std::fabs(_startPosition.x - now.x) > static_cast<float>(FastSwipeThreshold)) {
            fastSwipe = true;
            if (_startPosition.x > now.x)
                NextScreenCommand();
            else
                PrevScreenCommand();
            return;
        }
    }
    _lerp = true;
    float best = 0;
    for (size_t i = 0; i < _positions.size(); ++i) {
        const float d = Vector3::Distance(now, _positions[i]);
        // The first page seeds the search; on a tie the earlier page wins.
        if (i == 0 || d < best) {
            best = d;
            _lerp_target = _positions[i];
        }
    }
}

void LevelPageCarousel::Start() {
    if (EventManager::Instance)
        EventManager::Instance->OnLoadingComplete.AddListener(
            this, &LevelPageCarousel::OnLoadingComplete);
}

void LevelPageCarousel::OnLoadingComplete() {
    if (!gameObject()->activeInHierarchy()) return;
    ChangeBulletsInfo(CurrentScreen());
    ShowBackTab(CurrentScreen());
    const int played = Singleton::SelectedLevel;
    // The flag reads the other way round from its name: false means the carousel has not been
    // opened yet in this run. Later openings go one page past the level played, so 3 leads to page
    // 4, while 9 and above lead to page 0.
    if (!isFirstTimeOpen) {
        isFirstTimeOpen = true;
        ChangePage(0);
    } else if (played > 8) {
        ChangePage(0);
    } else {
        index = played + 1;
        ChangePage(index);
    }
    if (played == 0) {
        StopCoroutine(blink_);
        blink_ = StartCoroutine(ShowIndicator());
    }
    if ((played == 2 || played == 6) && MainMenuButtons::instance)
        MainMenuButtons::instance->ShowRateusPanel();
    // Has to follow ChangePage, which switches Next on.
    if (played == 8) SetInteractable(NextButton, false);
}
