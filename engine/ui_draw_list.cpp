/*
 * Turns the nodes of the canvas walk into the items to draw. A first pass over all nodes records
 * how controls change graphics, because a control may point at a graphic that comes earlier or
 * later in the list. A second pass keeps the node order, applies group alpha and control tint to
 * each graphic, and drops those that would show nothing before working out their placement.
 */
#include "engine/ui_draw_list.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/ui_canvas.h"
#include "engine/ui_selectable.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// How controls change the graphics they point at: state tints and hidden check marks.
struct ControlLooks {
    std::map<const Graphic*, const Selectable*> tinted;
    std::set<const Graphic*> hidden;

    explicit ControlLooks(const std::vector<UINode>& nodes) {
        for (const UINode& n : nodes) {
            for (const Ref<Selectable>& s : n.object->GetComponents<Selectable>()) {
                // Tested before the enabled check below: a disabled toggle that is off still hides
                // its graphic, though it gives no tint.
                if (auto* toggle = dynamic_cast<const Toggle*>(s.get());
                    toggle && !toggle->isOn() && toggle->graphic)
                    hidden.insert(toggle->graphic.get());
                if (!s->enabled()) continue;
                // If two controls share a target graphic, the one later in the walk sets the tint.
                if (Ref<Graphic> g = s->TargetGraphic()) tinted[g.get()] = s.get();
            }
        }
    }
};

void Place(UIDrawItem& item, const UIGeometry& g) {
    const Affine2D& m = g.toScreen;
    item.toScreen = m;
    item.localRect = g.rect;
    // (a, b) is the element's x axis in pixels and (c, d) its y axis, so their lengths are the
    // scales. With a = 0 and b = 2, sx is 2 and the rotation 90 degrees.
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    item.rotation = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
    // Lengths lose the sign, so a negative determinant puts the flip on y. An element mirrored
    // along x (a = -1, d = 1) comes out as a rotation of 180 degrees with scale (1, -1), which is
    // the same picture.
    item.scale = {sx, (m.a * m.d - m.b * m.c) < 0 ? -sy : sy};  // a mirrored element
    item.pivot = m.Apply({0, 0});
    Vector2 centre = g.ScreenCenter();
    float w = g.rect.width * sx, h = g.rect.height * sy;
    item.screenRect = {centre.x - w / 2, centre.y - h / 2, w, h};
}

void ApplyControlLook(UIDrawItem& item, const Selectable& s) {
    bool interactable = s.IsInteractable();
    item.disabled = !interactable;
    item.pressed = interactable && s.isPressed();
    const ColorBlock& c = s.colors;
    item.color = Multiply(item.color, item.disabled  ? c.disabledColor
                                      : item.pressed ? c.pressedColor
                                                     : c.normalColor);
}

bool Describe(UIDrawItem& item, const Graphic& g) {
    if (auto* image = dynamic_cast<const Image*>(&g)) {
        item.kind = UIDrawItem::Kind::Image;
        item.sprite = image->sprite;
        item.fillAmount = image->fillAmount();
        return item.fillAmount > 0;
    }
    if (auto* text = dynamic_cast<const Text*>(&g)) {
        item.kind = UIDrawItem::Kind::Text;
        item.text = text->text;
        item.fontSize = text->fontSize;
        item.alignment = text->alignment;
        return !item.text.empty() && item.fontSize > 0;
    }
    return false;  // a graphic kind nothing knows how to draw
}

}  // namespace

std::vector<UIDrawItem> CollectUIDrawList(Runtime& runtime) {
    std::vector<UINode> nodes = CollectUINodes(runtime);
    ControlLooks looks(nodes);
    std::vector<UIDrawItem> items;
    for (const UINode& n : nodes) {
        if (!(n.geometry.rect.width > 0 && n.geometry.rect.height > 0)) continue;
        for (const Ref<Graphic>& g : n.object->GetComponents<Graphic>()) {
            if (!g->enabled() || looks.hidden.count(g.get())) continue;
            UIDrawItem item;
            item.object = n.object;
            item.sortingOrder = n.canvas->sortingOrder;
            item.clipped = n.clipped;
            item.clip = n.clip;
            item.color = g->color;
            item.color.a *= n.alpha;
            if (auto it = looks.tinted.find(g.get()); it != looks.tinted.end())
                ApplyControlLook(item, *it->second);
            // Alpha is tested after the tint, since a state colour can bring it to 0 as well.
            if (!(item.color.a > 0) || !Describe(item, *g)) continue;
            Place(item, n.geometry);
            items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace engine
