#include "game/ads/ad_network_base.h"

#include "game/ads/ads_manager.h"
#include "services/analytics/analytics_services.h"

AdNetworkBase::~AdNetworkBase() = default;

void AdNetworkBase::TrackAdMobImpressions(const std::string& adUnitId) {
    services::AnalyticsServices::Current()->gameAnalytics().SubscribeAdMobImpressions(adUnitId);
}

void AdNetworkBase::ShareConsentWithAdjust(bool isEurArea, bool isPersonalized) {
    services::AdjustThirdPartySharing sharing;
    sharing.granularOptions = {{"google_dma", "eea", isEurArea ? "1" : "0"},
                               {"google_dma", "ad_personalization", isPersonalized ? "1" : "0"},
                               {"google_dma", "ad_user_data", isPersonalized ? "1" : "0"}};
    services::AnalyticsServices::Current()->adjust().TrackThirdPartySharing(sharing);
}

AdsManager& adnetwork::Manager() {
    return *AdsManager::Instance;
}
