#pragma once
// The app's current activity: what the game asks of the phone's user interface. Toasts and
// starting another activity return at once; RunOnUiThread runs its work on the UI thread,
// which is not the game's main thread.

#include <functional>
#include <string>

namespace services {

enum class ToastLength { Short, Long };

inline constexpr const char* kActionPickWifiNetwork = "android.net.wifi.PICK_WIFI_NETWORK";

class Activity {
  public:
    virtual ~Activity() = default;

    virtual void ShowToast(const std::string& text, ToastLength length) = 0;
    virtual void RunOnUiThread(std::function<void()> work) = 0;
    // Starts the activity for an intent action; false when nothing on the device handles it.
    virtual bool StartActivity(const std::string& intentAction) = 0;
};

}  // namespace services
