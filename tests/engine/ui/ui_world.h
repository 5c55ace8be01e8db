/*
 * Builds small UI scenes and plays pointer input into them. The spawn helpers put a canvas at the
 * root and hang elements below it, each returning a Ref to what it made. A Finger queues a raw
 * event in the input system and then steps the runtime, so a test can check the outcome as soon as
 * the call returns. Recorders append what their objects hear to a Journal owned by the test, which
 * keeps the order of events across objects.
 */
#pragma once
// A small screen for UI tests: a 1280x720 canvas with the reference scaler, elements placed
// by anchor, and a finger that presses through the real input path.

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/ui.h"

namespace uitest {

using Journal = std::vector<std::string>;

inline engine::Ref<engine::GameObject> SpawnCanvas(const std::string& name = "Canvas",
                                                   int sortingOrder = 0) {
    auto go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<engine::CanvasScaler>();
    return go;
}

// Callers fill this by position in braces, so the order of the fields matters. Where the two
// anchors coincide on an axis, sizeDelta is the size; where they differ, it is added to the span
// between them. Anchors 0 and 1 with a sizeDelta of 0 thus give the parent's full extent. Position
// is measured from the anchors to the pivot.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 sizeDelta{100, 100};
    engine::Vector2 position{};
};

inline engine::Ref<engine::GameObject> SpawnElement(const std::string& name,
                                                    engine::Ref<engine::GameObject> parent,
                                                    const Place& p) {
    auto go = engine::GameObject::Create(name, parent->transform());
    auto rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors(p.anchorMin, p.anchorMax);
    rt->pivot = p.pivot;
    rt->sizeDelta = p.sizeDelta;
    rt->SetAnchoredPosition(p.position);
    return go;
}

// A centred element of `size` at `position` (canvas units from the parent's centre) with
// an image.
inline engine::Ref<engine::GameObject> SpawnPanel(const std::string& name,
                                                  engine::Ref<engine::GameObject> parent,
                                                  engine::Vector2 size,
                                                  engine::Vector2 position = {}, float alpha = 1) {
    Place p;
    p.sizeDelta = size;
    p.position = position;
    auto go = SpawnElement(name, parent, p);
    go->AddComponent<engine::Image>()->color = {1, 1, 1, alpha};
    return go;
}

inline engine::Ref<engine::Button> SpawnButton(const std::string& name,
                                               engine::Ref<engine::GameObject> parent,
                                               engine::Vector2 size,
                                               engine::Vector2 position = {}) {
    return SpawnPanel(name, parent, size, position)->AddComponent<engine::Button>();
}

// Presses with the left mouse button (or finger 0), one runtime frame per call.
class Finger {
  public:
    // Keeps references to the runtime and its input system, so the runtime must outlive the
    // finger.
    explicit Finger(engine::Runtime& rt, bool touch = false)
        : rt_(rt), in_(rt.Subsystem<engine::InputSystem>()), touch_(touch) {}

    void Down(engine::Vector2 p) { Push(engine::RawPointerEvent::Kind::Down, p); }
    void Move(engine::Vector2 p) { Push(engine::RawPointerEvent::Kind::Move, p); }
    void Up(engine::Vector2 p) { Push(engine::RawPointerEvent::Kind::Up, p); }
    void Up() { Up(at_); }
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }
    // Moves from where the finger is by `step` each frame, `frames` times.
    void Slide(engine::Vector2 step, int frames) {
        // Each move starts from the position the last one stored: from x 700, ten steps of -20
        // stop at 680, 660 and so on down to 500, with a frame at each.
        for (int i = 0; i < frames; ++i) Move(at_ + step);
    }
    engine::Vector2 at() const { return at_; }

  private:
    void Push(engine::RawPointerEvent::Kind kind, engine::Vector2 p) {
        if (touch_)
            in_.PushTouch(kind, 0, p);
        else
            in_.PushMouse(kind, p, 0);
        // Remembered for the next Slide and for Up without a position, so a release lands where
        // the finger last was.
        at_ = p;
        rt_.Step();
    }
    engine::Runtime& rt_;
    engine::InputSystem& in_;
    bool touch_;
    engine::Vector2 at_;
};

// Writes every pointer event it hears into a journal as "<object>.<event>".
class UIRecorder : public engine::Component, public engine::UIPointerReceiver {
  public:
    Journal* journal = nullptr;
    bool press = true;
    bool drag = false;

    bool receivesPress() const override { return press; }
    bool receivesDrag() const override { return drag; }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }

  private:
    void Note(const std::string& what) {
        // Without a journal the event is dropped, which is the state of a recorder until Record
        // has set one.
        if (journal) journal->push_back(name() + "." + what);
    }
};

// The recorder keeps a pointer, not a copy, so the journal must live as long as events can arrive.
// Several objects may share one journal; their notes then interleave in the order heard.
inline engine::Ref<UIRecorder> Record(engine::Ref<engine::GameObject> go, Journal& journal) {
    auto r = go->AddComponent<UIRecorder>();
    r->journal = &journal;
    return r;
}

}  // namespace uitest
