/*
 * Builds the policy panel's object tree: canvas, shade, window, text and two buttons, then a
 * SplashPolicyPanel that holds the buttons. No click actions are attached here; SplashManager adds
 * them after creating the panel through Prefabs.
 */
#include "game/ads/policy_panel_template.h"

#include "art/palette.h"
#include "engine/scene_kit.h"
#include "game/ads/splash_policy_panel.h"
#include "game/flow/front_ui.h"

using namespace engine;
namespace palette = art::palette;

namespace {
constexpr int kPanelOrder = 800;  // over the splash and its bar, under the exit panel
constexpr float kWidth = 780;

void Build(ObjectBuilder root) {
    root.Add<Canvas>()->sortingOrder = kPanelOrder;
    root.Add<CanvasScaler>();
    root.Child("Shade").Stretch().Panel(Color(0.16f, 0.13f, 0.22f, 0.55f));
    // The height follows from the width so the art keeps its proportions: an aspect of 1.5 would
    // give 780 / 1.5 = 520.
    auto window = root.Child("PolicyWindow")
                      .Anchor({0.5f, 0.5f}, {0, 0}, {kWidth, kWidth / front_art::PolicyAspect})
                      .Image(front_art::PolicyPanel);
    front_ui::TextLines(
        window.Child("PolicyText").Stretch(), front_art::PolicyTextRect(),
        {"Hello, grown-ups! Before the first game,", "please read how we look after your data",
         "in our privacy policy.", "Tap Accept to agree and start playing."},
        30, palette::Outline);
    auto buttons = window.Child("PolicyButtons");
    front_ui::Cover(buttons, front_art::PolicyButtonsRect());
    auto pill = [&](const char* name, const char* sprite, float x, const char* label) {
        // Each button takes 0.46 of the row: 0 to 0.46 and 0.54 to 1, with a gap of 0.08 between
        // them.
        auto button = buttons.Child(name).Anchors({x, 0}, {x + 0.46f, 1}).Image(sprite);
        auto text = button.Child("Label");
        front_ui::Cover(text, front_art::PillLabelRect())
            .Text(label, 30, TextAnchor::MiddleCenter, palette::White);
        return button;
    };
    auto policy = pill("m_PolicyBtn", front_art::ButtonVisit, 0, "Privacy Policy");
    auto accept = pill("m_AcceptBtn", front_art::ButtonAccept, 0.54f, "Accept");

    auto panel = root.Add<SplashPolicyPanel>();
    // SplashManager treats a panel without this reference as unusable and goes on without it.
    panel->m_AcceptBtn = accept.object()->AddComponent<Button>();
    panel->m_PolicyBtn = policy.object()->AddComponent<Button>();
}
}  // namespace

// A template that cannot be built leaves nothing behind: half a panel would hold every press.
Ref<GameObject> BuildPolicyPanelTemplate(Ref<Transform> parent) {
    ObjectBuilder root(GameObject::Create("PolicyPanel (Landscape)", parent));
    try {
        Build(root);
    } catch (...) {
        // Hidden as well as destroyed, so the shade takes no presses even if the destruction comes
        // later than this call.
        root.object()->SetActive(false);
        Destroy(root.object());
        throw;
    }
    return root.object();
}
