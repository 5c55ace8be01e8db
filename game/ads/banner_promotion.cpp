#include "game/ads/banner_promotion.h"

#include <exception>

#include "engine/application.h"
#include "engine/log.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"

void BannerPromotion::OnEnable() {
    ChangeImage();
}

void BannerPromotion::OnDisable() {
    CancelInvoke<&BannerPromotion::ChangeImage>();
}

// The shared index may come from a tile with more games than this one: it wraps at this
// tile's own count. A tile with no games shows nothing and schedules nothing.
void BannerPromotion::ChangeImage() {
    const int count = static_cast<int>(promoSprites.size());
    if (count == 0) return;
    ++i;
    if (i >= count || i < 0) i = 0;
    if (icon) icon->sprite = promoSprites[static_cast<size_t>(i)];
    Invoke<&BannerPromotion::ChangeImage>(kChangeSeconds);
}

void BannerPromotion::GoToLink() {
    try {
        AppMetricaReportEvent::SendEvent_Status("User", "Game_Start", "CrosspormotionClicked");
        if (AudioManager* audio = AudioManager::instance.get())
            audio->PlaySingleSFX(audio->ButtonClick, 1);
        if (i < 0 || i >= static_cast<int>(GameLinks.size())) {
            engine::Debug::LogWarning("no store link for promoted game " + std::to_string(i),
                                      "BannerPromotion");
            return;
        }
        engine::Application::OpenURL(storeAppPrefix + GameLinks[static_cast<size_t>(i)]);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what(), "BannerPromotion");
    }
}
