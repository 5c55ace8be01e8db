#pragma once
// The full mixer's chute swings down while the cement pours and back up after.

#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/transform.h"
#include "engine/tween.h"

class ChuteSwing : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> Effect;  // the mixer's pouring effect
    engine::Ref<engine::Transform> Chute;
    float pouringAngle = 0;

    static constexpr float kSwingSeconds = 0.4f;

    void LateUpdate() override;

  private:
    bool pouring_ = false;
    engine::Tweener swing_;
};
