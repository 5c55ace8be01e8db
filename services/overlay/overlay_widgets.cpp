/*
 * Builds the overlay's UI pieces as engine objects: Element and Stretched create and place an
 * object, Paint and Label give it a picture or text, and PillShape and PushButton combine these.
 * Shapes come from RoundedBox and Disc, which draw a sprite on first request and later return it
 * from a shared cache. That cache has no lock, so calls belong on one thread.
 */
#include "services/overlay/overlay_widgets.h"

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace services::overlay {

using namespace engine;

namespace {

// Sprites are drawn in hundredths of canvas units: the tessellator picks its circle
// segments for a few units, not for hundreds.
constexpr float kSpriteUnit = 0.01f;

// Nothing erases entries, and each sprite sits behind a unique_ptr, so references handed out stay
// valid while the map grows.
std::map<std::string, std::unique_ptr<Sprite>>& SpriteCache() {
    static std::map<std::string, std::unique_ptr<Sprite>> cache;
    return cache;
}

// Sizes are rounded to a tenth and colours to a thousandth, so looks closer than that share one
// sprite: radii 12.01 and 12.04 both give "12.0".
std::string Key(const char* kind, Vector2 size, float radius, Color a, Color b) {
    char text[200];
    std::snprintf(text, sizeof text, "%s %.1f %.1f %.1f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f",
                  kind, size.x, size.y, radius, a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a);
    return text;
}

}  // namespace

const Sprite& RoundedBox(Vector2 size, float radius, Color fill, Color outline) {
    auto& slot = SpriteCache()[Key("box", size, radius, fill, outline)];
    if (!slot) {
        slot = std::make_unique<Sprite>("SimRoundedBox");
        slot->RoundedRect({0, 0}, size * kSpriteUnit, radius * kSpriteUnit, fill);
        if (outline.a > 0) slot->Outline(2 * kSpriteUnit, outline);
    }
    return *slot;
}

const Sprite& Disc(Color fill) {
    auto& slot = SpriteCache()[Key("disc", {}, 0, fill, Color::clear())];
    if (!slot) {
        slot = std::make_unique<Sprite>("SimDisc");
        slot->Circle({0, 0}, 0.5f, fill);
    }
    return *slot;
}

Ref<GameObject> Element(const std::string& name, Ref<Transform> parent, Vector2 anchor,
                        Vector2 position, Vector2 size) {
    auto object = GameObject::Create(name, std::move(parent));
    auto rect = RectTransform::Of(*object);
    // Both anchors meet in one point, so the parent's size adds nothing and sizeDelta is the
    // object's whole size.
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

Ref<GameObject> Stretched(const std::string& name, Ref<Transform> parent) {
    auto object = GameObject::Create(name, std::move(parent));
    RectTransform::Of(*object)->Stretch();
    return object;
}

Ref<Image> Paint(GameObject& object, Color color, const Sprite* sprite, bool raycast) {
    auto image = object.AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    image->raycastTarget = raycast;
    return image;
}

Ref<Text> Label(Ref<Transform> parent, const std::string& text, int fontSize, Color color,
                TextAnchor alignment) {
    auto object = Stretched("Text", std::move(parent));
    auto label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

// Each cap is `height` wide and pinned to its edge, and the middle runs between the cap centres:
// at 300 by 60, from 30 to 270. `height` must match the object's own height or the caps turn oval.
void PillShape(GameObject& object, float height, Color color) {
    Ref<Transform> parent = object.transform();
    auto cap = [&](const char* name, float side) {
        auto go = GameObject::Create(name, parent);
        auto rect = RectTransform::Of(*go);
        rect->SetAnchors({side, 0}, {side, 1});
        rect->pivot = {side, 0.5f};
        rect->sizeDelta = {height, 0};
        Paint(*go, color, &Disc(Color::white()));
    };
    cap("CapLeft", 0);
    cap("CapRight", 1);
    auto middle = Stretched("Middle", parent);
    RectTransform::Of(*middle)->Stretch({height / 2, 0}, {height / 2, 0});
    Paint(*middle, color);
}

Ref<Button> PushButton(const std::string& name, Ref<Transform> parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& text, Color fill,
                       Color ink, std::function<void()> onClick) {
    auto object = Element(name, std::move(parent), anchor, position, size);
    // The colour is already in the sprite, so the tint is white; the box takes raycasts because
    // its label does not.
    Paint(*object, Color::white(), &RoundedBox(size, 12, fill, Color::clear()), true);
    auto button = object->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    Label(object->transform(), text, 26, ink);
    return button;
}

}  // namespace services::overlay
