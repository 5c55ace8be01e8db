#pragma once
// The few UI pieces the simulated phone draws with: boxes, labels, pill-shaped toasts and
// buttons. They look like a phone's own system UI (flat greys and one accent colour), not
// like the game, so a tester can always tell what the game drew from what the "phone" did.

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace services::overlay {

namespace colors {
inline constexpr engine::Color Shade{0, 0, 0, 0.55f};  // behind modal dialogs
inline constexpr engine::Color AdBackdrop{0.07f, 0.08f, 0.11f, 1};
inline constexpr engine::Color Card = engine::Color::Hex(0xfafafa);
inline constexpr engine::Color Ink = engine::Color::Hex(0x202124);
inline constexpr engine::Color InkSoft = engine::Color::Hex(0x5f6368);
inline constexpr engine::Color Accent = engine::Color::Hex(0x1a73e8);
inline constexpr engine::Color AccentSoft = engine::Color::Hex(0xe8f0fe);
inline constexpr engine::Color Toast{0.2f, 0.2f, 0.2f, 1};  // opaque: the pill's parts overlap
inline constexpr engine::Color Gold = engine::Color::Hex(0xfbbc04);
}  // namespace colors

// A rounded box whose proportions match `size` (an image stretches its sprite over its
// rectangle, so a sprite drawn at the rectangle's own proportions keeps round corners).
// Made once per distinct look and kept for the run.
const engine::Sprite& RoundedBox(engine::Vector2 size, float radius, engine::Color fill,
                                 engine::Color outline);
const engine::Sprite& Disc(engine::Color fill);

// A UI object `size` big, its pivot `position` away from the anchor point `anchor` (fractions
// of the parent's rectangle).
engine::Ref<engine::GameObject> Element(const std::string& name,
                                        engine::Ref<engine::Transform> parent,
                                        engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size);
// A UI object filling its parent.
engine::Ref<engine::GameObject> Stretched(const std::string& name,
                                          engine::Ref<engine::Transform> parent);
engine::Ref<engine::Image> Paint(engine::GameObject& object, engine::Color color,
                                 const engine::Sprite* sprite = nullptr, bool raycast = false);
// A line of text filling `parent`.
engine::Ref<engine::Text> Label(engine::Ref<engine::Transform> parent, const std::string& text,
                                int fontSize, engine::Color color,
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A pill: two round caps and a middle, so it stays round at any width. The caps and the
// middle are children of `object`; their colour is `color`.
void PillShape(engine::GameObject& object, float height, engine::Color color);
// A labelled push button.
engine::Ref<engine::Button> PushButton(const std::string& name,
                                       engine::Ref<engine::Transform> parent,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size, const std::string& text,
                                       engine::Color fill, engine::Color ink,
                                       std::function<void()> onClick);

}  // namespace services::overlay
