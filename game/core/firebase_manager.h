#pragma once
// Firebase start-up and consent. Revenue reports go to Firebase only after its dependency
// check has answered "available", which happens on an SDK thread.

#include <atomic>

class FirebaseManager {
  public:
    // Written by the SDK's worker thread, read by the revenue reports.
    static std::atomic<bool> hasInitialized;

    // Errors-only logging, then the asynchronous dependency check; on "available" analytics
    // collection is switched on and hasInitialized set. Any other answer leaves Firebase off
    // for the run.
    static void Initialize();

    // All four consent types granted when ads may be personalised ("UMP_isPersonalized" is
    // 1, the default), denied otherwise.
    static void UpdateConsentStatus();

    // Back to the state at the start of a run.
    static void ResetRunState();
};
