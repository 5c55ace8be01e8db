/*
 * Passes the message to the current activity as a short or long toast; without an activity, or on
 * an exception, nothing is shown.
 */
#include "game/ads/mobile_toast.h"

#include "services/device/platform.h"

void MobileToast::Show(const std::string& message, bool isLong) {
    try {
        services::Activity* activity = services::Platform::Current()->currentActivity();
        if (!activity) return;
        activity->ShowToast(message,
                            isLong ? services::ToastLength::Long : services::ToastLength::Short);
    } catch (...) {
        // Swallowed on purpose: see the header.
    }
}
