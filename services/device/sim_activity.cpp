/*
 * Stands in for the phone's activity by recording what was asked of it. A toast is kept with its
 * expiry time and filtered out when read, so no timer is needed to remove it. The mutex covers the
 * toast, the counters and the picker flag.
 */
#include "services/device/sim_activity.h"

#include <utility>

namespace services {

SimActivity::SimActivity(SimWorker& worker, SimDialogs& dialogs, bool wifiPickerAvailable)
    : worker_(worker), dialogs_(dialogs), wifiPickerAvailable_(wifiPickerAvailable) {}

void SimActivity::ShowToast(const std::string& text, ToastLength length) {
    std::int64_t now = worker_.NowMs();
    std::lock_guard lock(mutex_);
    // Replaces a toast that is still showing. A long toast shown at 1000 expires at 4500.
    toast_ = ToastOnScreen{text, length, now,
                           now + (length == ToastLength::Long ? kLongToastMs : kShortToastMs)};
    ++toasts_;
}

void SimActivity::RunOnUiThread(std::function<void()> work) {
    worker_.Post(0, std::move(work));
}

bool SimActivity::StartActivity(const std::string& intentAction) {
    {
        std::lock_guard lock(mutex_);
        if (intentAction != kActionPickWifiNetwork || !wifiPickerAvailable_) return false;
        ++wifiOpens_;
    }
    // Opened after the lock is released, so the dialogs are not called with mutex_ held.
    dialogs_.Open(SimDialog::WifiPicker, nullptr);
    return true;
}

std::optional<ToastOnScreen> SimActivity::CurrentToast() const {
    std::int64_t now = worker_.NowMs();
    std::lock_guard lock(mutex_);
    if (toast_ && now >= toast_->expiresAtMs) return std::nullopt;
    return toast_;
}

int SimActivity::toastCount() const {
    std::lock_guard lock(mutex_);
    return toasts_;
}

int SimActivity::wifiPickerOpenCount() const {
    std::lock_guard lock(mutex_);
    return wifiOpens_;
}

void SimActivity::SetWifiPickerAvailable(bool available) {
    std::lock_guard lock(mutex_);
    wifiPickerAvailable_ = available;
}

}  // namespace services
