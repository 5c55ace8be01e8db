#include "game/ads/rewarded_ad_adapter.h"

#include "game/ads/ads_manager.h"

void RewardedAdAdapter::CallRewardedAd() {
    // The reward comes frames later; the button may have gone with its scene by then.
    engine::Ref<RewardedAdAdapter> self(this);
    AdsManager::Instance->ShowRewarded(
        [self] {
            if (self) self->OnRewardComplete.Invoke();
        },
        PlacementName);
}
