#pragma once
// A short message over the game, the phone's own toast ("PrivacyPolicy is missing!",
// "Logs Enabled", "No Internet Connection!"). A toast that cannot be shown is dropped
// without a word: it is never worth interrupting play for.

#include <string>

class MobileToast {
  public:
    // The phone's long duration when `isLong`, else its short one.
    static void Show(const std::string& message, bool isLong);
};
