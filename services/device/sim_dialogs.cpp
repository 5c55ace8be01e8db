/*
 * Tracks the single dialog that is up, under one mutex, and hands its answer to the opener through
 * the worker. Open and both ways of closing go through CloseLocked, which empties the slot and
 * queues the callback, so each opened dialog gets at most one answer.
 */
#include "services/device/sim_dialogs.h"

#include <utility>

namespace services {

std::string_view ToString(SimDialog dialog) {
    switch (dialog) {
        case SimDialog::None:
            return "none";
        case SimDialog::ConsentForm:
            return "consent form";
        case SimDialog::PrivacyOptionsForm:
            return "privacy options form";
        case SimDialog::Review:
            return "review";
        case SimDialog::WifiPicker:
            return "Wi-Fi picker";
    }
    return "none";
}

std::uint64_t SimDialogs::Open(SimDialog kind, std::function<void(bool)> onClose) {
    std::lock_guard lock(mutex_);
    // Must come before the fields are overwritten: it queues the old dialog's callback, which
    // would otherwise be lost.
    CloseLocked(false);
    current_ = kind;
    currentId_ = nextId_++;
    openedAt_ = worker_.NowMs();
    onClose_ = std::move(onClose);
    ++openCounts_[static_cast<int>(kind)];
    return currentId_;
}

SimDialog SimDialogs::Current() const {
    std::lock_guard lock(mutex_);
    return current_;
}

std::int64_t SimDialogs::openedAtMs() const {
    std::lock_guard lock(mutex_);
    return openedAt_;
}

int SimDialogs::OpenCount(SimDialog kind) const {
    std::lock_guard lock(mutex_);
    return openCounts_[static_cast<int>(kind)];
}

bool SimDialogs::Close(bool accepted) {
    std::lock_guard lock(mutex_);
    return CloseLocked(accepted);
}

bool SimDialogs::CloseIf(std::uint64_t id, bool accepted) {
    std::lock_guard lock(mutex_);
    // Ids start at 1 and are not reused, so a time-out for dialog 3 does nothing once dialog 4 is
    // up.
    return currentId_ == id && CloseLocked(accepted);
}

bool SimDialogs::CloseLocked(bool accepted) {
    if (current_ == SimDialog::None) return false;
    current_ = SimDialog::None;
    currentId_ = 0;
    // Posted, not called, because mutex_ is held here: a callback that opens or closes a dialog
    // would deadlock.
    if (auto onClose = std::exchange(onClose_, nullptr))
        worker_.Post(0, [onClose = std::move(onClose), accepted] { onClose(accepted); });
    return true;
}

}  // namespace services
