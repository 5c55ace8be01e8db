// The house level as a child plays it, by what the yard shows: the crane driven to the truck,
// the truck tapped when its hint shows, each step pressed as it lights up (a step a child
// pressed before is not waited for), and the crane driven away once the house stands.

#include <string>

#include "engine/playbook.h"
#include "game/levels/house/house_construction_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {
constexpr int kSteps = 10;
}  // namespace

void PlayHouseConstruction(Child& child) {
    using namespace worksite;
    std::string step;  // the step lit now
    auto lit = [&] {
        for (int i = 0; i < kSteps; ++i)
            if (child.CanPress("Buttons" + std::to_string(i))) {
                step = "Buttons" + std::to_string(i);
                return true;
            }
        return false;
    };
    PlayWhatIsShown(child,
                    {{"tap the truck",
                      [&] { return child.Sees("TapIndicator") && child.CanPress("truckClick"); },
                      [&] { TapAndWatch(child, "truckClick", 1); }},
                     {"build the step that lights up", lit, [&] { TapAndWatch(child, step, 1); }},
                     DriveOn(child, "drive on", "Right")});
}
