#pragma once
// The analytics stand-ins, kept behind this small door: their headers and the consent SDK's
// cannot be included in one file (both name a ConsentStatus in namespace services).

#include <string>
#include <vector>

namespace analytics_probe {

// Fresh stand-ins for the next test.
void Install();
void Uninstall();
// The custom events AppMetrica received, in order, as {"name":...,"json":...} text.
std::vector<std::string> CustomEvents();
// How an Extras event with this JSON reads in that list.
std::string Extras(const std::string& json);

}  // namespace analytics_probe
