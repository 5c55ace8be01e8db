#pragma once
// "WashScene": the washing bay with its rail, the level's vehicle dirty with leaves, paint
// and dust on the pad, the current tool at its place (hand tools by the cart, the water bar
// and the roller brush hanging from the rail), the strip of tool icons at the bottom and the
// progress bar with the tool's picture at the top.
//
// Objects a playbook or a test aims at:
//   the tools    "Blur", "PaintGun" (its spray "Spray"), "WaterGun", "Sponge", "Brush",
//                "Cream", "Buff"
//   the dirt     on "Cranes<level>": groups "Leaf", "Paint", "Dust", "Soap", "wax" holding
//                "Leaf0".., "Paint0".., "Dust0".., "Soap0".., "wax0"..
//   hints        "Indicator" (the hand), "WaterIndicator", "BrushIndicator"
//   the bar      "Progresbar" with "barIcon"; the strip's icons "ScrollViewItems0".."6"
//   buttons      "Home", "Back", "Skip" holding "SkipButton"

#include <string>

#include "engine/scene.h"

namespace engine {
class Child;
}

void BuildWashingScene(engine::Scene& scene);

// Every tool over its dirt, in the strip's order; done when the main menu loads.
void PlayWashing(engine::Child& child);
// The tool the child sees at its place ("Blur" ... "Buff"); empty between two steps.
std::string ShownWashingTool(const engine::Child& child);
// One step: the shown tool over its dirt until the step ends and the next tool comes.
void PlayWashingStep(engine::Child& child);
