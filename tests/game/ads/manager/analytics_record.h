#pragma once
// Fresh analytics stand-ins for each test, reached from here only: the analytics services'
// headers and the phone's (consent) headers cannot share a file.

#include <string>
#include <vector>

#include "services/analytics/call_log.h"

namespace adstest::analytics {

void Install();
// Waits for the pending Firebase checks, then removes the stand-ins.
void Uninstall();
std::vector<services::RecordedCall> Calls();

// The index of the first call of `service`.`call` whose arguments contain `args`; -1 when
// there is none.
int FirstCall(const std::string& service, const std::string& call, const std::string& args = "");
int CountCalls(const std::string& service, const std::string& call, const std::string& args);

}  // namespace adstest::analytics
