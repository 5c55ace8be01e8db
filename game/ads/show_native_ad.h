#pragma once
// Shows the native-ad holder for as long as its own object is shown.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class ShowNativeAd : public engine::Component {
  public:
    engine::Ref<engine::GameObject> NativeAd;

    void OnEnable() override;
    void OnDisable() override;
};
