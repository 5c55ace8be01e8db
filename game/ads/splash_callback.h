#pragma once
// What the splash does once the privacy policy is accepted: a scene puts one of these beside
// its SplashManager. SplashLoadingDummy starts the splash loading bar, which was held back
// (its component disabled in the scene) until now.

#include "engine/component.h"
#include "engine/object.h"

class Loading;

class SplashCallback : public engine::Component {
  public:
    virtual void OnPolicyAccepted() = 0;
};

class SplashLoadingDummy : public SplashCallback {
  public:
    engine::Ref<::Loading> Loading;

    void OnPolicyAccepted() override;
};
