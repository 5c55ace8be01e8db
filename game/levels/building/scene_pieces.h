#pragma once
// Pieces the builders of the building, house, painting and decoration scenes share: the
// pointing hand, a little nudge that makes a hint move, the sparkles of a placed piece, the
// UI sizes and the drive arrows.

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/particle_system.h"
#include "engine/scene_kit.h"
#include "engine/sprite.h"
#include "engine/tween.h"

namespace worksite {

// A hint that moves by `by` and back, for ever, while it is shown (local units: world units
// for a scene hint, canvas units for a UI hint).
class Nudge : public engine::Component {
  public:
    engine::Vector3 by{0, 0.3f, 0};
    float seconds = 0.45f;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Vector3 home_;
    bool homeKnown_ = false;
    engine::Tweener tween_;
};

// Makes a control breathe while it can be pressed, so the child sees which one is next.
class PulseWhenOpen : public engine::Component {
  public:
    float grow = 0.12f;
    void Update() override;
    void OnDisable() override;

  private:
    engine::Tweener pulse_;
    bool open_ = false;
};

// Keeps the controls of a list close together as some leave it: each shown control (a child
// with a button) takes the next place along the list, so the first place is never empty.
class PackList : public engine::Component {
  public:
    bool vertical = false;
    float first = 0;   // canvas units: where the first control's middle goes
    float step = 100;  // from one control's middle to the next (down the list when vertical)
    void LateUpdate() override;
};

// Keeps an object of the sky at its height on the screen while the camera moves up and down.
class RiseWithCamera : public engine::Component {
  public:
    engine::Ref<engine::Transform> cameraTransform;
    void Start() override;
    void LateUpdate() override;

  private:
    float offset_ = 0;
};

// A UI element sized by its sprite: `height` canvas units tall, as wide as the sprite says.
engine::Vector2 SizeFor(const engine::Sprite& sprite, float height);
// The pointing hand on the canvas, its fingertip on the element's position.
engine::ObjectBuilder UiHand(engine::ObjectBuilder parent, const std::string& name,
                             engine::Vector2 anchor, engine::Vector2 at, float height = 120);
// The pointing hand in the scene, its fingertip at the object's position.
engine::ObjectBuilder SceneHand(engine::ObjectBuilder parent, const std::string& name,
                                engine::Vector2 at, float scale = 0.9f);

}  // namespace worksite
