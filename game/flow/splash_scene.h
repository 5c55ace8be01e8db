#pragma once
// "Splash", the first scene: the game's persistent objects, the policy panel on a first
// start, then the 4 s bar with the toy truck, which loads "MainMenu".
//
// Objects a playbook or a test aims at: "m_AcceptBtn" and "m_PolicyBtn" on the policy panel
// (first start only), the bar "Loading" with its fill "slider" and its "Truck", and the
// persistent panels (the back key shows "ExistPanel").

#include "engine/scene.h"

void BuildSplashScene(engine::Scene& scene);

namespace engine {
class Child;
}

// The splash's playbook: accept the policy on a first start, then watch the bar until the
// menu is there.
void PlaySplash(engine::Child& child);
