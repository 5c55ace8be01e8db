#pragma once
// The simulated current activity. A toast becomes the "current toast" until it expires on
// the simulator clock (2 s short, 3.5 s long); the Wi-Fi picker opens as a dialog and each
// opening is counted; the UI thread is the simulator's worker.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "services/device/activity.h"
#include "services/device/sim_dialogs.h"
#include "services/device/sim_worker.h"

namespace services {

struct ToastOnScreen {
    std::string text;
    ToastLength length = ToastLength::Short;
    std::int64_t shownAtMs = 0;
    std::int64_t expiresAtMs = 0;
};

class SimActivity final : public Activity {
  public:
    static constexpr std::int64_t kShortToastMs = 2000;
    static constexpr std::int64_t kLongToastMs = 3500;

    SimActivity(SimWorker& worker, SimDialogs& dialogs, bool wifiPickerAvailable);

    void ShowToast(const std::string& text, ToastLength length) override;
    void RunOnUiThread(std::function<void()> work) override;
    bool StartActivity(const std::string& intentAction) override;

    // ---- for the on-screen layer and tests ----
    std::optional<ToastOnScreen> CurrentToast() const;  // none once expired
    int toastCount() const;
    int wifiPickerOpenCount() const;
    void SetWifiPickerAvailable(bool available);

  private:
    SimWorker& worker_;
    SimDialogs& dialogs_;
    mutable std::mutex mutex_;
    std::optional<ToastOnScreen> toast_;
    int toasts_ = 0;
    int wifiOpens_ = 0;
    bool wifiPickerAvailable_;
};

}  // namespace services
