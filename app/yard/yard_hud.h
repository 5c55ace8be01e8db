#pragma once
// The yard's screen: the drive arrows, the garage button with the picker of vehicles, the
// two track buttons, the progress bar, the stars of finished take-outs and the sound button.

#include "app/yard/yard_ground.h"
#include "engine/scene.h"
#include "game/machines/vehicle_controller.h"

namespace app::yard {

void SpawnYardHud(engine::Scene& scene, engine::Ref<YardGround> ground,
                  engine::Ref<VehicleController> controller);

}  // namespace app::yard
