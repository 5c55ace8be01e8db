#pragma once
// The four outside analytics services, as one bundle the game reaches through a
// process-wide current instance. The app installs one at start and each test installs its
// own; with none installed the calls land in a silent stand-in, so reporting never crashes
// the game.

#include <memory>

#include "services/analytics/adjust.h"
#include "services/analytics/app_metrica.h"
#include "services/analytics/firebase_analytics.h"
#include "services/analytics/game_analytics.h"

namespace services {

class AnalyticsServices {
  public:
    virtual ~AnalyticsServices() = default;

    virtual AppMetrica& appMetrica() = 0;
    virtual GameAnalytics& gameAnalytics() = 0;
    virtual FirebaseAnalytics& firebase() = 0;
    virtual Adjust& adjust() = 0;

    // Never null. Keep the returned pointer only for the call at hand: it keeps the bundle
    // alive while an SDK thread is using it even if the current one is replaced meanwhile.
    static std::shared_ptr<AnalyticsServices> Current();
    static void SetCurrent(std::shared_ptr<AnalyticsServices> services);
    static void ResetCurrent();
};

}  // namespace services
