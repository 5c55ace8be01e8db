#pragma once
// The calls the scenes of the building, house, painting and decoration levels make on top of
// the machines' (game/machines/machine_calls.h: sounds, ads, showing an object): the hub that
// must be there, a sprite's whiteness, the ads a work scene hides, the completion report. Each
// one is quiet when its service is missing (a unit test without the ad package, say), so a
// scene never stops on it.

#include <string>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"

namespace worksite {

bool IsShown(const engine::Ref<engine::GameObject>& object);
// The object's sprite colour set to white at `alpha`; nothing without a sprite renderer.
void Whiten(const engine::Ref<engine::GameObject>& object, float alpha);
float AlphaOf(const engine::Ref<engine::GameObject>& object);

// The work scene shows no banner and no medium rectangle.
void HideBannerAndMrec();
// The progress event of a finished work level: "User" / "<Stage>-Level<n>" / "Completed".
void ReportLevelCompleted(int levelNumber);

}  // namespace worksite
