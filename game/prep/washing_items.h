#pragma once
// The washing scene's small pieces: which tool an icon of the strip stands for, the spots a
// vehicle is dirty with, and the groups they sit in.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

// Which tool an icon of the tool strip stands for.
enum class WashingItems {
    PaintGun = 0,
    Buff = 1,
    Blur = 2,  // the leaf blower
    Sponge = 3,
    Cream = 4,
    Brush = 5,
    WaterGun = 6
};

// On every leaf, paint, dust and wax spot (and on every tile of the painting scene): how
// opaque the spot is now as the tools work on it. Alpha may pass 1 while wax builds up; the
// spot's picture shows at most full opacity.
class Item : public engine::Component {
  public:
    float Alpha = 1;
    bool isDetected = false;
};

// On every soap spot: the sponge has foamed it.
class Soap : public engine::Component {
  public:
    bool isDetected = false;
};

// On every icon of the tool strip.
class WashingSceneItems : public engine::Component {
  public:
    WashingItems Item = WashingItems::Blur;
    engine::Vector3 Scale;  // the icon's local scale at creation

    void Awake() override;
};

// On every vehicle of the washing scene: its spot groups, one per kind of dirt.
class VehicleWashing : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Leaf;
    engine::Ref<engine::GameObject> Paint;
    engine::Ref<engine::GameObject> Dust;
    engine::Ref<engine::GameObject> Soap;
    engine::Ref<engine::GameObject> wax;
};
