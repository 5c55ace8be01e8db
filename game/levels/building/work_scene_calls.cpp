/*
 * Calls for the work scenes that keep no state: a missing object, sprite or ads manager is checked
 * for on the spot, so their order does not matter.
 */
#include "game/levels/building/work_scene_calls.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/event_manager.h"
#include "game/levels/site/level_calls.h"

using namespace engine;

namespace worksite {

bool IsShown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

// Red, green and blue go to 1 as well, so an earlier tint is lost.
void Whiten(const Ref<GameObject>& object, float alpha) {
    if (!object) return;
    if (auto sprite = object->GetComponent<SpriteRenderer>()) sprite->color = Color(1, 1, 1, alpha);
}

// A missing object or sprite reads as 0, just like a fully clear one.
float AlphaOf(const Ref<GameObject>& object) {
    if (!object) return 0;
    auto sprite = object->GetComponent<SpriteRenderer>();
    return sprite ? sprite->color.a : 0;
}

void HideBannerAndMrec() {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->HideBanner();
        ads->HideMREC();
    }
}

void ReportLevelCompleted(int levelNumber) {
    AppMetricaReportEvent::SendEvent_Status(
        "User", site::StageLevelName("Level" + std::to_string(levelNumber)), "Completed");
}

}  // namespace worksite
