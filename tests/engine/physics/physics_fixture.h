/*
 * Gives physics tests a live Runtime and short helpers for building colliders that report their
 * trigger messages. Object attaches a Listener to everything it makes, Box and Circle add a
 * configured collider on top, and Ears fetches the Listener back so a test can read its journal. A
 * test normally builds its objects, advances with Steps, then compares what was heard.
 */
#pragma once
// A runtime stepped one fixed step per frame, and a listener that journals the trigger
// messages its object receives as "Enter:B", "Stay:B", "Exit:B".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics2d.h"
#include "engine/runtime.h"
#include "engine/time.h"

namespace physicstest {

using Journal = std::vector<std::string>;

class Listener : public engine::Component {
  public:
    Journal heard;
    // Optional hooks that let a test act from inside a trigger message.
    std::function<void(engine::Collider2D&)> onEnter, onStay, onExit;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("Enter", other, onEnter); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("Stay", other, onStay); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("Exit", other, onExit); }

  private:
    void Note(const char* what, engine::Collider2D& other,
              const std::function<void(engine::Collider2D&)>& then) {
        // The entry is written before the hook runs, so it is kept whatever the hook does to the
        // other object.
        heard.push_back(std::string(what) + ":" + other.name());
        if (then) then(other);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    engine::Runtime rt;

    // Frames of exactly one fixed step each, so every frame runs one trigger pass.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(engine::Time::fixedDeltaTime);
    }

    engine::Ref<engine::GameObject> Object(const std::string& name, engine::Vector3 at) {
        auto go = engine::GameObject::Create(name);
        go->transformRef().SetPosition(at);
        go->AddComponent<Listener>();
        return go;
    }
    engine::Ref<engine::BoxCollider2D> Box(const std::string& name, engine::Vector3 at,
                                           engine::Vector2 size, bool trigger) {
        auto c = Object(name, at)->AddComponent<engine::BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    engine::Ref<engine::CircleCollider2D> Circle(const std::string& name, engine::Vector3 at,
                                                 float radius, bool trigger) {
        auto c = Object(name, at)->AddComponent<engine::CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    // Dereferences the result unchecked, so the object must come from Object, Box or Circle, which
    // attach the Listener. For a GameObject this overload is preferred to the template below.
    static Listener& Ears(const engine::Ref<engine::GameObject>& go) {
        return *go->GetComponent<Listener>();
    }
    template <class C>
    static Listener& Ears(const engine::Ref<C>& collider) {
        // The word template is required because the collider's type depends on C; without it the <
        // would be parsed as a comparison.
        return *collider->template GetComponent<Listener>();
    }
    template <class C>
    static void MoveTo(const engine::Ref<C>& collider, engine::Vector3 at) {
        collider->transform()->SetPosition(at);
    }
};

}  // namespace physicstest
