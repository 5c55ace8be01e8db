#pragma once
// How the simulated outside world behaves: which ads fill and how fast, what the parent answers
// on the consent form, what the remote configuration holds, how the review flow ends, whether
// the device is online. Read from services.json in the persistent data folder (written with
// these defaults on the first run), so a tester can change the world without rebuilding;
// tests fill the same struct in code.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/application.h"

namespace services {

enum class SimAdNetwork { AdMob, AppLovin };
enum class SimAdFormat { Banner, MREC, Interstitial, Rewarded, AppOpen };
inline constexpr int kSimAdFormatCount = 5;

std::string_view ToString(SimAdNetwork network);  // "admob", "applovin"
std::string_view ToString(SimAdFormat format);    // "banner", "mrec", "interstitial", ...

struct AdFormatBehaviour {
    double fill = 1.0;                  // chance that a load fills: 1 "always", 0 "never"
    std::int64_t loadLatencyMs = 800;   // from the load call to its result
    bool failToShow = false;            // a loaded ad fails when asked to show
    std::int64_t revenueMicros = 1000;  // what one impression earns, millionths of a US dollar
};

struct AdNetworkBehaviour {
    std::int64_t initLatencyMs = 300;
    std::int64_t bannerRefreshMs = 30000;  // AppLovin's automatic banner refresh
    std::array<AdFormatBehaviour, kSimAdFormatCount> formats{};

    AdFormatBehaviour& Format(SimAdFormat f) { return formats[static_cast<int>(f)]; }
    const AdFormatBehaviour& Format(SimAdFormat f) const { return formats[static_cast<int>(f)]; }
};

struct FullScreenBehaviour {
    std::int64_t showLatencyMs = 150;         // from the show call to the ad being on screen
    std::int64_t closeCountdownMs = 5000;     // the close button appears after this
    std::int64_t rewardedDurationMs = 15000;  // a rewarded video must play this long to pay
    std::int64_t autoCloseMs = 0;             // closes itself after this; 0: stays until closed
};

struct ScreenMetrics {
    int widthDp = 732;  // a landscape phone, in density-independent pixels
    int heightDp = 412;
};

enum class ConsentAnswer { Consent, Decline, Ask };  // Ask: wait for the on-screen form

struct ConsentBehaviour {
    bool inEea = true;
    bool formRequired = true;
    ConsentAnswer answer = ConsentAnswer::Consent;
    std::int64_t answerDelayMs = 1500;            // how long the parent takes to answer
    std::string consentPurposes = "11111111111";  // IABTCF_PurposeConsents after "consent"
    std::string declinePurposes = "00000000000";  // ... after "decline"
    std::string updateError;  // non-empty: the consent info update fails with this message
    std::string formError;    // non-empty: the consent form fails to load with this message
    std::int64_t latencyMs = 300;
    std::string deviceHashedId;  // the id debug settings must list; empty: any listed id
};

enum class FetchOutcome { Success, Failure, Timeout };

struct RemoteBehaviour {
    FetchOutcome fetch = FetchOutcome::Success;
    std::int64_t latencyMs = 400;
    std::int64_t timeoutMs = 10000;             // when a timed-out fetch reports
    std::map<std::string, std::string> values;  // key -> value text (JSON text for "AdsSettings")
};

enum class ReviewOutcome { Success, RequestFails, LaunchFails };

struct ReviewBehaviour {
    ReviewOutcome outcome = ReviewOutcome::Success;
    std::int64_t latencyMs = 300;
    std::int64_t dialogMs = 3000;  // the review card dismisses itself after this; 0: stays
};

struct DeviceBehaviour {
    engine::NetworkReachability reachability =
        engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    int pingMs = 40;
    std::string pingHost = "8.8.8.8";
    std::string advertisingId = "5c1f3a9e-2b7d-4e80-9a61-0d4b8c7e2f15";  // empty: none
    bool hasActivity = true;          // the current activity can be had (toasts, the id)
    bool wifiPickerAvailable = true;  // the Wi-Fi picker activity exists
};

struct SimConfig {
    std::uint32_t seed = 1;  // fill rates between 0 and 1 draw from this
    ScreenMetrics screen;
    FullScreenBehaviour fullScreen;
    AdNetworkBehaviour admob = DefaultNetwork();
    AdNetworkBehaviour applovin = DefaultNetwork();
    ConsentBehaviour consent;
    RemoteBehaviour remote = DefaultRemote();
    ReviewBehaviour review;
    DeviceBehaviour device;

    AdNetworkBehaviour& Network(SimAdNetwork n) {
        return n == SimAdNetwork::AdMob ? admob : applovin;
    }
    const AdNetworkBehaviour& Network(SimAdNetwork n) const {
        return n == SimAdNetwork::AdMob ? admob : applovin;
    }

    static AdNetworkBehaviour DefaultNetwork();
    static RemoteBehaviour DefaultRemote();
    // Every format always filled, the close button after 0.5 s and the reward after 1 s of
    // watching: a scripted run of the game spends no minutes on ads.
    static SimConfig QuickAds();
};

inline constexpr const char* kSimConfigFileName = "services.json";

// The whole config as the text of services.json.
std::string SimConfigToJson(const SimConfig& config);

// Parses services.json text. Anything missing or unusable keeps its default and is named in
// `problems` (comma-separated, empty when the text was complete and sound).
SimConfig ParseSimConfig(std::string_view text, std::string* problems = nullptr);

// Reads <dataFolder>/services.json, writing it with the defaults when it does not exist. A
// malformed or partial file gives one console warning and the defaults for what is missing;
// the file is then left as the tester wrote it. An empty folder gives the defaults.
SimConfig LoadSimConfig(const std::filesystem::path& dataFolder);

}  // namespace services
