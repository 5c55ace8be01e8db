/*
 * Turns a format chosen at run time into the matching virtual call, so an adapter only implements
 * the per-format methods.
 */
#include "game/ads/ad_network_base.h"

AdNetworkBase::~AdNetworkBase() = default;

bool AdNetworkBase::IsReady(AdFormat format, bool doRequest) {
    switch (format) {
        case AdFormat::Interstitial:
            return HasInterstitial(doRequest);
        case AdFormat::Rewarded:
            return HasRewarded(doRequest);
        // No load is started here, even when doRequest is true.
        default:
            return false;
    }
}

void AdNetworkBase::Show(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            ShowInterstitial();
            return;
        case AdFormat::Rewarded:
            ShowRewardedAd();
            return;
        default:
            return;
    }
}
