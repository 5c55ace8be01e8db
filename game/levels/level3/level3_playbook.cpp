// Level 3 as a child plays it, by what the park shows: the mower driven to the flag, the
// cutter lowered, the grass mown forward; then, the mower turned round, the cutter lowered
// again and the grass mown on the way back.
#include "game/levels/level3/level3_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

void PlayLevel3(Child& child) {
    worksite::PlayWhatIsShown(
        child, {worksite::TapWhenShown(child, "lower the cutter", "Button", 2),
                worksite::TapWhenShown(child, "lower the cutter again", "Button1", 2),
                worksite::DriveOn(child, "mow forward", "Right"),
                worksite::DriveOn(child, "mow back", "Left")});
}
