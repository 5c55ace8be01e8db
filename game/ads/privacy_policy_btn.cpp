/*
 * Hands the press to the ad manager's VisitPrivacyPolicy; without a manager it logs an error.
 */
#include "game/ads/privacy_policy_btn.h"

#include "engine/log.h"
#include "game/ads/ads_manager.h"

void PrivacyPolicyBtn::VisitWebsite() {
    if (!AdsManager::Instance) {
        engine::Debug::LogError("no AdsManager to open the privacy policy", "PrivacyPolicyBtn");
        return;
    }
    AdsManager::Instance->VisitPrivacyPolicy();
}
