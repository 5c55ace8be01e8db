#include "game/ads/policy_panel_template.h"

#include "art/art.h"
#include "engine/ui.h"
#include "game/ads/splash_policy_panel.h"

using namespace engine;

namespace {
constexpr int kPanelOrder = 800;  // over the splash and its bar

Ref<GameObject> Element(const char* name, Ref<Transform> parent, Vector2 at, Vector2 size) {
    auto object = GameObject::Create(name, parent);
    auto rect = RectTransform::Of(*object);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    return object;
}
}  // namespace

Ref<GameObject> BuildPolicyPanelTemplate(Ref<Transform> parent) {
    auto root = GameObject::Create("PolicyPanel (Landscape)", parent);
    root->AddComponent<Canvas>()->sortingOrder = kPanelOrder;
    root->AddComponent<CanvasScaler>();
    auto shade = GameObject::Create("Shade", root->transform());
    RectTransform::Of(*shade)->Stretch();
    shade->AddComponent<Image>()->color = Color(0.16f, 0.13f, 0.22f, 0.55f);

    auto window = Element("PolicyWindow", root->transform(), {0, 20}, {760, 470});
    window->AddComponent<Image>()->sprite = &art::PanelFrame();
    auto accept = Element("m_AcceptBtn", window->transform(), {150, -130}, {170, 170});
    accept->AddComponent<Image>()->sprite = &art::ButtonPlay();
    auto policy = Element("m_PolicyBtn", window->transform(), {-150, -130}, {150, 150});
    policy->AddComponent<Image>()->sprite = &art::ButtonHome();

    auto panel = root->AddComponent<SplashPolicyPanel>();
    panel->m_AcceptBtn = accept->AddComponent<Button>();
    panel->m_PolicyBtn = policy->AddComponent<Button>();
    return root;
}
