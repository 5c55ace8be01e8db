#pragma once
// The backend of tests, CI and headless runs: nothing is drawn on a screen and the clock
// moves only when the caller steps it. Device requests are recorded for tests to read.

#include <string>
#include <vector>

#include "engine/backend.h"

namespace backends {

class HeadlessBackend : public engine::Backend {
public:
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    const char* Name() const override { return "headless"; }

    std::vector<std::string> openedUrls;
};

}  // namespace backends
