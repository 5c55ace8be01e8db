#pragma once
// Measures how fast an outside host answers a ping, against a threshold in milliseconds that
// the remote settings tune ("pingThreshold" at creation, "PingThreshold" through
// RemoteSettingBridge). A ping that takes longer than `timeOut` seconds counts as no answer.

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "game/ads/ads_build_settings.h"
#include "services/device/connectivity.h"

class InternetConnectivity : public engine::Component {
  public:
    // (reachable, the ping with its measured time).
    using PingAction = std::function<void(bool, const services::Ping&)>;

    // The first one created.
    static engine::Ref<InternetConnectivity> instance;

    // What a threshold the remote settings hold but cannot be read as gives.
    static constexpr int kRemoteFallbackPing = 120;

    float timeOut = 1;
    int ping = 130;
    // The outside host CheckInternetConnection pings (a build setting: a public name server).
    std::string PingHost = AdsBuildSettings{}.PingHost;
    float tempTime = 0;
    bool busy = false;

    void Awake() override;

    // Pings the outside host; ignored while an earlier check is still running.
    void CheckInternetConnection(PingAction action);
    // Pings `ip`, whether or not a check is running.
    void CheckPing(const std::string& ip, PingAction action);

    static void ResetRunState() { instance = nullptr; }

  private:
    engine::Routine PingRoutine(std::string ip, PingAction action);
};
