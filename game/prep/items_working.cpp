/*
 * Turns contacts between a tool and the spots into finished counts, a progress bar and the end of
 * a step. Soap, leaf and brush work starts on trigger enter, while paint, dust, wax and buff
 * change the spot's Alpha by one step per stay callback. Finished spots raise levelcompletecount,
 * and reaching the total from WashingSceneManager invokes OnItemWorkingCompleted. That same event
 * comes back to the tools, which stop their working sound and start counting from 0 again.
 */
#include "game/prep/items_working.h"

#include <algorithm>
#include <exception>

#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween_shortcuts.h"
#include "game/core/event_manager.h"
#include "game/prep/prep_calls.h"
#include "game/prep/washing_items.h"
#include "game/prep/washing_scene_manager.h"

using namespace engine;

namespace {

constexpr float kFoamScale = 2, kFoamTime = 0.5f;
constexpr float kBlowTime = 3;
constexpr float kScrubTime = 0.5f, kDustScrubTime = 0.2f;
// A fading spot below this opacity jumps to 0. Paint starting at an Alpha of 1 loses 0.03 a step:
// 26 steps leave 0.22, and the 27th would give 0.19, so it becomes 0.
constexpr float kSnapToClear = 0.2f;
// Repeated steps of 0.01 gather rounding error, so dust within this distance of kDustLeft counts
// as washed down.
constexpr float kDustEpsilon = 1e-4f;

WashingSceneManager* Manager() {
    return WashingSceneManager::Instance.get();
}

// A spot without a renderer reads as clear: FadeOut then finishes it at once, and WashDust passes
// over it.
float Opacity(const GameObject& spot) {
    auto renderer = spot.GetComponent<SpriteRenderer>();
    return renderer ? renderer->color.a : 0;
}

// The spot's picture takes the spot's opacity; a picture is never more than fully opaque.
void Show(Item& spot, float alpha) {
    // Alpha keeps the unclamped value, since BuildWax has to see it go above 1.
    spot.Alpha = alpha;
    if (auto renderer = spot.GetComponent<SpriteRenderer>())
        renderer->color.a = std::clamp(alpha, 0.f, 1.f);
}

// The brush removes the foam the sponge made and the buffer removes the wax the cream built, so
// each pair shares one total.
int Total(MyTool tool) {
    WashingSceneManager* m = Manager();
    // With a total of 0, a Count call with atLeast ends the step on its first spot, while one that
    // asks for equality does not end it.
    if (!m) return 0;
    switch (tool) {
        case MyTool::Soap:
        case MyTool::Brush:
            return m->SoapCount;
        case MyTool::Leaf:
            return m->LeafCount;
        case MyTool::Paint:
            return m->PaintCount;
        case MyTool::Dust:
            return m->DustCount;
        case MyTool::Wax:
        case MyTool::Buff:
            return m->WaxCount;
    }
    return 0;
}

}  // namespace

const AudioClip* ItemsWorking::ShownSound() const {
    WashingSceneManager* m = Manager();
    if (!m) return nullptr;
    // Inside the class the member MyTool hides the enum of the same name, hence the leading "::".
    if (MyTool == ::MyTool::Dust) return m->waterGun;
    if (MyTool == ::MyTool::Brush) return m->brush;
    return nullptr;
}

const AudioClip* ItemsWorking::WorkSound() const {
    WashingSceneManager* m = Manager();
    if (!m) return nullptr;
    switch (MyTool) {
        case ::MyTool::Leaf:
            return m->BlurSound;
        case ::MyTool::Paint:
            return m->paintSound;
        case ::MyTool::Dust:
            // The water gun's loop is listed here as well as in ShownSound, so it ends with the
            // step even if the tool stays enabled. The brush's loop ends only in OnDisable.
            return m->waterGun;
        case ::MyTool::Buff:
            return m->buff;
        case ::MyTool::Soap:
            return m->soap;
        case ::MyTool::Wax:
            return m->wax;
        case ::MyTool::Brush:
            return nullptr;
    }
    return nullptr;
}

void ItemsWorking::OnEnable() {
    if (MyTool != ::MyTool::Dust && MyTool != ::MyTool::Brush) return;
    try {
        const AudioClip* clip = ShownSound();
        // Thrown and caught in this method: a missing clip costs one console line and the tool
        // works on in silence.
        if (!clip) throw std::runtime_error("no washing scene or no clip for the tool's sound");
        prep::Loop(clip, 1);
    } catch (const std::exception& e) {
        Debug::LogError(e.what(), "ItemsWorking");
    }
}

void ItemsWorking::OnDisable() {
    if (const AudioClip* clip = ShownSound()) prep::Stop(clip);
}

void ItemsWorking::Start() {
    if (EventManager::Instance)
        EventManager::Instance->OnItemWorkingCompleted.AddListener(
            this, &ItemsWorking::OnItemWorkingCompleted);
}

// Each tool registered in Start hears this, whichever tool ended the step, so their counts all
// restart together.
void ItemsWorking::OnItemWorkingCompleted() {
    if (const AudioClip* clip = WorkSound()) prep::Stop(clip);
    levelcompletecount = 0;
}

void ItemsWorking::Count(int total, bool atLeast) {
    ++levelcompletecount;
    // The bar is updated before the event, because the event's listener sets levelcompletecount
    // back to 0.
    if (WashingSceneManager* m = Manager()) m->ShowItemWorkingProgress(total, levelcompletecount);
    // With a total of 5, equality fires on the fifth spot alone, while atLeast would fire on a
    // sixth as well.
    const bool done = atLeast ? levelcompletecount >= total : levelcompletecount == total;
    if (done && EventManager::Instance) EventManager::Instance->OnItemWorkingCompleted.Invoke();
}

