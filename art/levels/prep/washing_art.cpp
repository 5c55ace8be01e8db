// The washing bay: seven tools (leaf blower, paint remover, water bar, sponge, wax, polisher,
// roller brush), the five kinds of dirt on a vehicle, the bay's floor, rail, cart and bucket,
// the slide hint, and the tool strip's tray and icons.

#include <algorithm>
#include <cmath>

#include "art/levels/prep/prep_kit.h"

namespace art::prep::detail {

namespace {

using art::detail::Blob;
using art::detail::Glare;

Sprite LeafBlowerSprite() {
    Sprite s(LeafBlower);
    // The mouth is at the origin and faces left. The tube ends inside the motor housing, which is
    // drawn later and hides the end.
    s.Stroke({{0.1f, 0.05f}, {0.7f, 0.35f}, {1.3f, 0.62f}}, 0.3f, p::Orange).Outline(kLine);
    s.RoundedRect({0.02f, 0.02f}, {0.24f, 0.46f}, 0.08f, p::OrangeDark).Rotate(-25).Outline(kLine);
    s.RoundedRect({1.65f, 0.8f}, {0.95f, 0.8f}, 0.25f, p::Orange)
        .Gradient(Shade(p::Orange, 0.25f), p::OrangeDark)
        .Outline(kLine);
    s.Circle({1.65f, 0.8f}, 0.24f, p::GreyDark).Outline(kLine * 0.7f);
    // Six fan blades, 60 degrees apart. Their length of 0.2 keeps them within the 0.24 hub circle.
    for (int i = 0; i < 6; ++i) {
        float a = 60.f * static_cast<float>(i) * engine::Mathf::Deg2Rad;
        s.Stroke({{1.65f, 0.8f}, {1.65f + 0.2f * std::cos(a), 0.8f + 0.2f * std::sin(a)}}, 0.05f,
                 p::Grey);
    }
    s.Arc({1.75f, 1.2f}, 0.32f, 10, 170, 0.1f, p::GreyDark).Outline(kLine * 0.7f);
    // Streaks of air left of the mouth, on the side the tool blows towards. They count in the
    // sprite's bounds, so Icon makes room for them too.
    for (float y : {-0.15f, 0.05f, 0.25f})
        s.Stroke({{-0.25f, y}, {-0.6f, y - 0.12f}}, 0.06f, p::White);
    return s;
}

Sprite PaintGunSprite() {
    Sprite s(PaintGun);
    // Centred at 0.35 and 0.7 long, the barrel starts at x 0. PaintSpray also starts at its own
    // origin and runs left, so the two join when placed at the same point.
    s.RoundedRect({0.35f, 0.02f}, {0.7f, 0.16f}, 0.06f, p::GreyLight).Outline(kLine);
    s.RoundedRect({1.05f, 0.1f}, {0.9f, 0.5f}, 0.18f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    s.RoundedRect({1.25f, -0.35f}, {0.3f, 0.7f}, 0.12f, p::BlueDark).Rotate(-15).Outline(kLine);
    s.Arc({0.9f, -0.2f}, 0.18f, 180, 360, 0.05f, p::GreyDark);
    s.Circle({1.0f, 0.68f}, 0.32f, p::Purple)
        .Gradient(Shade(p::Purple, 0.3f), Shade(p::Purple, -0.2f))
        .Outline(kLine);
    // Drawn after the body and the paint pot, this collar covers the place where they meet.
    s.RoundedRect({1.0f, 0.4f}, {0.2f, 0.14f}, 0.04f, p::GreyDark);
    s.Circle({0.9f, 0.78f}, 0.07f, p::Shine);
    return s;
}

Sprite PaintSpraySprite() {
    Sprite s(PaintSpray);
    s.Polygon({{0, 0.06f}, {-1.3f, 0.5f}, {-1.4f, 0}, {-1.3f, -0.5f}, {0, -0.06f}},
              Color::Hex(0xbff3ff, 0.55f));
    for (int i = 0; i < 9; ++i) {
        float x = -0.35f - 0.12f * static_cast<float>(i);
        // x is negative, so the spread grows with distance from the mouth: the factor is 0.34 for
        // the first drop at -0.35 and 0.724 for the last at -1.31. That follows the widening cone.
        float y = (art::detail::Hash(i, 3) - 0.5f) * (0.2f - x * 0.4f);
        s.Circle({x, y}, 0.05f, Color::Hex(0xffffff, 0.85f));
    }
    return s;
}

// The trolley a tall tool hangs from on the bay's rail, on top of the tool at `top`.
void Trolley(Sprite& s, float top) {
    // The body reaches from 0.175 below `top` to 0.275 above it, so it overlaps the tool's upper
    // end. Call this after drawing the tool, or the tool would cover the trolley.
    s.RoundedRect({0, top + 0.05f}, {0.8f, 0.45f}, 0.12f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {-0.22f, 0.22f})
        s.Circle({x, top + 0.32f}, 0.13f, p::GreyDark).Outline(kLine * 0.7f);
}

// Name and height are parameters so that AddWashingArt can also make a short bar for the icon.
// Every vertical position is measured from h.
Sprite WaterBarSprite(const char* name = WaterBar, float h = kBarLength) {
    Sprite s(name);
    s.RoundedRect({0, 0}, {0.32f, h}, 0.14f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    Glare(s, {-0.06f, -h / 2 + 0.3f}, {-0.06f, h / 2 - 0.5f}, 0.05f);
    // The spacing is fixed, so the height changes the number of nozzle rows and not their size:
    // 5.6 gives eight rows, from -2.35 to 1.99, and 2.2 gives two.
    for (float y = -h / 2 + 0.45f; y < h / 2 - 0.6f; y += 0.62f)
        for (float side : {-1.f, 1.f})
            s.RoundedRect({side * 0.24f, y}, {0.18f, 0.14f}, 0.05f, p::GreyDark)
                .Outline(kLine * 0.6f);
    Trolley(s, h / 2);
    return s;
}

Sprite RollerBrushSprite(const char* name = RollerBrush, float h = kBarLength) {
    Sprite s(name);
    // The brush is 0.7 shorter than h and sits 0.2 low, so it ends 0.55 below the tool's top. That
    // leaves room for the spindle.
    const float w = 1.15f, body = h - 0.7f;
    s.RoundedRect({0, -0.2f}, {w, body}, 0.45f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    for (float y = -0.2f - body / 2 + 0.35f; y < -0.2f + body / 2 - 0.3f; y += 0.3f)
        for (int k = 0; k < 5; ++k) {
            float x = -w / 2 + 0.16f + 0.2f * static_cast<float>(k);
            // Neighbouring bristles in a row differ by one in k, so their colours alternate. Below
            // zero the remainder can be -1, which still counts as true: a sum of -3 gives white.
            Color c = (k + static_cast<int>(y * 10)) % 2 ? p::White : Color::Hex(0x9fd7ff);
            s.Stroke({{x, y - 0.1f}, {x + 0.06f, y + 0.1f}}, 0.07f, c);
        }
    // The spindle starts exactly where the brush body ends, at h / 2 - 0.55, and runs up behind
    // the trolley, which has to be drawn after it.
    s.RoundedRect({0, h / 2 - 0.25f}, {0.22f, 0.6f}, 0.06f, p::GreyDark).Outline(kLine * 0.8f);
    Trolley(s, h / 2);
    return s;
}

Sprite SpongeSprite() {
    Sprite s(Sponge);
    s.RoundedRect({0, 0}, {1.25f, 0.8f}, 0.22f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    // The green layer ends level with the sponge's top at y 0.4. It begins at 0.2, and the holes
    // below are placed to stay under that.
    s.RoundedRect({0, 0.3f}, {1.25f, 0.2f}, 0.1f, p::Green).Outline(kLine * 0.8f);
    const Vector2 holes[] = {
        {-0.35f, -0.1f}, {0.05f, -0.2f}, {0.38f, 0.0f}, {-0.1f, 0.05f}, {0.3f, -0.26f}};
    for (Vector2 h : holes) s.Ellipse(h, {0.08f, 0.06f}, Shade(p::YellowDark, -0.05f));
    // The bubbles straddle the sponge's top edge. They are white, so on the pale badge that Icon
    // draws it is mainly the blue line that shows them.
    for (Vector2 b : {Vector2{-0.4f, 0.5f}, Vector2{-0.1f, 0.56f}, Vector2{0.25f, 0.5f}})
        s.Circle(b, 0.12f, p::White).Outline(kLine * 0.5f, p::BlueLight);
    return s;
}

Sprite WaxTubSprite() {
    Sprite s(WaxTub);
    s.RoundedRect({0.15f, 0.75f}, {0.7f, 0.95f}, 0.2f, p::Purple)
        .Gradient(Shade(p::Purple, 0.3f), Shade(p::Purple, -0.2f))
        .Outline(kLine);
    s.RoundedRect({0.15f, 1.3f}, {0.42f, 0.22f}, 0.08f, p::White).Outline(kLine);
    s.Polygon(Star({0.15f, 0.78f}, 0.22f, 0.1f), p::YellowLight).Outline(kLine * 0.5f);
    // The neck spans y 0.07 to 0.37, reaching into both the tub above and the pad below. The pad
    // is drawn last and covers its lower end.
    s.RoundedRect({0.05f, 0.22f}, {0.32f, 0.3f}, 0.08f, p::GreyLight).Outline(kLine * 0.8f);
    s.Ellipse({0, 0}, {0.5f, 0.2f}, p::Cream)
        .Gradient(p::White, Color::Hex(0xf0e0c0))
        .Outline(kLine);
    return s;
}

Sprite BufferSprite() {
    Sprite s(Buffer);
    s.Ellipse({0, 0}, {0.72f, 0.22f}, Color::Hex(0xdff3ff)).Outline(kLine);
    // Seven tufts at steps of 0.18, from -0.54 to 0.54, so they are even about the pivot.
    for (int i = 0; i < 7; ++i)
        s.Circle({-0.54f + 0.18f * static_cast<float>(i), -0.06f}, 0.08f, p::White);
    s.RoundedRect({0, 0.38f}, {1.1f, 0.5f}, 0.22f, p::Orange)
        .Gradient(Shade(p::Orange, 0.25f), p::OrangeDark)
        .Outline(kLine);
    s.RoundedRect({0, 0.82f}, {1.3f, 0.18f}, 0.09f, p::GreyDark).Outline(kLine);
    for (float x : {-0.62f, 0.62f}) s.Circle({x, 0.82f}, 0.15f, p::Tyre).Outline(kLine * 0.7f);
    s.RoundedRect({0, 0.82f}, {0.16f, 0.3f}, 0.05f, p::GreyDark);
    return s;
}

Sprite LeafSpotSprite() {
    Sprite s(LeafSpot);
    std::vector<Vector2> leaf;
    // The upper edge goes left to right along a half sine wave, both tips included.
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12;
        leaf.push_back({-0.34f + 0.68f * t, 0.2f * std::sin(engine::Mathf::PI * t)});
    }
    // The lower edge comes back right to left, which closes the outline without crossing it. It
    // runs from 11 to 1 because the tips, 0 and 12, are already in the list.
    for (int i = 11; i >= 1; --i) {
        float t = static_cast<float>(i) / 12;
        leaf.push_back({-0.34f + 0.68f * t, -0.16f * std::sin(engine::Mathf::PI * t)});
    }
    s.Polygon(leaf, p::Orange).Gradient(p::Yellow, p::OrangeDark).Outline(kLine * 0.8f).Rotate(20);
    // Rotate turns only the leaf shape, so the vein's points are tilted by hand: 0.22 up over 0.6
    // across is about 20 degrees. Change the two together.
    s.Stroke({{-0.3f, -0.1f}, {0.3f, 0.12f}}, 0.035f, p::OrangeDark);
    s.Stroke({{-0.34f, -0.12f}, {-0.48f, -0.2f}}, 0.045f, Shade(p::OrangeDark, -0.2f));
    return s;
}

Sprite PaintSpotSprite() {
    Sprite s(PaintSpot);
    // Each entry is a circle's centre and radius. The circles overlap, so they read as one splat.
    Blob splat{{{{0, 0}, 0.3f},
                {{0.22f, 0.12f}, 0.18f},
                {{-0.24f, 0.1f}, 0.16f},
                {{0.05f, -0.24f}, 0.16f}}};
    const Color paint = Color::Hex(0xe84fa8);
    splat.Draw(s, paint, kLine * 0.7f);
    // Loose specks, centred outside the splat's circles. They use the same `paint`, so a new
    // colour has to be set only once.
    for (Vector2 d : {Vector2{0.45f, -0.1f}, Vector2{-0.42f, -0.22f}, Vector2{0.3f, 0.36f}})
        s.Circle(d, 0.06f, paint).Outline(kLine * 0.5f);
    s.Circle({-0.08f, 0.08f}, 0.07f, p::Shine);
    return s;
}

Sprite DustSpotSprite() {
    Sprite s(DustSpot);
    Blob mud{{{{0, 0}, 0.32f},
              {{0.28f, -0.05f}, 0.22f},
              {{-0.26f, 0.04f}, 0.24f},
              {{0.08f, 0.2f}, 0.2f}}};
    mud.Draw(s, p::EarthDark, kLine * 0.5f);
    for (int i = 0; i < 7; ++i) {
        // The differing second arguments, 11 and 12, give x and y separate values. With one number
        // for both, the specks would fall on a slanted line.
        Vector2 at{(art::detail::Hash(i, 11) - 0.5f) * 0.7f,
                   (art::detail::Hash(i, 12) - 0.5f) * 0.4f};
        s.Circle(at, 0.05f, p::Earth);
    }
    return s;
}

Sprite SoapSpotSprite() {
    Sprite s(SoapSpot);
    const Vector2 bubbles[] = {
        {0, 0}, {0.22f, 0.08f}, {-0.2f, 0.1f}, {0.08f, 0.22f}, {-0.06f, -0.18f}};
    const float radii[] = {0.2f, 0.15f, 0.14f, 0.12f, 0.12f};
    // The two arrays are read side by side, so a new bubble needs a centre, a radius and a higher
    // limit here. Each highlight is drawn with its bubble, so a later bubble can cover it.
    for (int i = 0; i < 5; ++i) {
        s.Circle(bubbles[i], radii[i], Color::Hex(0xffffff, 0.95f))
            .Outline(kLine * 0.5f, p::BlueLight);
        // Highlights scale with the bubble: a radius of 0.2 puts a 0.05 dot 0.07 left of and above
        // the centre.
        s.Circle(bubbles[i] + Vector2{-radii[i] * 0.35f, radii[i] * 0.35f}, radii[i] * 0.25f,
                 p::Glass);
    }
    return s;
}

Sprite WaxSpotSprite() {
    Sprite s(WaxSpot);
    s.Circle({0, 0}, 0.36f, Color::Hex(0xfff6c8, 0.6f));
    // Four tips put the points 45 degrees apart, with tips up, left, down and right. The small
    // inner radius makes the narrow gleam.
    s.Polygon(Star({0, 0}, 0.34f, 0.09f, 4), p::White).Outline(kLine * 0.5f, p::YellowDark);
    s.Polygon(Star({0.24f, 0.2f}, 0.12f, 0.04f, 4), p::White);
    return s;
}

Sprite WashPadSprite() {
    Sprite s(WashPad);
    const float w = 13.0f;
    s.RoundedRect({0, -0.25f}, {w, 0.5f}, 0.12f, p::BlueLight)
        .Gradient(Color::Hex(0xb9e2ff), p::Blue)
        .Outline(kLine);
    // Gives 21 joints, from -5.9 to 6.1. The white strip drawn next covers their upper ends.
    for (float x = -w / 2 + 0.6f; x < w / 2; x += 0.6f)
        s.Stroke({{x, -0.45f}, {x, -0.05f}}, 0.03f, Color::Hex(0x2f7fd8, 0.5f));
    s.RoundedRect({0, -0.06f}, {w - 0.2f, 0.06f}, 0.03f, p::White);
    return s;
}

Sprite WashRailSprite() {
    Sprite s(WashRail);
    const float w = 20;
    s.RoundedRect({0, 0}, {w, 0.36f}, 0.08f, p::Grey)
        .Gradient(p::GreyLight, p::GreyDark)
        .Outline(kLine);
    s.RoundedRect({0, 0.13f}, {w, 0.08f}, 0.03f, p::GreyLight);
    // Thirteen bolts, from -9.5 to 8.5. The next would be at exactly 10, the rail's end, and the
    // strict comparison leaves it out.
    for (float x = -w / 2 + 0.5f; x < w / 2; x += 1.5f) Bolt(s, {x, -0.03f}, 0.05f);
    return s;
}

Sprite ToolCartSprite() {
    Sprite s(ToolCart);
    for (float x : {-0.65f, 0.65f}) {
        s.RoundedRect({x, 0.75f}, {0.12f, 1.2f}, 0.05f, p::GreyDark).Outline(kLine * 0.7f);
        // The centre height equals the radius, so the wheels touch y 0, the cart's foot.
        s.Circle({x, 0.12f}, 0.12f, p::Tyre).Outline(kLine * 0.7f);
    }
    // The shelves come after the legs so that they cross in front; the upper one also hides the
    // leg tops at 1.35.
    for (float y : {0.45f, 1.3f})
        s.RoundedRect({0, y}, {1.7f, 0.16f}, 0.06f, p::Red)
            .Gradient(Shade(p::Red, 0.2f), p::RedDark)
            .Outline(kLine);
    return s;
}

Sprite BucketSprite() {
    Sprite s(Bucket);
    // The handle is the upper half of a ring centred on the rim. It goes first so that the bucket
    // and the foam cover its ends.
    s.Arc({0, 0.85f}, 0.42f, 0, 180, 0.06f, p::GreyDark);
    s.RoundedPolygon({{-0.45f, 0.85f}, {0.45f, 0.85f}, {0.35f, 0}, {-0.35f, 0}}, 0.08f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    Blob foam{{{{-0.25f, 0.9f}, 0.16f}, {{0.0f, 0.98f}, 0.2f}, {{0.25f, 0.9f}, 0.15f}}};
    foam.Draw(s, p::White, kLine * 0.6f);
    return s;
}

Sprite SlideHintSprite() {
    Sprite s(SlideHint);
    s.RoundedPolygon({{-0.75f, 0},
                      {-0.35f, 0.32f},
                      {-0.35f, 0.13f},
                      {0.35f, 0.13f},
                      {0.35f, 0.32f},
                      {0.75f, 0},
                      {0.35f, -0.32f},
                      {0.35f, -0.13f},
                      {-0.35f, -0.13f},
                      {-0.35f, -0.32f}},
                     0.05f, p::White)
        .Outline(kLine * 1.2f, p::BlueDark);
    return s;
}

Sprite ToolTraySprite() {
    Sprite s(ToolTray);
    // The width comes from kToolTrayAspect, 1.6 * 7.2 = 11.52, so the drawing keeps the shape that
    // the header promises to the layout.
    const float h = 1.6f, w = h * kToolTrayAspect;
    s.RoundedRect({0, 0}, {w, h}, 0.5f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine * 1.4f);
    s.RoundedRect({0, 0}, {w - 0.3f, h - 0.3f}, 0.4f, Color::Hex(0x2f6fc8));
    return s;
}

// An icon: the tool drawn small on a round white badge.
Sprite Icon(const char* name, const Sprite& tool) {
    Sprite s(name);
    s.Circle({0, 0}, 1.0f, p::White)
        .Gradient(p::White, Color::Hex(0xe3f1ff))
        .Outline(kLine * 2, p::BlueDark);
    engine::Rect b = tool.bounds();
    // Scales the longer side to 1.3: a tool 2.6 wide and 1.3 high gets 0.5. Even a square tool
    // then fits the badge, since half its diagonal is about 0.92 against a radius of 1.
    float fit = 1.3f / std::max(b.width, b.height);
    Vector2 centre{b.x + b.width / 2, b.y + b.height / 2};
    // The tool's pivot is rarely its middle, so its scaled centre is moved back to the origin.
    s.Append(tool, -centre * fit, 0, {fit, fit});
    return s;
}

}  // namespace

void AddWashingArt(std::vector<Sprite>& out) {
    // The order must match ToolIcons, because the loop below pairs tool and icon by index.
    const Sprite tools[] = {PaintGunSprite(), BufferSprite(), LeafBlowerSprite(),
                            SpongeSprite(),   WaxTubSprite(), RollerBrushSprite(),
                            WaterBarSprite()};
    for (const Sprite& tool : tools) out.push_back(tool);
    out.push_back(PaintSpraySprite());
    // The tall tools' icons show a short piece of them, so they read as well as the others.
    const Sprite shortBrush = RollerBrushSprite("PrepRollerBrushShort", 2.2f);
    // At full length the bar would shrink to about a fifth to fit the badge and look like a thin
    // line. The short pieces only feed the icons and are not added to `out` themselves.
    const Sprite shortBar = WaterBarSprite("PrepWaterBarShort", 2.2f);
    // Indexes 5 and 6 are the brush and the bar, the two that use their short versions.
    for (int i = 0; i < 7; ++i)
        out.push_back(Icon(ToolIcons[i], i == 5 ? shortBrush : i == 6 ? shortBar : tools[i]));
    out.push_back(LeafSpotSprite());
    out.push_back(PaintSpotSprite());
    out.push_back(DustSpotSprite());
    out.push_back(SoapSpotSprite());
    out.push_back(WaxSpotSprite());
    out.push_back(WashPadSprite());
    out.push_back(WashRailSprite());
    out.push_back(ToolCartSprite());
    out.push_back(BucketSprite());
    out.push_back(SlideHintSprite());
    out.push_back(ToolTraySprite());
}

}  // namespace art::prep::detail
