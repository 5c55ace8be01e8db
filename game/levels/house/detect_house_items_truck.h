#pragma once
// The trigger by the parked house truck: when the mobile crane ("crane5", and nothing else)
// reaches it, the crane stops, the drive buttons go and the truck can be tapped. It acts once.

#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class DetectHouseItemsTruck : public engine::Component {
  public:
    engine::Ref<engine::GameObject> TapIndicator;  // the hint on the truck
    engine::Ref<engine::GameObject> LeftButton, RightButton;
    engine::Ref<engine::Collider2D> truckClick;  // the truck's tap area

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// On the house truck: a press on it opens the list of building steps, once.
class ClickHouseItemTruck : public engine::Component {
  public:
    engine::Ref<engine::GameObject> TapIndicator;
    engine::Ref<engine::GameObject> ScrollView;

    void OnPointerDown(engine::PointerEventData& data) override;
};