void ItemsWorking::SetToolAnimation(bool on) {
    if (auto animator = GetComponent<Animator>()) animator->SetBool("on", on);
}

void ItemsWorking::OnTriggerEnter2D(Collider2D& other) {
    const std::string& tag = other.gameObject()->tag;
    if (MyTool == ::MyTool::Soap && tag == "Soap") return Foam(other);
    if (MyTool == ::MyTool::Leaf && tag == "Leaf") return BlowAway(other);
    if (MyTool == ::MyTool::Brush && tag == "Soap") return Scrub(other);
    if (MyTool == ::MyTool::Brush && tag == "Dust") {
        // Dust under the brush fades and is hidden without a Count, so only foam moves the brush's
        // progress.
        Ref<GameObject> dust = other.gameObject();
        if (auto renderer = dust->GetComponent<SpriteRenderer>())
            DOFade(renderer, 0, kDustScrubTime).SetEase(Ease::Linear).OnComplete([dust] {
                if (dust) dust->SetActive(false);
            });
        return;
    }
    if (MyTool == ::MyTool::Wax && tag == "Wax") SetToolAnimation(true);
}

void ItemsWorking::OnTriggerExit2D(Collider2D& other) {
    if (MyTool == ::MyTool::Wax && other.gameObject()->tag == "Wax") SetToolAnimation(false);
}

void ItemsWorking::Foam(Collider2D& spot) {
    auto soap = spot.GetComponent<Soap>();
    // isDetected lets a spot count once; touching it again neither scales nor counts it.
    if (soap && !soap->isDetected) {
        soap->isDetected = true;
        if (auto renderer = spot.GetComponent<SpriteRenderer>()) renderer->SetEnabled(true);
        DOScale(spot.transform(), kFoamScale, kFoamTime).SetEase(Ease::Linear);
        if (auto animator = GetComponent<Animator>()) animator->SetTrigger("on");
        ++levelcompletecount;
        if (WashingSceneManager* m = Manager())
            m->ShowItemWorkingProgress(m->SoapCount, levelcompletecount);
    }
    if (levelcompletecount >= Total(::MyTool::Soap) && EventManager::Instance)
        EventManager::Instance->OnItemWorkingCompleted.Invoke();
}

void ItemsWorking::BlowAway(Collider2D& leaf) {
    // The collider goes off first, so the leaf cannot be counted again during its three-second
    // drift. It counts on contact, not when the drift ends.
    leaf.SetEnabled(false);
    DOLocalMoveX(leaf.transform(), kBlownAwayX, kBlowTime).SetEase(Ease::Linear);
    Count(Total(::MyTool::Leaf), true);
}

void ItemsWorking::Scrub(Collider2D& foam) {
    foam.SetEnabled(false);
    Ref<GameObject> spot = foam.gameObject();
    auto renderer = spot->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    // The fade outlasts this call by half a second, so the callback holds Refs and tests them. If
    // the tool is gone by then, the spot is still hidden but not counted. Counting at the end of
    // the fade keeps the step open until the last foam has disappeared.
    Ref<ItemsWorking> self(this);
    DOFade(renderer, 0, kScrubTime).SetEase(Ease::Linear).OnComplete([self, spot] {
        if (spot) spot->SetActive(false);
        if (self) self->Count(Total(::MyTool::Soap), true);
    });
}

void ItemsWorking::OnTriggerStay2D(Collider2D& other) {
    auto item = other.GetComponent<Item>();
    if (!item) return;
    const std::string& tag = other.gameObject()->tag;
    if (MyTool == ::MyTool::Paint && tag == "Paint")
        return FadeOut(*item, kPaintFade, Total(MyTool));
    if (MyTool == ::MyTool::Dust && tag == "Dust") return WashDust(*item);
    if (MyTool == ::MyTool::Wax && tag == "Wax") return BuildWax(*item);
    if (MyTool == ::MyTool::Buff && tag == "Wax") return FadeOut(*item, kBuffFade, Total(MyTool));
}

void ItemsWorking::FadeOut(Item& spot, float step, int total) {
    // Clearing takes two contacts: one brings the opacity to 0, and the next finds it there, hides
    // the spot and counts it. Being inactive, the spot then gets no further contacts.
    if (Opacity(*spot.gameObject()) > 0) {
        float alpha = spot.Alpha - step;
        Show(spot, alpha < kSnapToClear ? 0 : alpha);
        return;
    }
    spot.gameObject()->SetActive(false);
    Count(total, false);
}

void ItemsWorking::WashDust(Item& dust) {
    // Dust already down to kDustLeft returns here, so it is counted only in the call that brings
    // it there. From an Alpha of 1 that takes about 40 steps of 0.01.
    if (Opacity(*dust.gameObject()) <= kDustLeft + kDustEpsilon) return;
    Show(dust, std::max(kDustLeft, dust.Alpha - kDustFade));
    if (dust.Alpha > kDustLeft + kDustEpsilon) return;
    Count(Total(::MyTool::Dust), false);
}

// The picture is never more than fully opaque, so the wax's own Alpha says when it is done:
// it builds up until it passes 1, and the spot counts then, once.
void ItemsWorking::BuildWax(Item& wax) {
    if (wax.Alpha <= 1) Show(wax, wax.Alpha + kWaxBuild);
    // The spot stays active and in contact after passing 1, so without isDetected each further
    // callback would count it again. From 0, steps of 0.05 pass 1 after about 21 callbacks.
    if (wax.Alpha <= 1 || wax.isDetected) return;
    wax.isDetected = true;
    Count(Total(::MyTool::Wax), false);
}
