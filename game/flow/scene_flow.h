#pragma once
// The scene chain: the names of the game's scenes and which work scene a level plays in.
// Scene names are compared exactly (letter case included) when code tests the active scene;
// a scene is found ignoring letter case when it is loaded.

#include <string>

namespace scenes {

inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* AssemblingScene = "AssemblingScene";
inline constexpr const char* Fueling = "Fueling";
inline constexpr const char* WashScene = "WashScene";

inline constexpr int kStages = 2;           // 0 Building, 1 House
inline constexpr int kLevelsPerStage = 10;  // level index 0 to 9

// The work scene of a level: "Level1" ... "Level10" for the Building stage, and the same for
// the House stage but for its last three ("HouseConstruction", "HousePaint",
// "HouseDescoration"). Any stage but 0 counts as House, as the save arrays do. An index
// outside 0..9 has no work scene: empty, after one console line.
std::string WorkScene(int stage, int levelIndex);

// The work scene of the level being played (MainMenu::SelectedLevel, Singleton::SelectedLevel).
std::string CurrentWorkScene();

// The task scenes of the levels: "Level1" ... "Level10", "Level4.1" and the House stage's
// three.
bool IsWorkScene(const std::string& sceneName);
// A scene of the game's chain: the menus, the preparation scenes and the work scenes (the
// development scenes, the yard and the ad bench, are not).
bool IsGameScene(const std::string& sceneName);

// The active scene's name; empty before any scene is loaded.
std::string ActiveSceneName();

// "Building" for stage 0, "House" for any other: the stage's word in progress events.
std::string StageName(int stage);

}  // namespace scenes
