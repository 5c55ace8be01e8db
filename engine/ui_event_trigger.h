#pragma once
// Lists of callbacks for the pointer events of one UI object, set up by the scene: the
// drive controls call MoveForward on pointer down and Stop on pointer up, for as long as a
// finger holds them.
//
//   auto trigger = RightButton->AddComponent<EventTrigger>();
//   trigger->AddListener(EventTriggerType::PointerDown, [c](PointerEventData&) { c->MoveForward();
//   }); trigger->AddListener(EventTriggerType::PointerUp, [c](PointerEventData&) { c->Stop(); });
//
// A trigger takes drags only when it has drag callbacks, so a trigger on a scroll view's
// item does not stop the view from scrolling.

#include <array>
#include <functional>

#include "engine/component.h"
#include "engine/pointer_events.h"
#include "engine/ui_event.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component, public UIPointerReceiver {
  public:
    void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> callback,
                     const Component* owner = nullptr);
    UIEvent<PointerEventData&>& callbacks(EventTriggerType type);
    void RemoveAllListeners();

    bool receivesDrag() const override;
    void OnPointerDown(PointerEventData& data) override {
        Fire(EventTriggerType::PointerDown, data);
    }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override {
        Fire(EventTriggerType::PointerClick, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }

  private:
    void Fire(EventTriggerType type, PointerEventData& data);

    std::array<UIEvent<PointerEventData&>, 6> lists_{
        UIEvent<PointerEventData&>(this), UIEvent<PointerEventData&>(this),
        UIEvent<PointerEventData&>(this), UIEvent<PointerEventData&>(this),
        UIEvent<PointerEventData&>(this), UIEvent<PointerEventData&>(this)};
};

}  // namespace engine
