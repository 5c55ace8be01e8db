#include "game/ads/toast_message.h"

#include "engine/log.h"
#include "services/device/platform.h"

engine::Ref<ToastMessage> ToastMessage::Instance;

namespace {
// Every build of this game runs against the Android device layer of services/ (the phone
// itself or its simulation on a desktop), so the Android-only path is always taken.
constexpr bool kRunningOnAndroid = true;
}  // namespace

void ToastMessage::Start() {
    Instance = this;
}

void ToastMessage::ShowToastMessage(const std::string& message) {
    if (!kRunningOnAndroid) return;
    try {
        services::Activity* activity = services::Platform::Current()->currentActivity();
        if (!activity) return;
        // The UI thread only sees what is captured here, never the component.
        activity->RunOnUiThread([activity, message] {
            try {
                engine::Debug::Log("Running on UI thread", "ToastMessage");
                activity->ShowToast(message, services::ToastLength::Short);
            } catch (...) {
                // A toast that fails on the UI thread is simply not shown.
            }
        });
    } catch (...) {
        // Nor one whose activity could not be had.
    }
}
