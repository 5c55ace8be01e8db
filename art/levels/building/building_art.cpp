// The building of levels 8 to 10, piece by piece, and the building site's props.

#include "art/levels/building/building_art.h"

#include <cmath>
#include <string>

#include "art/levels/building/kit.h"

namespace art::detail {
namespace {

using namespace site;
using namespace art::building;

// One third of a storey's wall, centred on 0,0. The other tones are mixed from `paint`, the joints
// towards white and the top band towards black, so a new storey colour needs only another name and
// paint.
Sprite WallPanel(const char* name, Color paint) {
    Sprite s(name);
    const Vector2 half = kPanelSize / 2;
    s.Polygon({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, paint)
        .Gradient(Lighter(paint, 0.12f), Darker(paint, 0.06f))
        .Outline(kLine * 0.7f);
    // The joints stop at half.y - 0.22, where the band below begins: with half.y at 1.07 they fill
    // -1.07 to 0.85 and the band takes 0.85 to 1.07. Change the 0.22 in both places together.
    BrickJoints(s, {-half.x, -half.y}, {half.x, half.y - 0.22f}, 0.42f, 0.24f,
                Lighter(paint, 0.45f));
    s.RoundedRect({0, half.y - 0.11f}, {kPanelSize.x, 0.22f}, 0.03f, Darker(paint, 0.1f));
    return s;
}

// The shaft takes 0.8 of the width, 0.272, and the caps the full 0.34, so the caps stand out on
// both sides while the sprite still fills kPillarSize.
Sprite Pillar() {
    Sprite s("Level8Pillar");
    const Vector2 half = kPillarSize / 2;
    s.RoundedRect({0, 0}, {kPillarSize.x * 0.8f, kPillarSize.y}, 0.05f, p::White)
        .Gradient(p::White, p::GreyLight)
        .Outline(kLine);
    // Each cap is 0.2 tall with its middle 0.1 in from the end, so it ends flush with the shaft.
    for (float y : {-half.y + 0.1f, half.y - 0.1f})
        s.RoundedRect({0, y}, {kPillarSize.x, 0.2f}, 0.05f, p::GreyLight).Outline(kLine);
    // Stops 0.25 short of both ends, 0.05 clear of the caps, so the shine stays on the shaft.
    s.Stroke({{-0.03f, -half.y + 0.25f}, {-0.03f, half.y - 0.25f}}, 0.04f, p::Shine);
    return s;
}

// Fits a window to the box `size`. Window puts its sill below the size it is given, so the frame
// is made 0.06 shorter and lifted by 0.03, which keeps its top on the box's top. For a height of
// 1.0 the frame runs from -0.44 to 0.5 and the sill reaches down to -0.53.
Sprite WindowPiece(const char* name, Vector2 size, Color frame, bool arch) {
    Sprite s(name);
    Window(s, {0, 0.03f}, {size.x, size.y - 0.06f}, frame, arch, true);
    return s;
}

Sprite DoorPiece() {
    Sprite s("Level8Door");
    Door(s, {0, -kDoorSize.y / 2 + 0.02f}, {kDoorSize.x - 0.14f, kDoorSize.y - 0.08f}, p::Blue);
    // Drawn after the door so that it covers the door's foot. It sticks out 0.05 past the box on
    // both sides.
    s.RoundedRect({0, -kDoorSize.y / 2 + 0.05f}, {kDoorSize.x + 0.1f, 0.1f}, 0.04f, p::Grey)
        .Outline(kLine * 0.8f);  // the step
    return s;
}

// The red sheet lies underneath, so only the white stripes are drawn on it. The scallops come
// last: they cover the sheet's straight lower edge and carry the stripe colours on.
Sprite Awning() {
    Sprite s("Level8Awning");
    const float w = kAwningSize.x, h = kAwningSize.y;
    s.Polygon({{-w / 2 + 0.1f, h / 2},
               {w / 2 - 0.1f, h / 2},
               {w / 2, -h / 2 + 0.15f},
               {-w / 2, -h / 2 + 0.15f}},
              p::Red)
        .Outline(kLine);
    const int stripes = 8;
    for (int i = 0; i < stripes; i += 2) {
        float a = -w / 2 + w * static_cast<float>(i) / stripes, b = a + w / stripes;
        // The sheet narrows from 1.6 at the bottom to 1.4 at the top, so the stripe tops are
        // pulled towards the middle by about the same ratio. The first stripe goes from -0.8 to
        // -0.6 below and from -0.704 to -0.528 above.
        float ta = a * 0.88f, tb = b * 0.88f;
        s.Polygon(
            {{ta, h / 2 - 0.03f}, {tb, h / 2 - 0.03f}, {b, -h / 2 + 0.16f}, {a, -h / 2 + 0.16f}},
            p::White);
    }
    // One disc under each stripe, with a radius of half a stripe, 0.1, so neighbours touch. Even
    // discs are white because the loop above paints the even stripes white; change both together.
    for (int i = 0; i < stripes; ++i) {
        float x = -w / 2 + w * (static_cast<float>(i) + 0.5f) / stripes;
        s.Circle({x, -h / 2 + 0.15f}, w / stripes / 2, i % 2 == 0 ? p::White : p::Red)
            .Outline(kLine * 0.7f);
    }
    return s;
}

// Order matters: the handrail hides the tops of the bars, and the pots hang in front of the
// handrail. The flowers rise above the kBalconySize box.
Sprite Balcony() {
    Sprite s("Level8Balcony");
    const float w = kBalconySize.x, h = kBalconySize.y;
    s.RoundedRect({0, -h / 2 + 0.09f}, {w, 0.18f}, 0.06f, p::GreyLight).Outline(kLine);  // ledge
    const float railY = h / 2 - 0.06f;
    // Plain bars (a dark box under a white one): a rounded outline on each would cost too
    // many triangles for a piece drawn three times over.
    auto box = [&s](Vector2 c, Vector2 half, Color color) {
        s.Polygon({{c.x - half.x, c.y - half.y},
                   {c.x + half.x, c.y - half.y},
                   {c.x + half.x, c.y + half.y},
                   {c.x - half.x, c.y + half.y}},
                  color);
    };
    // On the 3.9 width this gives 14 bars, from -1.77 to 1.61, with two boxes each. A smaller step
    // raises the triangle count again.
    for (float x = -w / 2 + 0.18f; x < w / 2 - 0.1f; x += 0.26f) {
        box({x, 0.02f}, {0.035f + kLine * 0.6f, (h - 0.2f) / 2}, p::Outline);
        box({x, 0.02f}, {0.035f, (h - 0.2f) / 2 - 0.01f}, p::White);
    }
    s.RoundedRect({0, railY}, {w, 0.12f}, 0.06f, p::White).Outline(kLine);
    // Two flower pots on the rail.
    for (float x : {-1.3f, 1.3f}) {
        s.Polygon({{x - 0.2f, railY + 0.05f},
                   {x + 0.2f, railY + 0.05f},
                   {x + 0.15f, railY - 0.22f},
                   {x - 0.15f, railY - 0.22f}},
                  p::Orange)
            .Outline(kLine * 0.8f);
        // The two heads lean away from each other and differ in height so that the blooms stay
        // apart. Both stems start at the pot's top edge.
        Flower(s, {x - 0.08f, railY + 0.05f}, {x - 0.12f, railY + 0.32f}, 0.1f, p::Purple);
        Flower(s, {x + 0.08f, railY + 0.05f}, {x + 0.12f, railY + 0.28f}, 0.1f, p::Red);
    }
    return s;
}

// The chimney comes first so that the roof covers its foot. Its cap ends at 0.9, above the roof's
// own top of 0.65, so the picture is taller than kRoofHeight.
Sprite Roof() {
    Sprite s("Level8Roof");
    const float bottom = -kRoofHeight / 2, top = kRoofHeight / 2;
    s.RoundedRect({1.1f, top - 0.15f}, {0.4f, 0.7f}, 0.05f, p::RedDark).Outline(kLine);  // chimney
    s.RoundedRect({1.1f, top + 0.18f}, {0.52f, 0.14f}, 0.04f, p::GreyDark).Outline(kLine);
    std::vector<Vector2> shape{{-2.2f, bottom}, {2.2f, bottom}, {1.0f, top}, {-1.0f, top}};
    s.RoundedPolygon(shape, 0.08f, p::Red)
        .Gradient(Lighter(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    // Rows 1 to 3 only, since 0 and 4 would fall on the roof's own edges. `half` follows the
    // sloping side: for row 2, t is 0.5, y is 0 and half is 1.6, so the line runs from -1.52 to
    // 1.52.
    for (int row = 1; row < 4; ++row) {
        float t = static_cast<float>(row) / 4, y = bottom + t * kRoofHeight;
        float half = 2.2f + (1.0f - 2.2f) * t;
        s.Stroke({{-half + 0.08f, y}, {half - 0.08f, y}}, 0.04f, p::RedDark);
    }
    // Drawn over the tile rows, or the one at y 0 would cross the round window.
    s.Circle({0, 0.05f}, 0.26f, p::White).Outline(kLine);
    s.Circle({0, 0.05f}, 0.17f, p::Glass).Outline(kLine * 0.6f);
    s.RoundedRect({0, bottom + 0.04f}, {4.5f, 0.1f}, 0.04f, p::White).Outline(kLine * 0.8f);
    return s;
}

Sprite Foundation() {
    Sprite s("Level8Foundation");
    const Vector2 half = kFoundationSize / 2;
    s.RoundedRect({0, 0}, kFoundationSize, 0.06f, p::Grey)
        .Gradient(p::GreyLight, p::Grey)
        .Outline(kLine);
    s.RoundedRect({0, -half.y + 0.07f}, {kFoundationSize.x - 0.1f, 0.1f}, 0.03f, p::GreyDark);
    // Seven dots fit on the 4.3 width, from -1.85 to 1.75.
    for (float x = -half.x + 0.3f; x < half.x; x += 0.6f) s.Circle({x, 0.04f}, 0.04f, p::GreyDark);
    return s;
}

// Where the foundation goes, a little inside it: the foundation covers it once it is there.
Sprite FoundationMark() {
    Sprite s("Level8FoundationMark");
    // The dashes are 0.08 wide and centred on this box, so they reach 0.04 beyond it: 2.11 by 0.16
    // from the middle, still within the foundation's 2.15 by 0.18.
    const Vector2 half = kFoundationSize / 2 - Vector2{0.08f, 0.06f};
    s.RoundedRect({0, 0}, half * 2, 0.08f, SeeThrough(p::YellowLight, 0.45f));
    DashedBox(s, -half, half, 0.22f, 0.08f, p::Yellow);
    return s;
}

// Sized from the same constants as the wall panels, so the plan keeps matching a storey if those
// change.
Sprite Plan() {
    Sprite s("Level8Plan");
    const Vector2 half = Vector2{kWallWidth, kStoreyHeight} / 2;
    s.RoundedRect({0, 0}, {kWallWidth, kStoreyHeight}, 0.06f, SeeThrough(p::White, 0.32f));
    // kColumnX holds the middles of the three panels, not their seams, so these lines run at
    // -1.23, 0 and 1.23, where FrontAt places the windows and the door.
    for (float x : kColumnX)
        s.Stroke({{x, -half.y + 0.1f}, {x, half.y - 0.1f}}, 0.03f, SeeThrough(p::White, 0.6f));
    s.Stroke({{-half.x + 0.1f, 0}, {half.x - 0.1f, 0}}, 0.03f, SeeThrough(p::White, 0.6f));
    DashedBox(s, -half, half, 0.18f, 0.07f, p::White);
    return s;
}

// ---- the list's icons, drawn in a 1.3 square

Sprite IconBackWall() {
    Sprite s("Level8IconBackWall");
    s.RoundedRect({0, 0}, {1.2f, 1.0f}, 0.1f, p::Red)
        .Gradient(Lighter(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    // The height is exactly five courses of 0.2. BrickJoints leaves out the joint that would fall
    // on the top edge, so four lines show.
    BrickJoints(s, {-0.6f, -0.5f}, {0.6f, 0.5f}, 0.4f, 0.2f, Lighter(p::Red, 0.55f));
    return s;
}

Sprite IconPillars() {
    Sprite s("Level8IconPillars");
    for (float x : {-0.35f, 0.35f}) {
        s.RoundedRect({x, 0}, {0.26f, 1.1f}, 0.05f, p::White)
            .Gradient(p::White, p::GreyLight)
            .Outline(kLine);
        // The caps reach 0.58 from the middle, just past the shaft's 0.55, and so hide its ends.
        for (float y : {-0.5f, 0.5f})
            s.RoundedRect({x, y}, {0.38f, 0.16f}, 0.05f, p::GreyLight).Outline(kLine);
    }
    return s;
}

Sprite IconFrontWall() {
    Sprite s("Level8IconFrontWall");
    s.RoundedRect({0, 0}, {1.2f, 1.05f}, 0.1f, p::Cream).Outline(kLine);
    Window(s, {-0.28f, 0.12f}, {0.42f, 0.46f}, p::White, false, false);
    Door(s, {0.3f, -0.5f}, {0.34f, 0.7f}, p::Blue);
    return s;
}

// A piece drawn small on a patch of wall.
Sprite IconOnWall(const char* name, const Sprite& piece, float scale, Color wall) {
    Sprite s(name);
    s.RoundedRect({0, 0}, {1.2f, 1.05f}, 0.1f, wall).Outline(kLine);
    // `scale` has to bring the piece within the 1.2 by 1.05 patch: the balcony, 3.9 wide, becomes
    // 1.17 at 0.3, and the awning, 1.6 wide, becomes 1.09 at 0.68.
    s.Append(piece, {0, 0}, 0, {scale, scale});
    return s;
}

Sprite IconAutoComplete() {
    Sprite s("Level8IconAutoComplete");
    s.Circle({0, 0}, 0.62f, p::Green)
        .Gradient(Lighter(p::Green, 0.25f), p::GreenDark)
        .Outline(kLine);
    std::vector<Vector2> star;
    // Ten corners 36 degrees apart make a five-pointed star: even ones are tips at 0.42, odd ones
    // notches at 0.18. Starting at 90 degrees puts the first tip straight up.
    for (int i = 0; i < 10; ++i) {
        float a = (90 + 36.f * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
        float r = i % 2 == 0 ? 0.42f : 0.18f;
        star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    s.RoundedPolygon(star, 0.03f, p::YellowLight).Outline(kLine);
    for (Vector2 d : {Vector2{-0.45f, 0.38f}, Vector2{0.47f, 0.3f}, Vector2{0.4f, -0.45f}})
        s.Circle(d, 0.06f, p::White);
    return s;
}

// ---- the site's props

Sprite Fence() {
    // This and the props below are built upwards from about y 0, so their origin is at the foot,
    // while the building's pieces are centred on theirs.
    Sprite s("Level8Fence");
    const float w = 4.0f, h = 1.6f;
    for (float x : {-w / 2 + 0.1f, w / 2 - 0.1f})
        s.RoundedRect({x, h / 2}, {0.14f, h}, 0.04f, p::GreyDark).Outline(kLine);
    s.RoundedRect({0, h / 2 + 0.02f}, {w - 0.3f, h - 0.3f}, 0.04f, SeeThrough(p::GreyLight, 0.35f))
        .Outline(kLine * 0.7f);
    // Each step adds two crossing wires 0.3 wide, so the crosses join into a mesh. The last one
    // starts at 1.65 and ends at 1.95, on the right post.
    for (float x = -w / 2 + 0.35f; x < w / 2 - 0.2f; x += 0.3f) {
        s.Stroke({{x, 0.2f}, {x + 0.3f, h - 0.18f}}, 0.025f, p::Grey);
        s.Stroke({{x + 0.3f, 0.2f}, {x, h - 0.18f}}, 0.025f, p::Grey);
    }
    s.RoundedRect({0, h * 0.55f}, {w - 0.3f, 0.22f}, 0.04f, p::Orange).Outline(kLine * 0.7f);
    // Slanted stripes, 0.01 short of the orange band's edges above and below. The last starts at
    // 1.5 and leans out to 1.82, inside the band's end at 1.85; check this again if the step
    // changes.
    for (float x = -w / 2 + 0.5f; x < w / 2 - 0.3f; x += 0.6f)
        s.Polygon({{x, h * 0.55f - 0.1f},
                   {x + 0.18f, h * 0.55f - 0.1f},
                   {x + 0.32f, h * 0.55f + 0.1f},
                   {x + 0.14f, h * 0.55f + 0.1f}},
                  p::White);
    return s;
}

Sprite SiteHut() {
    Sprite s("Level8SiteHut");
    const float w = 3.2f, h = 1.9f;
    s.RoundedRect({0, h / 2 + 0.1f}, {w, h}, 0.1f, p::Blue)
        .Gradient(p::BlueLight, p::Blue)
        .Outline(kLine);
    // The ribs go on before the window and the door, which then cover the ones behind them.
    for (float x = -w / 2 + 0.3f; x < w / 2; x += 0.3f)
        s.Stroke({{x, 0.25f}, {x, h - 0.05f}}, 0.03f, p::BlueDark);
    s.RoundedRect({0, h + 0.12f}, {w + 0.12f, 0.16f}, 0.05f, p::BlueDark).Outline(kLine);
    Window(s, {-0.75f, h * 0.6f}, {0.8f, 0.6f}, p::White, false, false);
    Door(s, {0.8f, 0.12f}, {0.6f, 1.3f}, p::Yellow);
    for (float x : {-1.2f, 1.2f})
        s.RoundedRect({x, 0.06f}, {0.35f, 0.16f}, 0.04f, p::GreyDark).Outline(kLine * 0.8f);
    return s;
}

Sprite Cone() {
    Sprite s("Level8Cone");
    s.RoundedRect({0, 0.05f}, {0.6f, 0.1f}, 0.04f, p::OrangeDark).Outline(kLine);
    s.Polygon({{-0.22f, 0.1f}, {0.22f, 0.1f}, {0.06f, 0.75f}, {-0.06f, 0.75f}}, p::Orange)
        .Gradient(Lighter(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    // The corners follow the cone's sides: at y 0.32 the cone is 0.166 wide from its middle and
    // the stripe 0.16, at 0.46 it is 0.131 against 0.12.
    s.Polygon({{-0.16f, 0.32f}, {0.16f, 0.32f}, {0.12f, 0.46f}, {-0.12f, 0.46f}}, p::White);
    return s;
}

Sprite SandPile() {
    Sprite s("Level8SandPile");
    // The points trace only the top of the heap, from ground to ground; the polygon closes itself
    // along y 0.
    std::vector<Vector2> top = Smooth(
        {{-1.3f, 0}, {-0.8f, 0.45f}, {-0.2f, 0.78f}, {0.4f, 0.7f}, {0.9f, 0.4f}, {1.3f, 0}}, 5);
    s.Polygon(top, p::YellowLight).Gradient(p::YellowLight, p::YellowDark).Outline(kLine);
    for (int i = 0; i < 7; ++i)
        s.Circle({-0.8f + 0.26f * static_cast<float>(i), 0.15f + 0.35f * Hash(i, 3)}, 0.04f,
                 p::YellowDark);
    s.Stroke({{0.55f, 0.15f}, {1.05f, 0.95f}}, 0.07f, p::EarthDark);  // a shovel in the sand
    s.RoundedRect({1.1f, 1.02f}, {0.26f, 0.08f}, 0.03f, p::EarthDark);
    return s;
}

Sprite Sign() {
    Sprite s("Level8Sign");
    s.RoundedRect({0, 0.55f}, {0.12f, 1.1f}, 0.04f, p::GreyDark).Outline(kLine);
    // Covers the top of the post, which ends at 1.1 while the board starts at 0.825.
    s.RoundedRect({0, 1.3f}, {1.3f, 0.95f}, 0.12f, p::Yellow)
        .Gradient(p::YellowLight, p::Yellow)
        .Outline(kLine);
    s.RoundedRect({0, 1.22f}, {0.5f, 0.5f}, 0.04f, p::Blue).Outline(kLine * 0.7f);
    s.Polygon({{-0.35f, 1.47f}, {0.35f, 1.47f}, {0, 1.72f}}, p::Red).Outline(kLine * 0.7f);
    Window(s, {0, 1.24f}, {0.22f, 0.22f}, p::White, false, false);
    return s;
}

}  // namespace

// Adds to `out` and leaves what is already there. The names must stay equal to those in
// kWallSprite, kFrontSprite and kExtraSprite, which refer to these sprites by text. The awning and
// balcony are built a second time for their icons, each on the wall colour of a storey that
// carries it: cream for the awning, mint for the balcony.
void AddBuildingLevelArt(std::vector<Sprite>& out) {
    out.push_back(WallPanel("Level8WallCream", Color::Hex(0xffe7b8)));
    out.push_back(WallPanel("Level8WallMint", Color::Hex(0xbfeccf)));
    out.push_back(WallPanel("Level8WallPeach", Color::Hex(0xffc6a8)));
    out.push_back(Pillar());
    out.push_back(WindowPiece("Level8Window", kWindowSize, p::White, false));
    out.push_back(WindowPiece("Level8WindowArch", kArchSize, p::Yellow, true));
    out.push_back(DoorPiece());
    out.push_back(Awning());
    out.push_back(Balcony());
    out.push_back(Roof());
    out.push_back(Foundation());
    out.push_back(FoundationMark());
    out.push_back(Plan());
    out.push_back(IconBackWall());
    out.push_back(IconPillars());
    out.push_back(IconFrontWall());
    out.push_back(IconOnWall("Level8IconAwning", Awning(), 0.68f, Color::Hex(0xffe7b8)));
    out.push_back(IconOnWall("Level8IconBalcony", Balcony(), 0.3f, Color::Hex(0xbfeccf)));
    out.push_back(IconAutoComplete());
    out.push_back(Fence());
    out.push_back(SiteHut());
    out.push_back(Cone());
    out.push_back(SandPile());
    out.push_back(Sign());
}

}  // namespace art::detail
