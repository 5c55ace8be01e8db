// Level 2 as a child plays it, by what the clearing shows: the claw lowered and the crane
// driven to a tree, the tree taken with the claw button and brought to the truck, four times
// (the first tree is ahead, the others back behind the crane once it has been to the truck);
// then the loaded truck driven away.
#include <string>

#include "game/levels/level2/level2_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {

constexpr float kToATree = 15;  // a drive that has not found a tree by then went the wrong way
constexpr float kLower = 2.2f;  // the boom's move down, held through

}  // namespace

void PlayLevel2(Child& child) {
    using worksite::TryHoldUntil;
    auto carrying = [&] { return child.IsThere("Tree"); };
    // The trees are behind the crane once it has been to the truck; a drive that finds none
    // turns the child round. Two drives without a tree: the claw may be swung too high (the
    // child played with the jib), so the jib is swung one way, later the other, before the
    // next drives.
    int misses = 0, reaches = 0;
    worksite::PlayWhatIsShown(
        child,
        {worksite::TapWhenShown(child, "take the tree", "HookButton", 2),
         worksite::DriveOn(child, "drive the loaded truck away", "Right",
                           [&] { return child.IsThere("CraneTrees3"); }),
         {"bring the tree to the truck", [&] { return carrying() && child.CanPress("Right"); },
          [&] {
              // At the truck with the claw out of its reach, the child tries the arm, one
              // move more each time.
              if (TryHoldUntil(
                      child, "Right", [&] { return !carrying(); }, kToATree))
                  return;
              static const char* const kReach[] = {"BoomPad/MoveUp", "JibPad/MoveRight",
                                                   "JibPad/MoveLeft", "BoomPad/MoveDown"};
              const char* arm = kReach[reaches++ % 4];
              if (child.CanPress(arm))
                  TryHoldUntil(
                      child, arm, [&] { return !carrying(); }, kLower);
          }},
         {"lower the claw and drive to a tree",
          [&] {
              return !carrying() && child.CanPress("BoomPad/MoveDown") &&
                     (child.CanPress("Right") || child.CanPress("Left"));
          },
          [&] {
              child.Hold("BoomPad/MoveDown", kLower);
              if (misses >= 2)
                  child.Hold((misses / 2) % 2 ? "JibPad/MoveRight" : "JibPad/MoveLeft", kLower);
              const bool turnedRound = misses % 2 == 1;
              const bool back = child.IsThere("CraneTrees0") != turnedRound;
              if (!TryHoldUntil(
                      child, back ? "Left" : "Right", [&] { return child.Sees("HookButton"); },
                      kToATree))
                  ++misses;
          }}});
}
