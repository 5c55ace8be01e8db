#pragma once
// The mower's cutter. At a marker (tagged "dig") it stops the mower and offers the cutter
// button; with the cutter down, every grass patch it meets is cut once: to half on the first
// pass, away on the second. The pile of cut grass on the mower (`Grass`) grows as it cuts.

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/transform.h"

class PickGrass : public engine::Component {
  public:
    engine::Ref<engine::Transform> Grass;  // the cut grass on the mower
    const engine::AudioClip* brush = nullptr;

    static constexpr float kPileGrowth = 0.05f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    void AtMarker(engine::Collider2D& marker);
    void Cut(engine::Collider2D& patch);
};
