/*
 * Compares each poll with the last status. That starts as true, so a first poll that finds the
 * device online reports nothing.
 */
#include "game/ads/check_internet_over_time.h"

#include <utility>

#include "engine/time.h"
#include "game/ads/ad_constants.h"

void CheckInternetOverTime::SetCallback(std::function<void(bool)> onStatusChange) {
    statusChanged = std::move(onStatusChange);
}

void CheckInternetOverTime::Update() {
    timer += engine::Time::unscaledDeltaTime();
    if (timer <= kInterval) return;
    timer = 0;
    const bool connected = AdConstants::InternetAvailable();
    if (connected == status) return;
    // Stored before the call, so a callback reading status sees the new value.
    status = connected;
    if (statusChanged) statusChanged(connected);
}
