#include <cmath>
#include <string>

#include "engine/input.h"
#include "engine/playbook.h"
#include "game/flow/menu_scene.h"
#include "game/flow/scene_flow.h"

namespace {

using engine::Child;

// The child remembers which stage they picked last: the level page looks the same for both.
constexpr const char* kPicked = "picked stage";
constexpr float kPanelPatience = 30;

std::string Numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// The page whose bullet is lit; -1 while none is.
int LitPage(const Child& child) {
    for (int i = 0; i < scenes::kLevelsPerStage; ++i)
        if (child.Shows("Pagination/" + Numbered("Bullet", i) + "/On")) return i;
    return -1;
}

// The level's picture has come to rest in the middle of the screen.
bool Settled(const Child& child, int level) {
    engine::Vector2 at;
    if (!child.WhereIs(Numbered("Levels", level), at)) return false;
    return std::fabs(at.x - static_cast<float>(engine::Screen::width()) / 2) < 4;
}

// Through whatever the menu shows first (the loading bar, a rate-us panel, the main panel,
// the stage panel) to the level page of the wanted stage.
void OpenLevelPage(Child& child, int stage) {
    child.Step(std::string("open the level page of the ") + scenes::StageName(stage) + " stage");
    const char* pick = stage == 0 ? "SelectBuilding" : "SelectHouse";
    child.WaitUntil(
        "the level page",
        [&] {
            if (child.Sees("RateUs/ClosePanel")) {
                child.Tap("RateUs/ClosePanel");
            } else if (child.Sees("Play")) {
                child.Tap("Play");
            } else if (child.Sees(pick)) {
                child.Tap(pick);
                child.Want(kPicked, stage);
            } else if (child.Sees("HomeLevelSelection") && child.Wants(kPicked, -1) != stage) {
                child.Tap("HomeLevelSelection");
            } else {
                return child.Sees("HomeLevelSelection") && LitPage(child) >= 0;
            }
            return false;
        },
        kPanelPatience);
}

void FindPage(Child& child, int level) {
    child.Step("find level " + std::to_string(level + 1));
    child.WaitUntil(
        "the page of level " + std::to_string(level + 1),
        [&] {
            const int page = LitPage(child);
            if (page == level) return Settled(child, level);
            if (page >= 0 && Settled(child, page))
                child.Tap(page < level ? "NextButton" : "PrevButton");
            return false;
        },
        kPanelPatience);
}

void OpenWithVideo(Child& child, int level) {
    const std::string offer = Numbered("WatchVideo", level);
    if (!child.Sees(offer)) return;
    child.Step("open level " + std::to_string(level + 1) + " with the video");
    child.Tap(Numbered("Levels", level));
    child.WaitUntil(
        "the video to open level " + std::to_string(level + 1),
        [&] { return !child.IsThere(offer) && !child.IsThere("SimAdCard"); }, 60);
}

}  // namespace

void PlayMainMenu(Child& child) {
    const int stage = child.Wants("stage");
    const int level = child.Wants("level");
    OpenLevelPage(child, stage);
    FindPage(child, level);
    OpenWithVideo(child, level);
    child.Step("start level " + std::to_string(level + 1));
    child.Tap(Numbered("Levels", level));
    child.LeaveScene(30);
}
