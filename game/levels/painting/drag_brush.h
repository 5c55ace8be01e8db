#pragma once
// The big paint brush. Pressed (not through a control on the screen) it grows to painting
// size and follows the finger, sitting 1.5 units to the left of it, where the bristles are.
// While it is held, every physics step over a "wall" tile wears the tile down (0.02 in the
// Building stage, 0.01 in the House stage); a tile worn to 0.3 is painted and goes. Let go
// (anywhere, over a control too) it goes back to the bucket and the hint comes back.

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"

class DragBrush : public engine::Component {
  public:
    bool isDragged = false;
    engine::Plane dragPlane;  // never set: the brush sits on the camera ray's origin
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> Indicator;  // the hand hint
    engine::Vector3 stratPos;                   // local position when created
    engine::Vector3 indicatorStartPos;          // the hint's local position when created
    engine::Vector3 rot;                        // local Euler angles when created
    engine::Tweener drag;                       // the hint's tween
    int defaultorder = 12;                      // sorting order at rest
    const engine::AudioClip* soap = nullptr;    // the rubbing sound
    bool playSound = false;

    static constexpr int kDraggedOrder = 24;
    static constexpr float kDraggedScale = 6.f;
    static constexpr float kRestScale = 3.f;
    static constexpr float kFingerOffset = 1.5f;
    static constexpr float kPaintedAlpha = 0.3f;
    // The bristles' box in the brush's own units (its trigger), from the brush's picture.
    static constexpr engine::Vector2 kBristles{0.22f, 0.21f};
    static constexpr engine::Vector2 kBristlesAt{-0.06f, 0};
    static inline const engine::Vector3 kHintEnd{25.7f, 1.63f, 0};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void ShowIndicator();

    // How much one physics step of rubbing takes off a tile in the chosen stage.
    static float WearPerStep();

  private:
    void SetOrder(int order);
    void StopRubbingSound();
};
