#pragma once
// The system dialogs the simulated platform puts over the game: the consent and
// privacy-options forms, the review card, the Wi-Fi network picker. This only keeps which one
// is up; drawing it is the on-screen layer's business, which closes it with the player's
// answer (or a test does, or the simulator itself after its configured delay).

#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

#include "services/device/sim_worker.h"

namespace services {

enum class SimDialog { None, ConsentForm, PrivacyOptionsForm, Review, WifiPicker };
inline constexpr int kSimDialogCount = 5;
std::string_view ToString(SimDialog dialog);

class SimDialogs {
  public:
    explicit SimDialogs(SimWorker& worker) : worker_(worker) {}

    // For the simulators: puts `kind` up and returns its id. `onClose` runs on the worker
    // with the answer once it closes. A dialog already up is closed with "not accepted".
    std::uint64_t Open(SimDialog kind, std::function<void(bool accepted)> onClose);

    SimDialog Current() const;
    std::int64_t openedAtMs() const;
    int OpenCount(SimDialog kind) const;  // how often `kind` was opened in this run

    // Closes the dialog that is up. `accepted` is the answer where the dialog asks a
    // question (consent given, on a consent form). False when none is up.
    bool Close(bool accepted = true);
    // Closes dialog `id` only if it is still the one up (a simulator's own time-out).
    bool CloseIf(std::uint64_t id, bool accepted);

  private:
    bool CloseLocked(bool accepted);  // mutex_ held

    SimWorker& worker_;
    mutable std::mutex mutex_;
    SimDialog current_ = SimDialog::None;
    std::uint64_t currentId_ = 0;
    std::uint64_t nextId_ = 1;
    std::int64_t openedAt_ = 0;
    std::function<void(bool)> onClose_;
    int openCounts_[kSimDialogCount] = {};
};

}  // namespace services
