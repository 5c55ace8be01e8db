/*
 * Taps the policy button only if it shows, then waits for the menu scene either way.
 */
#include "engine/playbook.h"
#include "game/flow/scene_flow.h"
#include "game/flow/splash_scene.h"

void PlaySplash(engine::Child& child) {
    child.Step("accept the privacy policy");
    child.TapIfShown("m_AcceptBtn", 1);
    child.Step("watch the loading bar");
    child.WaitForScene(scenes::MainMenu, 30);
}
