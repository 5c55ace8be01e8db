#pragma once
// The analytics stand-ins for these tests, behind a small door: their headers and the consent
// SDK's (pulled in by the platform) both name a ConsentStatus and cannot share a file.

#include <filesystem>
#include <string>
#include <vector>

namespace ads_scene_analytics {

// Fresh stand-ins that also write <folder>/analytics/<service>.jsonl, as the game's own runs do.
void Install(const std::filesystem::path& folder);
void Uninstall();
// Every call so far, across the services, in the order made: "service Call {args}".
std::vector<std::string> Calls();

}  // namespace ads_scene_analytics
