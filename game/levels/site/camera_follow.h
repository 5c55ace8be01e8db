#pragma once
// Keeps the camera on a target along x: a little ahead of it, easing after it rather than
// jumping, and never showing past the ends of the world.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

class CameraFollow : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;
    float lead = 2.5f;                // units ahead of the target
    float sharpness = 4.f;            // how quickly it catches up (per second)
    float minX = -1e9f, maxX = 1e9f;  // where the camera's centre may go

    void Start() override;  // starts on the target, no swoop at the first frame
    void LateUpdate() override;

  private:
    float Goal() const;
};

// Moves an object with the camera by a fraction of the camera's travel: 1 stays fixed on
// the screen (the sky), 0.5 drifts by at half speed (far hills), 0 is the ground itself.
class Parallax : public engine::Component {
  public:
    engine::Ref<engine::Transform> cameraTransform;
    float factor = 0.5f;
    float drift = 0;  // units per second of its own (clouds)
    // With a drift: the object comes back on the other side once it is this far (centre to
    // centre) from the camera, so a few clouds keep crossing the sky.
    float wrapWidth = 0;

    void Start() override;
    void LateUpdate() override;

  private:
    float homeX_ = 0;
    float drifted_ = 0;
};
