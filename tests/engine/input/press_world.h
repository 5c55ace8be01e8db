#pragma once
// A tiny yard for press tests: a main camera at the origin (1280x720, size 5) and objects
// with box colliders whose components write every press message into a journal.

#include <functional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/pointer_events.h"
#include "engine/runtime.h"

namespace inputtest {

using Journal = std::vector<std::string>;

class PressRecorder : public engine::Component {
  public:
    Journal* journal = nullptr;
    std::function<void()> onDown;

    void OnPointerDown(engine::PointerEventData&) override {
        Note("PointerDown");
        if (onDown) onDown();
    }
    void OnPointerUp(engine::PointerEventData&) override { Note("PointerUp"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
    void OnMouseDown() override { Note("MouseDown"); }
    void OnMouseUp() override { Note("MouseUp"); }
    void OnMouseDrag() override { Note("MouseDrag"); }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        Note("TriggerEnter " + other.name());
    }

  private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(name() + "." + what);
    }
};

inline engine::Ref<engine::Camera> SpawnMainCamera() {
    auto go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transformRef().SetPosition({0, 0, -10});
    return go->AddComponent<engine::Camera>();
}

// A 1x1 box at (x, y) with a recorder.
inline engine::Ref<PressRecorder> SpawnBox(const std::string& name, float x, float y,
                                           Journal& journal, bool trigger = false) {
    auto go = engine::GameObject::Create(name);
    go->transformRef().SetPosition({x, y, 0});
    go->AddComponent<engine::BoxCollider2D>()->isTrigger = trigger;
    auto rec = go->AddComponent<PressRecorder>();
    rec->journal = &journal;
    return rec;
}

// The screen pixel showing a world point through the main camera.
inline engine::Vector2 ScreenOf(float x, float y) {
    return engine::Camera::main()->WorldToScreenPoint({x, y, 0});
}

}  // namespace inputtest
