/*
 * Builds the UI pieces that the front's scenes share from chained ObjectBuilder calls. Layout is
 * given in fractions or derived from one width and a fixed aspect, so a piece scales as a whole.
 * Modal returns the panel together with the board's size, which ModalPanel's methods need to turn
 * content fractions into offsets. LoadingBar has UITruck assemble the truck from its rig, then
 * hands the fill image, the truck and the drive's end to the Loading object.
 */
#include "game/flow/front_ui.h"

#include <algorithm>
#include <vector>

#include "art/fleet/build/toy_truck.h"
#include "art/palette.h"
#include "art/rig.h"
#include "game/flow/loading.h"
#include "game/flow/loading_truck.h"

using namespace engine;
namespace palette = art::palette;

namespace front_ui {

namespace {
constexpr Color kDimmer{0.16f, 0.13f, 0.22f, 0.55f};
}

ObjectBuilder PictureButton(ObjectBuilder parent, const std::string& name, std::string_view sprite,
                            Vector2 anchor, Vector2 position, Vector2 size,
                            std::function<void()> onClick) {
    return parent.Child(name)
        .Anchor(anchor, position, size)
        .Image(sprite)
        .Button(std::move(onClick));
}

ObjectBuilder& Cover(ObjectBuilder& element, Rect f) {
    return element.Anchors({f.x, f.y}, {f.x + f.width, f.y + f.height});
}

void TextLines(ObjectBuilder parent, Rect f, std::initializer_list<const char*> lines, int fontSize,
               Color color) {
    const float n = static_cast<float>(lines.size());
    int i = 0;
    for (const char* line : lines) {
        const float top = f.y + f.height * (1 - static_cast<float>(i) / n);
        auto text = parent.Child("Line" + std::to_string(i));
        Cover(text, {f.x, top - f.height / n, f.width, f.height / n})
            .Text(line, fontSize, TextAnchor::MiddleCenter, color);
        ++i;
    }
}

ModalPanel Modal(ObjectBuilder canvas, const std::string& name, front_art::PanelLook look,
                 float boardWidth) {
    auto panel = canvas.Child(name).Stretch().Panel(kDimmer);
    const Vector2 size{boardWidth, boardWidth / front_art::PanelAspect};
    auto board = panel.Child("Board").Anchor({0.5f, 0.5f}, {0, 0}, size).Image(look.frame);
    // The icon keeps its own proportions inside the header.
    const Rect r = front_art::PanelIconRect();
    const Sprite& icon = board.SpriteNamed(look.icon);
    const float aspect = icon.bounds().width / icon.bounds().height;
    // Start from the whole header box and shrink the side that is too long: a square icon in a 200
    // by 100 box cuts the width to 100, and an icon of aspect 2 in a 100 by 100 box cuts the
    // height to 50.
    Vector2 fit{r.width * size.x, r.height * size.y};
    if (fit.x / fit.y > aspect)
        fit.x = fit.y * aspect;
    else
        fit.y = fit.x / aspect;
    board.Child("Icon")
        .Anchor({r.x + r.width / 2, r.y + r.height / 2}, {0, 0}, fit)
        .Image(icon)
        .NoRaycast();
    panel.Active(false);
    return {panel, size};
}

// Goes from content fraction to board fraction to units from the centre. With content x 0.1 and
// width 0.8, fx 0.75 is 0.7 of the board, or 128 units right on a board 640 wide. This relies on
// Modal centring the board on the panel.
Vector2 ModalPanel::Content(float fx, float fy) const {
    const Rect c = front_art::PanelContentRect();
    return {(c.x + fx * c.width - 0.5f) * board.x, (c.y + fy * c.height - 0.5f) * board.y};
}

ObjectBuilder ModalPanel::Place(const std::string& name, float fx, float fy, Vector2 size) const {
    return panel.Child(name).Anchor({0.5f, 0.5f}, Content(fx, fy), size);
}

void ModalPanel::Words(std::initializer_list<const char*> lines, int fontSize, float topFy) const {
    const float lineHeight = static_cast<float>(fontSize) * 1.3f;
    const Rect c = front_art::PanelContentRect();
    // Place takes fractions, so the line height is turned into one: font size 40 gives 52 units,
    // or 0.13 of a content 400 units high. topFy is the centre of the first line.
    const float step = lineHeight / (c.height * board.y);
    int i = 0;
    for (const char* line : lines) {
        Place("Words" + std::to_string(i), 0.5f, topFy - step * static_cast<float>(i),
              {c.width * board.x, lineHeight})
            .Text(line, fontSize, TextAnchor::MiddleCenter, palette::Outline);
        ++i;
    }
}

void LoadingBar(ObjectBuilder parent, Loading& loading, float y, float width) {
    const float height = width / front_art::LoadingBarAspect;
    auto frame = parent.Child("LoadingBarFrame")
                     .Anchor({0.5f, 0.5f}, {0, y}, {width, height})
                     .Image(front_art::LoadingBarFrame)
                     .NoRaycast();
    auto fill = frame.Child("slider");
    Cover(fill, front_art::LoadingFillRect()).Image(front_art::LoadingBarFill).NoRaycast();
    loading.slider = fill.Get<engine::Image>();
    loading.slider->SetFillAmount(0);  // empty until the bar runs

    // The truck drives on the bar's road from its left end to its right end; its wheels
    // stand on its rig's ground line, 1.2 rig units below its origin.
    const float truckHalf = height * 0.9f;
    const float unit = height * art::toy_truck::kBarHeightsPerUnit;
    const float road = y + height * 0.38f;
    auto truck = parent.Child("Truck").Anchor(
        {0.5f, 0.5f}, {-width / 2 + truckHalf, road + 1.2f * unit}, {truckHalf * 2, height * 1.2f});
    UITruck(truck, front_art::TruckRig, unit);
    loading.Truck = truck;
    loading.posX = width / 2 - truckHalf;
}

Ref<LoadingTruck> UITruck(ObjectBuilder parent, std::string_view rigName, float unitsPerRigUnit) {
    auto truck = parent.Add<LoadingTruck>();
    const art::Rig* rig = art::FindRig(rigName);
    if (!rig) parent.Fail("no rig named \"" + std::string(rigName) + "\"");
    // A UI element always draws over its parent, so the parts are laid out flat, each at its
    // place on the whole machine, in the rig's drawing order (later siblings on top). The
    // wheels stay on the road while the frame with everything else bobs above them.
    auto placeOf = [rig](const art::Part& part) {
        // Offsets are relative to the parent part, so they are summed up the chain until no parent
        // is found: (1, 0) under (0, 2) gives (1, 2).
        Vector2 at = part.offset;
        for (const art::Part* p = rig->FindPart(part.parent); p; p = rig->FindPart(p->parent))
            at = at + p->offset;
        return at;
    };
    std::vector<art::Part> parts(rig->parts.begin(), rig->parts.end());
    std::stable_sort(parts.begin(), parts.end(),
                     [](const art::Part& a, const art::Part& b) { return a.order < b.order; });
    // A zero-sized point at the parent's centre, so that parts in it and wheels beside it share
    // one origin. Being created before the wheels, it draws beneath them; the sorted order counts
    // within each group.
    auto frame = parent.Child("Frame").Anchor({0.5f, 0.5f}, {0, 0}, {0, 0});
    truck->Frame = frame;
    for (const art::Part& part : parts) {
        const Sprite& sprite = parent.SpriteNamed(part.sprite);
        // The bounds are measured from the sprite's origin, so x -0.5 with width 2 puts the pivot
        // at 0.25. A side of zero length falls back to the middle.
        const Rect b = sprite.bounds();
        const bool wheel = part.role.find("Wheel") != std::string_view::npos;
        const Vector2 at = placeOf(part) * unitsPerRigUnit;
        // The rect's pivot is the sprite's own origin: a wheel turns about its axle.
        auto piece =
            (wheel ? parent : frame)
                .Child(std::string(part.role))
                .Anchor({0.5f, 0.5f}, {0, 0},
                        {b.width * unitsPerRigUnit, b.height * unitsPerRigUnit})
                .Pivot({b.width > 0 ? -b.x / b.width : 0.5f, b.height > 0 ? -b.y / b.height : 0.5f})
                .Image(sprite)
                .NoRaycast();
        piece.At(at.x, at.y);
        if (wheel) truck->Wheels.push_back(piece.transform());
    }
    return truck;
}

}  // namespace front_ui
