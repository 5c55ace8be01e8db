#pragma once
// A tap catcher on a 2D object: a single finger landing on its own box collider sends a
// named message to the components of the target object.
//
// The engine has no call-by-name on arbitrary components, so a component that wants these
// messages implements AdsClickReceiver and answers the names it knows.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class AdsClickReceiver {
  public:
    virtual ~AdsClickReceiver() = default;
    // True when the message was one of this component's.
    virtual bool ReceiveMessage(const std::string& methodName) = 0;
};

class AdsClick : public engine::Component {
  public:
    engine::Ref<engine::GameObject> TragetObject;
    std::string SendMessageToTraget;

    void Update() override;
};
