#pragma once
// An arm that folds up when its trigger meets something tagged "top": `Gaurd1` to -93.1
// and `Gaurd2` to 45.69 degrees over a second.

#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/transform.h"

class PickLanter : public engine::Component {
  public:
    engine::Ref<engine::Transform> Gaurd1, Gaurd2;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
