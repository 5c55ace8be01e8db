#pragma once
// What the simulated ad SDKs have put on the screen: the full-screen ad that is up (with its
// close countdown and, for a rewarded video, when it has been watched to the end) and the
// visible banners and medium rectangles. The on-screen layer draws from here and closes the
// full-screen ad through Close(); tests do the same.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "services/device/sim_config.h"
#include "services/device/sim_worker.h"

namespace services {

enum class BannerAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Custom
};

struct BannerOnScreen {
    SimAdNetwork network = SimAdNetwork::AdMob;
    SimAdFormat format = SimAdFormat::Banner;
    std::string adUnitId;
    BannerAnchor anchor = BannerAnchor::BottomCenter;
    int x = 0, y = 0;  // Custom: top-left corner in dp from the screen's top-left
    int widthDp = 320, heightDp = 50;
    engine::Color background = engine::Color::clear();
};

// The anchored adaptive banner height for a banner `widthDp` wide: the 320 x 50 banner's
// proportions, at least 50 and at most 90 dp, and never more than 15% of the screen height
// (but at least 50).
int AdaptiveBannerHeightDp(int widthDp, const ScreenMetrics& screen);

// The banner's rectangle in dp, measured from the screen's top-left corner (y grows down).
engine::Rect BannerRectDp(const BannerOnScreen& banner, const ScreenMetrics& screen);

struct FullScreenAdOnScreen {
    SimAdNetwork network = SimAdNetwork::AdMob;
    SimAdFormat format = SimAdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;
    std::int64_t shownAtMs = 0;
    std::int64_t closeAvailableAtMs = 0;
    std::int64_t rewardAtMs = -1;  // rewarded only: when the video has played to the end
    bool rewardGranted = false;
};

class SimAdScreen {
  public:
    SimAdScreen(SimWorker& worker, FullScreenBehaviour behaviour);

    struct Presentation {
        SimAdNetwork network = SimAdNetwork::AdMob;
        SimAdFormat format = SimAdFormat::Interstitial;
        std::string adUnitId;
        std::string placement;
        std::function<void()> onShown;     // opened/displayed, impression, revenue
        std::function<void()> onRewarded;  // rewarded only: watched to the end
        std::function<void()> onClosed;    // closed/hidden
    };

    // For the ad simulators, on the worker: puts the ad up and calls onShown right away.
    // False, calling nothing, when another full-screen ad is up.
    bool Present(Presentation presentation);

    std::optional<FullScreenAdOnScreen> Showing() const;
    bool CloseAvailable() const;
    // Closes the full-screen ad once its close button is available (false before, or with
    // none up). A rewarded video that has played to the end pays before it reports closed.
    bool Close();

    // Banners, keyed by a handle each simulator takes from NewBannerKey.
    std::uint64_t NewBannerKey();
    void PutBanner(std::uint64_t key, BannerOnScreen banner);
    void RemoveBanner(std::uint64_t key);
    std::vector<BannerOnScreen> Banners() const;

  private:
    struct Current {
        FullScreenAdOnScreen state;
        Presentation presentation;
        std::uint64_t serial = 0;
    };
    void GrantRewardIfDue(std::uint64_t serial);
    void CloseNow(std::uint64_t serial);

    SimWorker& worker_;
    const FullScreenBehaviour behaviour_;
    mutable std::mutex mutex_;
    std::optional<Current> current_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t nextBannerKey_ = 1;
    std::map<std::uint64_t, BannerOnScreen> banners_;
};

}  // namespace services
