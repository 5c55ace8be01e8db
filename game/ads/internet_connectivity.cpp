/*
 * Both entry points run the same coroutine, which starts a ping, looks at it every 0.05 s and
 * hands the verdict to the action.
 */
#include "game/ads/internet_connectivity.h"

#include <utility>

#include "engine/log.h"
#include "engine/time.h"
#include "services/device/platform.h"

engine::Ref<InternetConnectivity> InternetConnectivity::instance;

void InternetConnectivity::Awake() {
    auto& remote = services::Platform::Current()->remoteSettings();
    // Without the key the field keeps its own 130.
    if (remote.HasKey("pingThreshold")) ping = remote.GetInt("pingThreshold", kRemoteFallbackPing);
    if (!instance) instance = this;
}

void InternetConnectivity::CheckInternetConnection(PingAction action) {
    if (busy) return;
    // PingRoutine clears this when the ping ends; the action of a call refused until then is never
    // run.
    busy = true;
    StartCoroutine(PingRoutine(PingHost, std::move(action)));
}

void InternetConnectivity::CheckPing(const std::string& ip, PingAction action) {
    StartCoroutine(PingRoutine(ip, std::move(action)));
}

// Both parameters are taken by value, since the coroutine goes on after its caller has returned.
engine::Routine InternetConnectivity::PingRoutine(std::string ip, PingAction action) {
    std::shared_ptr<services::Ping> probe =
        services::Platform::Current()->connectivity().StartPing(ip);
    for (;;) {
        co_await engine::Wait(0.05f);
        if (probe->isDone() || tempTime >= timeOut) break;
        // The frame's time rather than the wait's, as the game has always counted: at 60
        // frames a second a ping is given about three seconds, not one.
        tempTime += engine::Time::deltaTime();
    }
    busy = false;
    engine::Debug::Log("Ping is : " + std::to_string(probe->time()), "InternetConnectivity");
    // With the threshold at 130, an answer in 129 ms is reachable and one in 130 ms is not.
    const bool reachable = tempTime < timeOut && probe->time() < ping;
    // Reset before the action runs, so that the action can start the next check itself.
    tempTime = 0;
    if (action) action(reachable, *probe);
}
