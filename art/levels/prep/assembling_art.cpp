// The assembling workshop: the lift (platform, rams, pit), the workshop behind it, a few
// props, the parts strip's tray and cards, the snap's sparkle and the tap panel's pieces.

#include <cmath>

#include "art/levels/prep/prep_kit.h"

namespace art::prep::detail {

namespace {

using art::detail::Glare;

// The deck's top is at y = 0 and the body hangs down to -0.44, so whatever is placed at the
// sprite's own height stands on the deck. Width comes from kLiftWidth, and the band and bolts are
// measured in from the ends to follow it.
Sprite LiftPlatformSprite() {
    Sprite s(LiftPlatform);
    const float w = kLiftWidth;
    s.RoundedRect({0, -0.22f}, {w, 0.44f}, 0.12f, p::Grey)
        .Gradient(p::GreyLight, p::GreyDark)
        .Outline(kLine);
    s.RoundedRect({0, -0.05f}, {w - 0.2f, 0.08f}, 0.04f, p::White);
    HazardBand(s, {0, -0.28f}, {w - 0.5f, 0.16f});
    for (float x : {-w / 2 + 0.22f, w / 2 - 0.22f}) Bolt(s, {x, -0.24f}, 0.06f);
    return s;
}

// Stands on y = 0 and ends exactly at kRamLength. The rod and sleeve scale with the length, while
// the collar, head and foot keep a fixed thickness. If the length were 2, the rod would run from
// 0.48 to 2 and the sleeve from 0 to 1.08.
Sprite LiftRamSprite() {
    Sprite s(LiftRam);
    const float l = kRamLength;
    s.RoundedRect({0, l * 0.62f}, {0.26f, l * 0.76f}, 0.06f, p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    Glare(s, {-0.05f, l * 0.3f}, {-0.05f, l * 0.95f}, 0.05f);
    // The sleeve has to follow the rod and its glare: it hides their lower ends, which makes the
    // rod seem to slide out of it.
    s.RoundedRect({0, l * 0.27f}, {0.48f, l * 0.54f}, 0.08f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    s.RoundedRect({0, l * 0.54f}, {0.56f, 0.12f}, 0.05f, p::GreyDark).Outline(kLine * 0.7f);
    s.RoundedRect({0, l - 0.07f}, {0.64f, 0.14f}, 0.05f, p::Grey).Outline(kLine);
    s.RoundedRect({0, 0.06f}, {0.8f, 0.12f}, 0.05f, p::GreyDark).Outline(kLine);
    return s;
}

Sprite LiftPitSprite() {
    Sprite s(LiftPit);
    // The pit is 0.3 wider than the platform at each side and, at 0.56, 0.12 deeper. Like the
    // platform it hangs below y = 0, so the two line up when placed at the same height.
    const float w = kLiftWidth + 0.6f;
    s.RoundedRect({0, -0.28f}, {w, 0.56f}, 0.1f, p::Tyre)
        .Gradient(Color::Hex(0x2a2632), Color::Hex(0x4a4556))
        .Outline(kLine);
    // The lips end flush with the pit's sides, and the hazard bands are painted partly over them,
    // so they come afterwards.
    for (float x : {-w / 2 + 0.3f, w / 2 - 0.3f})
        s.RoundedRect({x, -0.04f}, {0.6f, 0.1f}, 0.04f, p::Grey).Outline(kLine * 0.7f);
    HazardBand(s, {-w / 2 + 0.6f, -0.05f}, {1.0f, 0.1f});
    HazardBand(s, {w / 2 - 0.6f, -0.05f}, {1.0f, 0.1f});
    return s;
}

// A wrench drawn as one stroke with a jaw at each end.
void Wrench(Sprite& s, Vector2 a, Vector2 b, float width, Color color) {
    s.Stroke({a, b}, width, color).Outline(kLine * 0.7f);
    for (Vector2 end : {a, b}) s.Circle(end, width * 1.1f, color).Outline(kLine * 0.7f);
    // Only the `a` end gets the dark hole, so swapping the two points turns the wrench round. At a
    // width of 0.13 the ends have a radius of 0.143 and the hole 0.065.
    s.Circle(a, width * 0.5f, Color::Hex(0x3d4257));
}

// `foot` is the bottom of the handle, and the head is centred on the handle's top, so the tool
// ends 0.12 above `length`. It is drawn after the handle to cover that joint.
void Hammer(Sprite& s, Vector2 foot, float length, Color handle, Color head) {
    s.RoundedRect(foot + Vector2{0, length / 2}, {0.14f, length}, 0.06f, handle)
        .Outline(kLine * 0.7f);
    s.RoundedRect(foot + Vector2{0, length}, {0.6f, 0.24f}, 0.08f, head).Outline(kLine * 0.7f);
}

void Gear(Sprite& s, Vector2 c, float r, Color color) {
    std::vector<Vector2> pts;
    const int teeth = 8;
    // Four points make one tooth: two on the full radius, then two at 0.78 of it. With 8 teeth
    // there are 32 points 11.25 degrees apart, so the first tooth has its tip at 0 and 11.25
    // degrees and its gap at 22.5 and 33.75.
    for (int i = 0; i < teeth * 4; ++i) {
        float a = (360.f * static_cast<float>(i) / (teeth * 4)) * engine::Mathf::Deg2Rad;
        float rr = (i % 4 < 2) ? r : r * 0.78f;
        pts.push_back(c + Vector2{std::cos(a), std::sin(a)} * rr);
    }
    s.Polygon(pts, color).Outline(kLine);
    s.Circle(c, r * 0.34f, p::Cream).Outline(kLine * 0.8f);
}

Sprite WorkshopSprite() {
    Sprite s(Workshop);
    // `h` is the wall's height, with the roof and badge above it. The door's size is fixed while
    // the wall follows kWorkshopWidth, so brickwork and windows are worked out from the strip left
    // over on each side.
    const float w = kWorkshopWidth, h = 6.0f, door = 9.8f, doorH = 5.3f;
    const Color wall = Color::Hex(0xffe2b8), wallDark = Color::Hex(0xf2c58e);
    s.RoundedRect({0, h / 2}, {w, h}, 0.18f, wall).Gradient(wall, wallDark).Outline(kLine);
    // Brick courses on the side walls.
    for (int row = 0; row < 9; ++row) {
        float y = 0.35f + 0.62f * static_cast<float>(row);
        for (float side : {-1.f, 1.f}) {
            // The bricks start 5.15 from the middle, just outside the yellow frame's edge at 5.1.
            // On the left side x0 is the larger of the two, which is why the loop sorts them with
            // min and max.
            float x0 = side * (door / 2 + 0.25f), x1 = side * (w / 2 - 0.2f);
            // Odd rows move by 0.35, a little under half the 0.8 pitch, so the joints are
            // staggered.
            float shift = (row % 2) * 0.35f;
            // The test allows for 0.55 although a brick is 0.62 long, so one may run up to 0.07
            // past the limit. On the outer side the 0.2 margin takes that up, and next to the door
            // the frame is painted over it. A strip too narrow for a brick simply gets none.
            for (float x = std::min(x0, x1) + 0.2f + shift; x + 0.55f < std::max(x0, x1); x += 0.8f)
                s.Polygon({{x, y - 0.13f},
                           {x + 0.62f, y - 0.13f},
                           {x + 0.62f, y + 0.13f},
                           {x, y + 0.13f}},
                          Shade(wallDark, -0.04f));
        }
    }
    // The opening, the dim workshop inside and its tool wall.
    s.RoundedRect({0, doorH / 2}, {door + 0.4f, doorH + 0.2f}, 0.5f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    // Smaller than the yellow shape behind it, which leaves a frame 0.2 wide at the sides and 0.1
    // at the top. Everything inside the workshop has to be drawn after this.
    s.RoundedRect({0, doorH / 2}, {door, doorH}, 0.45f, Color::Hex(0x4a5068))
        .Gradient(Color::Hex(0x5a6180), Color::Hex(0x353a4e));
    s.RoundedRect({0, 3.4f}, {6.6f, 2.4f}, 0.2f, Color::Hex(0x67708f)).Outline(kLine * 0.8f);
    // The pegboard's holes, little squares that cost two triangles each.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 4; ++j) {
            // The holes run from -3.0 to 2.94 across and 2.5 to 4.3 up, inside the board's 6.6 by
            // 2.4. They precede the tools, which then hide the ones behind them.
            Vector2 c{-3.0f + 0.66f * static_cast<float>(i), 2.5f + 0.6f * static_cast<float>(j)};
            s.Polygon({c + Vector2{-0.045f, -0.045f}, c + Vector2{0.045f, -0.045f},
                       c + Vector2{0.045f, 0.045f}, c + Vector2{-0.045f, 0.045f}},
                      Color::Hex(0x4f5672));
        }
    Wrench(s, {-2.6f, 2.7f}, {-2.0f, 4.2f}, 0.13f, p::GreyLight);
    Hammer(s, {-0.5f, 2.5f}, 1.2f, p::Orange, p::GreyDark);
    Gear(s, {1.0f, 3.5f}, 0.55f, p::BlueLight);
    Hammer(s, {2.2f, 2.5f}, 1.0f, p::Red, p::Grey);
    Wrench(s, {2.9f, 2.7f}, {2.9f, 4.2f}, 0.12f, p::GreyLight);
    // The rolled-up door and the floor.
    s.RoundedRect({0, doorH - 0.22f}, {door, 0.42f}, 0.16f, p::Grey)
        .Gradient(p::GreyLight, p::GreyDark)
        .Outline(kLine);
    // The grooves reach from 4.92 to 5.24, inside the rolled door's 4.87 to 5.29, so they stay
    // clear of its outline.
    for (float x = -door / 2 + 0.5f; x < door / 2 - 0.3f; x += 0.5f)
        s.Polygon({{x - 0.02f, doorH - 0.38f},
                   {x + 0.02f, doorH - 0.38f},
                   {x + 0.02f, doorH - 0.06f},
                   {x - 0.02f, doorH - 0.06f}},
                  p::GreyDark);
    s.RoundedRect({0, 0.2f}, {door, 0.4f}, 0.12f, Color::Hex(0x8c8fa3));
    // Windows either side.
    for (float x : {-(door / 2 + w / 2) / 2, (door / 2 + w / 2) / 2}) {
        s.RoundedRect({x, 3.6f}, {1.5f, 1.8f}, 0.2f, p::White).Outline(kLine);
        s.RoundedRect({x, 3.6f}, {1.2f, 1.5f}, 0.14f, p::Glass).Gradient(p::White, p::Glass);
        // The two glazing bars match the 1.2 by 1.5 pane exactly and must be changed with it.
        s.Polygon({{x - 0.04f, 2.85f}, {x + 0.04f, 2.85f}, {x + 0.04f, 4.35f}, {x - 0.04f, 4.35f}},
                  p::White);
        s.Polygon({{x - 0.6f, 3.56f}, {x + 0.6f, 3.56f}, {x + 0.6f, 3.64f}, {x - 0.6f, 3.64f}},
                  p::White);
    }
    // The roof and the badge with the gear.
    s.RoundedRect({0, h + 0.4f}, {w + 0.6f, 0.9f}, 0.3f, p::Red)
        .Gradient(Shade(p::Red, 0.18f), p::RedDark)
        .Outline(kLine);
    // The limit lies 0.05 beyond the mirror image of the start, so rounding in the running sum
    // cannot drop a last rib that falls there. At a width of 14 the ribs would go from -6.65 to
    // 6.65.
    for (float x = -w / 2 + 0.35f; x <= w / 2 - 0.3f; x += 0.7f)
        s.Polygon({{x - 0.03f, h + 0.05f},
                   {x + 0.03f, h + 0.05f},
                   {x + 0.03f, h + 0.75f},
                   {x - 0.03f, h + 0.75f}},
                  Shade(p::Red, 0.3f));
    // Drawn last because the badge overlaps both the wall and the roof. Its top at 7.7 is the
    // highest point of the sprite's shapes.
    s.Circle({0, h + 0.75f}, 0.95f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    Gear(s, {0, h + 0.75f}, 0.62f, p::Blue);
    return s;
}

Sprite TyreStackSprite() {
    Sprite s(TyreStack);
    for (int i = 0; i < 3; ++i) {
        // The tyres are 0.5 high and 0.5 apart, so they touch without overlapping.
        float y = 0.28f + 0.5f * static_cast<float>(i);
        s.RoundedRect({0, y}, {1.3f, 0.5f}, 0.22f, p::Tyre).Outline(kLine);
        s.RoundedRect({0, y}, {0.7f, 0.16f}, 0.08f, Color::Hex(0x1e1b24));
        s.Stroke({{-0.5f, y + 0.14f}, {0.5f, y + 0.14f}}, 0.05f, Color::Hex(0x58526a));
    }
    return s;
}

Sprite ConeSprite() {
    Sprite s(Cone);
    s.RoundedRect({0, 0.06f}, {0.8f, 0.12f}, 0.05f, p::Orange).Outline(kLine);
    s.RoundedPolygon({{-0.3f, 0.1f}, {0.3f, 0.1f}, {0.08f, 1.0f}, {-0.08f, 1.0f}}, 0.05f, p::Orange)
        .Gradient(Shade(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    // The stripe narrows along with the cone and stays about 0.01 to 0.02 inside its sides, so the
    // dark outline is not painted over.
    s.Polygon({{-0.22f, 0.38f}, {0.22f, 0.38f}, {0.17f, 0.56f}, {-0.17f, 0.56f}}, p::White);
    return s;
}

Sprite ToolboxSprite() {
    Sprite s(Toolbox);
    // Half a ring centred on the box's top edge. The box comes next and covers its two ends, so
    // the handle seems fixed inside.
    s.Arc({0, 0.72f}, 0.28f, 0, 180, 0.08f, p::GreyDark).Outline(kLine * 0.7f);
    s.RoundedRect({0, 0.36f}, {1.3f, 0.72f}, 0.1f, p::Red)
        .Gradient(Shade(p::Red, 0.2f), p::RedDark)
        .Outline(kLine);
    s.RoundedRect({0, 0.5f}, {1.3f, 0.08f}, 0.02f, p::RedDark);
    s.RoundedRect({0, 0.42f}, {0.3f, 0.16f}, 0.04f, p::GreyLight).Outline(kLine * 0.6f);
    return s;
}

Sprite OilDrumSprite() {
    Sprite s(OilDrum);
    s.RoundedRect({0, 0.6f}, {0.9f, 1.2f}, 0.1f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    // The bands are 0.04 wider than the drum and stand out slightly, and the drop sits between
    // them. The glare follows so that it crosses both.
    for (float y : {0.3f, 0.9f}) s.RoundedRect({0, y}, {0.94f, 0.08f}, 0.03f, p::BlueDark);
    s.Polygon(DropPoints({0, 0.42f}, 0.13f), p::Yellow).Outline(kLine * 0.6f);
    Glare(s, {-0.25f, 0.2f}, {-0.25f, 1.0f}, 0.06f);
    return s;
}

Sprite PartsTraySprite() {
    Sprite s(PartsTray);
    // Height is fixed at 2 and the width comes from the aspect, so an aspect of 5 would give a
    // tray 10 wide. Unlike the props, the tray is centred on its pivot.
    const float h = 2.0f, w = h * kPartsTrayAspect;
    s.RoundedRect({0, 0}, {w, h}, 0.4f, Color::Hex(0x5a6180))
        .Gradient(Color::Hex(0x6d7597), Color::Hex(0x454b66))
        .Outline(kLine * 1.4f);
    s.RoundedRect({0, -0.05f}, {w - 0.5f, h - 0.5f}, 0.3f, Color::Hex(0x3d4259));
    // The band sits in the rim, from 0.81 to 0.95, above the sunken panel that ends at 0.7. The
    // bolts likewise use the 0.25 left at each side.
    HazardBand(s, {0, h / 2 - 0.12f}, {w - 0.9f, 0.14f});
    for (float x : {-w / 2 + 0.22f, w / 2 - 0.22f})
        for (float y : {-0.6f, 0.5f}) Bolt(s, {x, y}, 0.07f);
    return s;
}

Sprite PartCardSprite() {
    Sprite s(PartCard);
    // The card spans -1 to 1 both ways around its pivot, so its drawing scale equals half its size
    // on screen.
    s.RoundedRect({0, 0}, {2, 2}, 0.35f, p::Cream)
        .Gradient(p::White, Color::Hex(0xf3e6c4))
        .Outline(kLine * 1.4f);
    s.RoundedRect({0, -0.78f}, {1.6f, 0.16f}, 0.08f, Color::Hex(0xe8d7ad));
    return s;
}

Sprite SparkleSprite() {
    Sprite s(Sparkle);
    // Four points around the pivot, so the star can turn or grow in place. The outline is given a
    // dark yellow of its own instead of the default colour.
    s.Polygon(Star({0, 0}, 0.5f, 0.18f, 4), p::YellowLight).Outline(kLine * 0.6f, p::YellowDark);
    s.Circle({0, 0}, 0.1f, p::White);
    return s;
}

Sprite TapBoardSprite() {
    Sprite s(TapBoard);
    // Height is fixed at 4 and the width follows kTapBoardAspect. Rows and bolts are placed by
    // their distance from the edges, so a new aspect only stretches the middle.
    const float h = 4.0f, w = h * kTapBoardAspect;
    s.RoundedRect({0, 0}, {w, h}, 0.6f, p::Cream)
        .Gradient(p::White, Color::Hex(0xffe7b0))
        .Outline(kLine * 2);
    s.RoundedRect({0, h / 2 - 0.35f}, {w - 0.6f, 0.3f}, 0.15f, p::Yellow);
    HazardBand(s, {0, -h / 2 + 0.35f}, {w - 1.2f, 0.2f});
    // The bolts share the height of the two bands, 1.65 above and below the middle. The hazard
    // band stops 0.6 short of each side, which leaves room for the lower pair.
    for (float x : {-w / 2 + 0.35f, w / 2 - 0.35f})
        for (float y : {-h / 2 + 0.35f, h / 2 - 0.35f}) Bolt(s, {x, y}, 0.09f);
    return s;
}

Sprite TapPromptSprite() {
    Sprite s(TapPrompt);
    s.Circle({0, 0}, 1.0f, p::Green)
        .Gradient(Shade(p::Green, 0.3f), p::GreenDark)
        .Outline(kLine * 2);
    s.Circle({0, 0}, 0.8f, Shade(p::Green, 0.12f));
    // The triangle reaches from -0.28 to 0.5, yet its centre of mass is at x = -0.02, so it looks
    // centred on the button.
    s.RoundedPolygon({{-0.28f, 0.45f}, {0.5f, 0}, {-0.28f, -0.45f}}, 0.1f, p::White)
        .Outline(kLine * 1.2f);
    // The shine is 0.08 wide at radius 0.88, so it stays on the darker rim between the inner disc
    // at 0.8 and the edge at 1.
    s.Arc({0, 0}, 0.88f, 100, 160, 0.08f, p::Shine);
    return s;
}

}  // namespace

// Appends thirteen sprites and leaves what `out` already holds. Pivots differ between them: the
// ram, workshop and props stand on y = 0, the platform and pit hang below it, and the tray, card,
// sparkle and tap pieces are centred on it.
void AddAssemblingArt(std::vector<Sprite>& out) {
    out.push_back(LiftPlatformSprite());
    out.push_back(LiftRamSprite());
    out.push_back(LiftPitSprite());
    out.push_back(WorkshopSprite());
    out.push_back(TyreStackSprite());
    out.push_back(ConeSprite());
    out.push_back(ToolboxSprite());
    out.push_back(OilDrumSprite());
    out.push_back(PartsTraySprite());
    out.push_back(PartCardSprite());
    out.push_back(SparkleSprite());
    out.push_back(TapBoardSprite());
    out.push_back(TapPromptSprite());
}

}  // namespace art::prep::detail
