/*
 * Turns pointer events into state changes of buttons, toggles and sliders. The click, press and
 * drag handlers ask IsInteractable before they act, while setters called from code skip that
 * check. A slider press or drag goes from screen position to track position to value, and Set is
 * the one place that stores the value, moves the visuals and tells the listeners.
 */
#include "engine/ui_selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/pointer_events.h"
#include "engine/ui_canvas.h"

namespace engine {

// --- Selectable ---

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroupsAllowInteraction(*gameObject());
}

Ref<Graphic> Selectable::TargetGraphic() const {
    if (targetGraphic) return targetGraphic;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
}

// --- Button ---

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

// --- Toggle ---

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

// --- Slider ---

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::Clamped(float v) const {
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // NaN equals nothing, so Set would take it for a change each time; the lower bound stands in
    // for it.
    if (std::isnan(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    // Stopping on an equal value also ends the loop when a listener writes the same value back.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    // The signed division also serves a reversed range: with min 10, max 0 and value 7.5 it gives
    // -2.5 / -10 = 0.25.
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, t));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = t;
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

void Slider::SetFromPointer(Vector2 screen) {
    const GameObject* track = gameObject().get();
    for (const Ref<RectTransform>& r : {handleRect, fillRect}) {
        if (!r) continue;
        if (Ref<Transform> parent = r->transform()->parent()) {
            track = parent->gameObject().get();
            break;
        }
    }
    auto g = UIGeometryOf(*track);
    if (!g || !(g->rect.width > 0)) return;
    float det = g->toScreen.a * g->toScreen.d - g->toScreen.b * g->toScreen.c;
    // A transform flattened to zero area has no inverse, so the press leaves the value alone.
    if (std::fabs(det) < 1e-12f) return;
    Vector2 local = g->toScreen.Inverse().Apply(screen);
    // With a track from x = -100 and 200 wide, a local x of 50 gives 150 / 200 = 0.75.
    SetNormalizedValue(Mathf::Clamp01((local.x - g->rect.x) / g->rect.width));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
