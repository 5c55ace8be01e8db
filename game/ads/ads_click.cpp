/*
 * Turns a finger that has just landed on the object's own box collider into a named message for
 * the target's components. Several components may answer one message; when none does, the tap ends
 * in a warning.
 */
#include "game/ads/ads_click.h"

#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/log.h"
#include "game/core/utility.h"

using namespace engine;

void AdsClick::Update() {
    if (Input::touchCount() < 1 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    auto box = GetComponent<BoxCollider2D>();
    if (!box || !Utility::isClicked_2D(box.get())) return;
    if (!TragetObject) {
        Debug::LogWarning("no target for \"" + SendMessageToTraget + "\"", "AdsClick");
        return;
    }
    // The call stands left of ||, so a component that answers never stops later ones from being
    // asked.
    bool heard = false;
    for (const auto& c : TragetObject->components())
        if (auto* receiver = dynamic_cast<AdsClickReceiver*>(c.get());
            receiver && !c->IsDestroying())
            heard = receiver->ReceiveMessage(SendMessageToTraget) || heard;
    if (!heard)
        Debug::LogWarning(
            "nobody on " + TragetObject->name() + " answers \"" + SendMessageToTraget + "\"",
            "AdsClick");
}
