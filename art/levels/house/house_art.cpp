// The house of the House stage's last three levels, piece by piece, and its plot.

#include "art/levels/house/house_art.h"

#include <cmath>

#include "art/levels/building/kit.h"

namespace art::detail {
namespace {

using namespace site;
using namespace art::house;

// Shared so that pieces match: kWood colours the front frame, beams, flower box and mailbox post,
// kWoodLight the back frame and gable.
constexpr Color kWood = Color::Hex(0xa8643a);
constexpr Color kWoodLight = Color::Hex(0xd99a5b);
constexpr Color kSiding = Color::Hex(0xffd86b);
constexpr Color kBackWall = Color::Hex(0xf3dcb0);

// The 5.4 by 0.35 box matches the HouseSlab entry in house_art.h. Placed at y 0.175, the slab
// rests exactly on the ground, so change both together.
Sprite Slab() {
    Sprite s("HouseSlab");
    s.RoundedRect({0, 0}, {5.4f, 0.35f}, 0.06f, p::Grey)
        .Gradient(p::GreyLight, p::Grey)
        .Outline(kLine);
    s.RoundedRect({0, -0.11f}, {5.3f, 0.08f}, 0.03f, p::GreyDark);
    return s;
}

// Placed at y 0.42, its bottom lies at 0.34, just below the slab's top at 0.35, so no gap shows.
Sprite Step() {
    Sprite s("HouseStep");
    s.RoundedRect({0, 0}, {1.5f, 0.16f}, 0.05f, p::GreyLight).Outline(kLine);
    return s;
}

Sprite Bricks() {
    Sprite s("HouseBricks");
    s.RoundedRect({0, 0}, {1.6f, 0.6f}, 0.05f, p::Red)
        .Gradient(Lighter(p::Red, 0.1f), p::RedDark)
        .Outline(kLine * 0.8f);
    // The joints use the corners of the brick face. Three copies placed 1.6 apart meet edge to
    // edge and fill the plinth from -2.4 to 2.4.
    BrickJoints(s, {-0.8f, -0.3f}, {0.8f, 0.3f}, 0.4f, 0.2f, Lighter(p::Red, 0.5f));
    return s;
}

Sprite Panel() {
    Sprite s("HousePanel");
    // Square corners let four panels, placed 1.2 apart, meet without notches between them.
    s.Polygon({{-0.6f, -1.2f}, {0.6f, -1.2f}, {0.6f, 1.2f}, {-0.6f, 1.2f}}, kSiding)
        .Gradient(Lighter(kSiding, 0.2f), Darker(kSiding, 0.05f))
        .Outline(kLine * 0.6f);
    // Three grooves cut the 1.2 width into four boards of 0.3; the panel's own edges form the
    // remaining joints.
    for (float x : {-0.3f, 0.f, 0.3f})
        s.Stroke({{x, -1.15f}, {x, 1.15f}}, 0.035f, Darker(kSiding, 0.18f));
    // Nails sit at x -0.45, the middle of the first board.
    for (float y : {-0.6f, 0.5f}) s.Circle({-0.45f, y}, 0.03f, Darker(kSiding, 0.3f));
    return s;
}

// Posts, rails and braces of a half-timbered wall, `w` by `h`, in `wood`.
void Timber(Sprite& s, float w, float h, Color wood, bool braces) {
    const float post = 0.22f;
    // The outer posts are moved in by half their width to stay flush with the box. The middle one
    // comes from the literal 0, so the exact comparison is reliable and makes it thinner.
    for (float x : {-w / 2 + post / 2, w / 2 - post / 2, 0.f})
        s.RoundedRect({x, 0}, {x == 0 ? post * 0.8f : post, h}, 0.04f, wood).Outline(kLine * 0.8f);
    s.RoundedRect({0, h / 2 - post / 2}, {w, post}, 0.04f, wood).Outline(kLine * 0.8f);
    // For the front frame this rail lands at 1.85 - 1.525 + 0.6 = 0.925 in house units, covering
    // the seam at 0.95 where bricks meet panels.
    s.RoundedRect({0, -h / 2 + 0.6f}, {w, post * 0.8f}, 0.04f, wood).Outline(kLine * 0.8f);
    if (!braces) return;
    for (float side : {-1.f, 1.f}) {
        // Each brace starts at the inner edge of its outer post and leans inward as it rises: for
        // w 4.95, from 2.255 to 1.575 out from the middle.
        float x0 = side * (w / 2 - post), x1 = side * (w / 2 - 0.9f);
        s.Stroke({{x0, -h / 2 + 0.7f}, {x1, h / 2 - post}}, 0.14f, wood);
    }
}

Sprite FrontFrame() {
    Sprite s("HouseFrontFrame");
    // Slightly larger than the 4.8 by 3.0 wall, so the outer posts cover the side edges of the
    // panels.
    Timber(s, 4.95f, 3.05f, kWood, true);
    return s;
}

Sprite BackFrame() {
    Sprite s("HouseBackFrame");
    Timber(s, 4.8f, 3.0f, kWoodLight, false);
    // One long diagonal replaces the pair of braces, which Timber was told to leave out.
    s.Stroke({{-2.2f, -1.2f}, {2.2f, 1.3f}}, 0.12f, kWoodLight);
    return s;
}

Sprite BackWall() {
    Sprite s("HouseBackWall");
    s.RoundedRect({0, 0}, {4.8f, 3.0f}, 0.05f, kBackWall)
        .Gradient(kBackWall, Darker(kBackWall, 0.08f))
        .Outline(kLine);
    return s;
}

// Two copies at x -1.3 and 1.3 meet at the middle, so the 2.6 width must stay twice that offset.
Sprite Beam() {
    Sprite s("HouseBeam");
    s.RoundedRect({0, 0}, {2.6f, 0.3f}, 0.08f, kWood).Gradient(kWoodLight, kWood).Outline(kLine);
    s.Stroke({{-1.1f, 0.03f}, {1.1f, 0.03f}}, 0.03f, Darker(kWood, 0.2f));
    return s;
}

// One slope of the roof from the eave to the ridge; `side` -1 is the left one.
Sprite RoofSlope(const char* name, float side) {
    Sprite s(name);
    // In the piece's own units: its middle is halfway between the eave and the ridge.
    const Vector2 eave{side * 1.45f, -1.1f}, ridge{-side * 1.45f, 1.1f};
    const Vector2 along = (ridge - eave).normalized();
    // Multiplying by side turns the normal upward on both slopes: along is about (0.8, 0.6) on the
    // left, giving up (-0.6, 0.8), and the right slope mirrors it.
    const Vector2 up{along.y * side, -along.x * side};  // away from the house
    const float t = 0.5f;
    // Both ends run slightly past their points, so the two slopes overlap at the ridge instead of
    // just touching.
    Vector2 e0 = eave - along * 0.05f, r0 = ridge + along * 0.02f;
    // The thickness is split unevenly about the eave-to-ridge line: 0.15 towards the house and
    // 0.35 away from it.
    std::vector<Vector2> strip{e0 - up * (t * 0.3f), r0 - up * (t * 0.3f), r0 + up * (t * 0.7f),
                               e0 + up * (t * 0.7f)};
    s.RoundedPolygon(strip, 0.08f, p::Red)
        .Gradient(Lighter(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    // Five lines divide the slope into six equal parts. They stop 0.025 short of both long edges
    // to stay inside the outline.
    for (int i = 1; i < 6; ++i) {
        Vector2 a = Vector2::Lerp(e0, r0, static_cast<float>(i) / 6);
        s.Stroke({a - up * (t * 0.25f), a + up * (t * 0.65f)}, 0.04f, p::RedDark);
    }
    return s;
}

Sprite Gable() {
    Sprite s("HouseGable");
    const float half = 2.45f;
    s.Polygon({{-half, -0.85f}, {half, -0.85f}, {0, 0.85f}}, kWoodLight)
        .Gradient(Lighter(kWoodLight, 0.15f), kWoodLight)
        .Outline(kLine);
    // Planks fall at y -0.5, -0.18, 0.14 and 0.46. The limit matters: much above 0.78 the 0.1
    // inset would exceed the half width and turn the line inside out.
    for (float y = -0.5f; y < 0.7f; y += 0.32f) {
        // Half width by similar triangles: it is 2.45 at the base and shrinks to 0 at y 0.85. At y
        // -0.5 it is about 1.95.
        float w = half * (0.85f - y) / 1.7f;
        s.Stroke({{-w + 0.1f, y}, {w - 0.1f, y}}, 0.03f, kWood);
    }
    return s;
}

// Placed at 3.62 and drawn after the beams and gable, it covers the beams' top edge and the
// gable's foot.
Sprite Eave() {
    Sprite s("HouseEave");
    s.RoundedRect({0, 0}, {5.6f, 0.2f}, 0.08f, p::White).Outline(kLine);
    return s;
}

Sprite Chimney() {
    Sprite s("HouseChimney");
    s.RoundedRect({0, 0}, {0.5f, 1.3f}, 0.05f, p::Red)
        .Gradient(Lighter(p::Red, 0.1f), p::RedDark)
        .Outline(kLine);
    // The joints stop at 0.55, just inside the cap that is drawn over them from 0.52 to 0.68.
    BrickJoints(s, {-0.25f, -0.65f}, {0.25f, 0.55f}, 0.25f, 0.18f, Lighter(p::Red, 0.5f));
    s.RoundedRect({0, 0.6f}, {0.64f, 0.16f}, 0.05f, p::GreyDark).Outline(kLine);
    return s;
}

// Sits over the meeting point of the slopes and is drawn after them, hiding the joint.
Sprite Ridge() {
    Sprite s("HouseRidge");
    s.Circle({0, 0}, 0.16f, p::Yellow).Outline(kLine);
    s.Stroke({{-0.32f, -0.08f}, {0.32f, -0.08f}}, 0.1f, p::RedDark);
    return s;
}

Sprite WindowPiece() {
    Sprite s("HouseWindow");
    Window(s, {0, 0.03f}, {1.0f, 1.04f}, p::White, false, true);
    for (float side : {-1.f, 1.f})
        s.RoundedRect({side * 0.62f, 0.05f}, {0.18f, 1.0f}, 0.05f, p::Green).Outline(kLine * 0.8f);
    return s;
}

Sprite DoorPiece() {
    Sprite s("HouseDoor");
    // The point passed is the lower edge of the 1.7 tall box; with the piece at y 1.2 it lands on
    // kWallBottom, 0.35.
    Door(s, {0, -0.85f}, {0.9f, 1.62f}, p::Red);
    return s;
}

Sprite Attic() {
    Sprite s("HouseAttic");
    s.Circle({0, 0}, 0.4f, p::White).Outline(kLine);
    s.Circle({0, 0}, 0.28f, p::Glass)
        .Gradient(Lighter(p::Glass, 0.4f), p::Glass)
        .Outline(kLine * 0.6f);
    // The bars match the glass radius of 0.28, so they reach the frame without crossing it.
    s.Stroke({{-0.28f, 0}, {0.28f, 0}}, 0.05f, p::White);
    s.Stroke({{0, -0.28f}, {0, 0.28f}}, 0.05f, p::White);
    return s;
}

Sprite FlowerBox() {
    Sprite s("HouseFlowerBox");
    const Color petals[] = {p::Red, p::Purple, p::Yellow, p::Blue};
    // The count must match petals. Stems start at -0.05, below the box's top at 0, so the box has
    // to be drawn afterwards to hide their ends.
    for (int i = 0; i < 4; ++i) {
        float x = -0.42f + 0.28f * static_cast<float>(i);
        Flower(s, {x, -0.05f}, {x + 0.02f, 0.14f + 0.05f * static_cast<float>(i % 2)}, 0.09f,
               petals[i]);
    }
    s.RoundedRect({0, -0.12f}, {1.2f, 0.24f}, 0.05f, kWood)
        .Gradient(kWoodLight, kWood)
        .Outline(kLine);
    return s;
}

Sprite BushPiece() {
    Sprite s("HouseBush");
    Bush(s, {0, -0.45f}, 0.45f, p::Green);
    s.Circle({0.25f, 0.1f}, 0.07f, p::Red);
    s.Circle({-0.2f, -0.05f}, 0.07f, p::Red);
    return s;
}

// The plan of the plot: where the house will stand, dashed on the ground.
Sprite Plot() {
    Sprite s("HousePlot");
    // Unlike the house pieces, the plan is drawn directly in house units: its origin is the ground
    // below the house's middle, not the middle of the shape.
    s.Polygon({{kWallLeft, kWallBottom},
               {kWallRight, kWallBottom},
               {kWallRight, kEaveY},
               {0, kApex},
               {kWallLeft, kEaveY}},
              SeeThrough(p::White, 0.28f));
    auto dash = [&](Vector2 a, Vector2 b) {
        Vector2 d = b - a;
        float len = d.magnitude();
        // Dashes and gaps are 0.18 each, and the minimum trims the last dash at the corner. On the
        // 4.8 bottom edge it starts at 4.68 and is cut to 0.12. A zero length edge draws nothing,
        // so nothing divides by zero.
        for (float t = 0; t < len; t += 0.36f)
            s.Stroke({a + d * (t / len), a + d * (std::min(t + 0.18f, len) / len)}, 0.07f,
                     p::White);
    };
    // The edges go round the outline in order, and each starts with a fresh dash, so every corner
    // is marked.
    dash({kWallLeft, kWallBottom}, {kWallRight, kWallBottom});
    dash({kWallRight, kWallBottom}, {kWallRight, kEaveY});
    dash({kWallRight, kEaveY}, {0, kApex});
    dash({0, kApex}, {kWallLeft, kEaveY});
    dash({kWallLeft, kEaveY}, {kWallLeft, kWallBottom});
    return s;
}

// The round-cornered card of a building step's button.
Sprite StepButton() {
    Sprite s("HouseStepButton");
    s.RoundedRect({0, 0}, {1.0f, 1.0f}, 0.22f, p::White)
        .Gradient(p::White, p::Cream)
        .Outline(kLine * 1.4f);
    return s;
}

// Fence and mailbox have their ground line at y 0 rather than at their middle.
Sprite Fence() {
    Sprite s("HouseSiteFence");
    Pickets(s, -2.0f, 2.0f, 0, 0.9f, p::White);
    return s;
}

Sprite Mailbox() {
    Sprite s("HouseSiteMailbox");
    s.RoundedRect({0, 0.45f}, {0.1f, 0.9f}, 0.03f, kWood).Outline(kLine);
    // The box begins at 0.82, overlapping the post's top at 0.9 so the two stay joined.
    s.RoundedRect({0, 1.0f}, {0.6f, 0.36f}, 0.16f, p::Blue)
        .Gradient(p::BlueLight, p::Blue)
        .Outline(kLine);
    s.RoundedRect({0.3f, 1.18f}, {0.06f, 0.24f}, 0.02f, p::Red).Outline(kLine * 0.6f);
    return s;
}

}  // namespace

// Sprite names must equal the strings in the Piece tables. Repeated pieces such as bricks and
// panels are added once and placed several times; their layering comes from Piece::order, not from
// this sequence.
void AddHouseLevelArt(std::vector<Sprite>& out) {
    out.push_back(Slab());
    out.push_back(Step());
    out.push_back(Bricks());
    out.push_back(Panel());
    out.push_back(FrontFrame());
    out.push_back(BackFrame());
    out.push_back(BackWall());
    out.push_back(Beam());
    out.push_back(RoofSlope("HouseRoofLeft", -1));
    out.push_back(RoofSlope("HouseRoofRight", 1));
    out.push_back(Gable());
    out.push_back(Eave());
    out.push_back(Chimney());
    out.push_back(Ridge());
    out.push_back(WindowPiece());
    out.push_back(DoorPiece());
    out.push_back(Attic());
    out.push_back(FlowerBox());
    out.push_back(BushPiece());
    out.push_back(Plot());
    out.push_back(StepButton());
    out.push_back(Fence());
    out.push_back(Mailbox());
}

}  // namespace art::detail
