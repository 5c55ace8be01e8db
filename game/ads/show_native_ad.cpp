/*
 * Mirrors this component's enabling and disabling onto NativeAd, if set.
 */
#include "game/ads/show_native_ad.h"

void ShowNativeAd::OnEnable() {
    if (NativeAd) NativeAd->SetActive(true);
}

void ShowNativeAd::OnDisable() {
    if (NativeAd) NativeAd->SetActive(false);
}
