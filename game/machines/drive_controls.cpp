/*
 * Attaches a press and a release handler to an on-screen control, so that holding it drives the
 * vehicle controller and letting go stops it.
 */
#include "game/machines/drive_controls.h"

#include "engine/log.h"
#include "engine/ui_event_trigger.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

void BindDriveControl(Ref<GameObject> control, DriveDirection direction,
                      Ref<VehicleController> controller) {
    if (!control || !controller) {
        Debug::LogError("a drive control needs its object and the controller", "BindDriveControl");
        return;
    }
    Ref<EventTrigger> trigger = control->GetComponent<EventTrigger>();
    if (!trigger) trigger = control->AddComponent<EventTrigger>();
    // The handlers keep a raw pointer, which does not hold the controller alive; passing it again
    // as the last argument ties them to its lifetime.
    VehicleController* c = controller.get();
    trigger->AddListener(
        EventTriggerType::PointerDown,
        [c, direction](PointerEventData&) {
            if (direction == DriveDirection::Forward)
                c->MoveForward();
            else
                c->MoveReverse();
        },
        c);
    trigger->AddListener(
        EventTriggerType::PointerUp, [c](PointerEventData&) { c->Stop(); }, c);
}
