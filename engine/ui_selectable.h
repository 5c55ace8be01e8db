#pragma once
// The controls a player presses: buttons, toggles and sliders. Each is a selectable: a
// press on it makes it the event system's selected object (when it is interactable), and
// its target graphic is drawn in the pressed or disabled colour of its colour block.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui_event.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"

namespace engine {

// Multipliers of the target graphic's colour by state (the host engine's defaults).
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Selectable : public Component, public UIPointerReceiver {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // empty: the first graphic on this object
    ColorBlock colors;

    // Its own switch, the component enabled on an active object, and no canvas group
    // above switching interaction off.
    bool IsInteractable() const;
    // Held down by the pointer now (drawn in the pressed colour).
    bool isPressed() const { return pressed_; }
    Ref<Graphic> TargetGraphic() const;

    // Derived controls that override these call them first.
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override;

  private:
    bool pressed_ = false;
};

class Button : public Selectable {
  public:
    UIEvent<> onClick{this};

    void OnPointerClick(PointerEventData& data) override;
};

// A click flips `isOn`; `graphic` (the check mark) is shown only while it is on.
class Toggle : public Selectable {
  public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged{this};

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);  // tells the listeners when it changes
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void OnPointerClick(PointerEventData& data) override;

  private:
    bool isOn_ = true;
};

// A left-to-right slider. Pressing or dragging on it sets the value from the pointer's
// place along the track: the parent of `handleRect`, else of `fillRect`, else the slider.
// `fillRect` is stretched from the track's left edge to the value; `handleRect` sits at it.
class Slider : public Selectable {
  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged{this};

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const { return value_; }
    void SetValue(float v);  // clamped to min..max (rounded with wholeNumbers)
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    // Puts the fill and the handle where the value says (after changing those rects).
    void UpdateVisuals();

    bool receivesDrag() const override { return true; }
    void OnEnable() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

  private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void SetFromPointer(Vector2 screen);

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace engine
