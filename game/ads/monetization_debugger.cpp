/*
 * Lays a clickable image over a corner of the parent, counts the clicks on it and turns logging on
 * at the fifth, until the object's lifetime runs out.
 */
#include "game/ads/monetization_debugger.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "game/ads/ad_constants.h"

using namespace engine;

void MonetizationDebugger::Awake() {
    auto rect = RectTransform::Of(*gameObject());
    // Anchors are fractions of the parent: 0.2 by 0.25 spans x 0.8 to 1 and y 0 to 0.25.
    rect->SetAnchors({1 - width, 0}, {1, height});
    rect->pivot = {1, 0};
    rect->sizeDelta = {0, 0};
    rect->SetAnchoredPosition({0, 0});
    auto area = GetComponent<Image>();
    if (!area) area = gameObject()->AddComponent<Image>();
    area->color = color;
    area->raycastTarget = true;
}

void MonetizationDebugger::Start() {
    Destroy(gameObject(), kLifetimeSeconds);
}

void MonetizationDebugger::OnPointerClick(PointerEventData& data) {
    (void)data;
    // Counting on past five keeps the switch from firing twice.
    if (++logsCount != kTapsToEnable) return;
    AdConstants::EnableLogs();
    Debug::SetPrintLevel(LogLevel::Info);
}
