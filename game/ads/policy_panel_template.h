#pragma once
// The policy panel of the first start ("Prefabs/PolicyPanel (Landscape)"): a full-screen
// canvas that holds the game back, a panel with a few words for the parent, a big green
// accept button ("m_AcceptBtn") and a button to the policy's web page ("m_PolicyBtn").

#include "engine/game_object.h"

engine::Ref<engine::GameObject> BuildPolicyPanelTemplate(engine::Ref<engine::Transform> parent);
