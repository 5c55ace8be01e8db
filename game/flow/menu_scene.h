#pragma once
// "MainMenu": the main panel (Play, the small buttons, the cross-promotion tile), the stage
// panel and the level page, over a building site where a crane's trolley shuttles and its
// hook rocks.
//
// Objects a playbook or a test aims at:
//   main panel   "Play" (its pulsing picture "PlayButton"), "ShowSubButton" and the small
//                buttons in "SubButtons" ("SoundButton", "personlizedAd",
//                "ShowPrivacyPolicy", "ShowTerms", "ShowMoreGames", "RateUs"),
//                "Crosspormotion"
//   stage panel  "SelectBuilding", "SelectHouse" (pictures "Buttons0", "Buttons1"),
//                "StageToHome"
//   level page   "LevelPageCarousel" with "Page0".."Page9", each holding "Levels<i>" (the
//                level's picture, the button), "Locks<i>", "WatchVideo<i>", "BackTabs<i>";
//                "Pagination" with "Bullet0".."Bullet9" (the lit one has its "On" shown),
//                "NextButton", "PrevButton", "Indicator", "HomeLevelSelection"

#include <string>

#include "engine/scene.h"

void BuildMainMenuScene(engine::Scene& scene);

// The maker's other games on the cross-promotion tile: store application ids.
inline const std::string kPromotedGames[] = {"com.quillnest.digger", "com.quillnest.firetruck",
                                             "com.quillnest.trainyard"};

namespace engine {
class Child;
}

// The menu's playbook: from whichever panel the menu shows, go to the level page of the
// stage the child wants ("stage" 0 Building, 1 House), find the level ("level" 0 to 9),
// open it with the video when it is locked, and start it; done when the scene changes.
void PlayMainMenu(engine::Child& child);
