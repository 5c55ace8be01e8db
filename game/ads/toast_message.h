#pragma once
// The component way to show a toast: the toast is made on the phone's UI thread (the
// activity's runOnUiThread), which some phones insist on for toasts raised from game code.

#include <string>

#include "engine/component.h"

class ToastMessage : public engine::Component {
  public:
    static engine::Ref<ToastMessage> Instance;

    void Start() override;
    // Short duration. Does nothing off Android, or when the phone gives no activity.
    void ShowToastMessage(const std::string& message);

    static void ResetRunState() { Instance = nullptr; }
};
