// The decorations of level 10 and the category icons.

#include "art/levels/decoration/decoration_art.h"

#include <cmath>

#include "art/levels/building/kit.h"

namespace art::detail {
namespace {

using namespace site;
using namespace art::decoration;

// The point at distance `r` from 0,0, with 0 degrees to the right and 90 straight up.
Vector2 Polar(float degrees, float r) {
    float a = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(a) * r, std::sin(a) * r};
}

// The flowers come before the pot so that the pot and its rim hide the feet of the stems at y 0.
Sprite Planter() {
    Sprite s("Level10Planter");
    const Color petals[] = {p::Red, p::Yellow, p::Purple, p::Orange, p::Blue};
    for (int i = 0; i < 5; ++i) {
        float x = -0.36f + 0.18f * static_cast<float>(i);
        // Odd flowers stand higher and lean right, even ones lower and lean left, so blooms wider
        // than the 0.18 spacing do not sit in one row. Flower 1 starts at x -0.18 and has its head
        // at -0.15, 0.34. The loop count must match the number of petal colours.
        Flower(s, {x, 0}, {x + 0.03f * (i % 2 == 0 ? -1.f : 1.f), 0.22f + 0.12f * (i % 2)}, 0.1f,
               petals[i]);
    }
    s.Polygon({{-0.5f, 0.02f}, {0.5f, 0.02f}, {0.4f, -0.45f}, {-0.4f, -0.45f}}, p::Orange)
        .Gradient(Lighter(p::Orange, 0.15f), p::OrangeDark)
        .Outline(kLine);
    s.RoundedRect({0, 0.02f}, {1.1f, 0.12f}, 0.05f, p::OrangeDark).Outline(kLine);
    return s;
}

// Built like the planter, flowers first: the box's top edge is at 0.05, so it covers the stems
// from y 0 up to there.
Sprite WindowBox() {
    Sprite s("Level10WindowBox");
    const Color petals[] = {p::Red, p::White, p::Purple, p::Yellow};
    for (int i = 0; i < 4; ++i) {
        float x = -0.33f + 0.22f * static_cast<float>(i);
        // Heads alternate between 0.16 and 0.2. The radius is 0.08 here, so a bloom is about 0.18
        // across and clears its neighbours at a spacing of 0.22.
        Flower(s, {x, 0}, {x, 0.16f + 0.04f * (i % 2)}, 0.08f, petals[i]);
    }
    s.RoundedRect({0, -0.08f}, {1.0f, 0.26f}, 0.05f, p::Green)
        .Gradient(Lighter(p::Green, 0.2f), p::GreenDark)
        .Outline(kLine);
    return s;
}

Sprite Sunflower() {
    Sprite s("Level10Sunflower");
    s.Stroke({{0, -0.8f}, {0.02f, 0.35f}}, 0.08f, p::GreenDark);
    // `side` moves the leaf both across and up, so the left one sits at y -0.3 and the right one
    // at -0.1 instead of facing each other.
    for (float side : {-1.f, 1.f})
        s.Ellipse({side * 0.15f, -0.2f + side * 0.1f}, {0.16f, 0.07f}, p::Green)
            .Outline(kLine * 0.5f);
    // Twelve petals, 30 degrees apart on a ring of 0.2 round the top of the stem. They are as wide
    // as they are high, so they need no turning to follow the ring.
    for (int i = 0; i < 12; ++i)
        s.Ellipse(Vector2{0.02f, 0.45f} + Polar(30.f * static_cast<float>(i), 0.2f), {0.1f, 0.1f},
                  p::Yellow)
            .Outline(kLine * 0.5f);
    // Comes last to cover the inner ends of the petals; its middle must stay the same as the
    // ring's.
    s.Circle({0.02f, 0.45f}, 0.15f, p::EarthDark).Outline(kLine * 0.6f);
    return s;
}

// Centred on the origin like the other decorations, from the base at -1.25 to the tip of the cap
// at 1.32.
Sprite StreetLamp() {
    Sprite s("Level10StreetLamp");
    s.RoundedRect({0, -1.15f}, {0.4f, 0.2f}, 0.06f, p::GreyDark).Outline(kLine);
    s.RoundedRect({0, -0.2f}, {0.12f, 1.9f}, 0.05f, p::GreyDark).Outline(kLine);
    // The glow goes behind the lamp. Its radius of 0.28 against the lamp's half width of 0.18
    // leaves a soft rim showing at the sides.
    s.Circle({0, 0.98f}, 0.28f, SeeThrough(p::YellowLight, 0.45f));
    s.RoundedRect({0, 0.95f}, {0.36f, 0.42f}, 0.08f, p::YellowLight)
        .Gradient(p::White, p::YellowLight)
        .Outline(kLine);
    // The cap stands exactly on the lamp's top edge, 0.95 + 0.21 = 1.16; move the two together.
    s.Polygon({{-0.3f, 1.16f}, {0.3f, 1.16f}, {0, 1.32f}}, p::GreyDark).Outline(kLine);
    return s;
}

// Hangs from its top: the cord ends at 0.35, and the little roof, drawn later, covers the cord's
// lower end.
Sprite Lantern() {
    Sprite s("Level10Lantern");
    s.Stroke({{0, 0.35f}, {0, 0.2f}}, 0.05f, p::GreyDark);
    s.RoundedRect({0, -0.02f}, {0.28f, 0.4f}, 0.06f, p::YellowLight)
        .Gradient(p::White, p::Yellow)
        .Outline(kLine);
    s.Polygon({{-0.2f, 0.18f}, {0.2f, 0.18f}, {0, 0.3f}}, p::RedDark).Outline(kLine * 0.8f);
    s.RoundedRect({0, -0.26f}, {0.22f, 0.08f}, 0.03f, p::RedDark).Outline(kLine * 0.8f);
    return s;
}

Sprite FencePiece() {
    Sprite s("Level10Fence");
    // A foot at -0.45 and a height of 0.9 centre the fence on the origin.
    Pickets(s, -1.1f, 1.1f, -0.45f, 0.9f, p::White);
    return s;
}

Sprite Hedge() {
    Sprite s("Level10Hedge");
    // Four overlapping balls, the lowest filling the gap beneath the other three. The berries come
    // afterwards, at points that lie inside the balls.
    Blob{{{{-0.5f, -0.05f}, 0.4f},
          {{0.05f, 0.1f}, 0.42f},
          {{0.55f, -0.05f}, 0.38f},
          {{0, -0.25f}, 0.45f}}}
        .Draw(s, p::GreenDark, kLine);
    for (Vector2 d : {Vector2{-0.45f, 0.05f}, Vector2{0.1f, 0.25f}, Vector2{0.5f, 0.0f}})
        s.Circle(d, 0.06f, p::Red).Outline(kLine * 0.5f);
    return s;
}

Sprite RoofFlag() {
    Sprite s("Level10RoofFlag");
    s.RoundedRect({-0.32f, 0}, {0.07f, 1.4f}, 0.03f, p::GreyDark).Outline(kLine);
    s.Circle({-0.32f, 0.72f}, 0.07f, p::Yellow).Outline(kLine * 0.7f);
    // The points follow the upper edge out to the free end and come back along the lower one, so
    // the closing side runs down the pole. It starts at x -0.29, inside the pole's right edge at
    // -0.285, which leaves no gap.
    std::vector<Vector2> flag = Smooth({{-0.29f, 0.65f},
                                        {0.0f, 0.7f},
                                        {0.25f, 0.58f},
                                        {0.45f, 0.62f},
                                        {0.45f, 0.18f},
                                        {0.2f, 0.14f},
                                        {0.0f, 0.26f},
                                        {-0.29f, 0.2f}},
                                       3);
    s.Polygon(flag, p::Red).Gradient(Lighter(p::Red, 0.2f), p::RedDark).Outline(kLine);
    s.Circle({0.1f, 0.42f}, 0.09f, p::White);
    return s;
}

Sprite Bunting() {
    Sprite s("Level10Bunting");
    // The rope passes through these three points, and the flags below work out its height by a
    // formula of their own. Change the ends or the sag in both places.
    std::vector<Vector2> rope = Smooth({{-1.8f, 0.25f}, {0, 0.05f}, {1.8f, 0.25f}}, 8);
    s.Stroke(rope, 0.04f, p::GreyDark);
    const Color colours[] = {p::Red, p::Yellow, p::Blue, p::Green, p::Orange, p::Purple};
    for (int i = 0; i < 9; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / 9, x = -1.8f + 3.6f * t;
        // A parabola matching the rope: 0.25 at the ends and 0.05 in the middle. Flag 4 has t 0.5
        // and hangs at 0, 0.05; flag 0 has t 0.056 and hangs at x -1.6, y 0.208.
        float y = 0.25f - 0.2f * (1 - std::pow(2 * t - 1, 2.f));
        // Flags are 0.32 wide at a spacing of 0.4, so gaps of rope show between them. There are
        // nine flags and six colours, hence the % 6, which starts again at red.
        s.Polygon({{x - 0.16f, y}, {x + 0.16f, y}, {x, y - 0.36f}}, colours[i % 6])
            .Outline(kLine * 0.7f);
    }
    return s;
}

Sprite Pennant() {
    Sprite s("Level10Pennant");
    s.RoundedRect({-0.3f, 0}, {0.06f, 0.9f}, 0.03f, p::GreyDark).Outline(kLine);
    // The flag's straight side lies at -0.27, exactly on the pole's right edge.
    s.Polygon({{-0.27f, 0.42f}, {0.4f, 0.28f}, {-0.27f, 0.12f}}, p::Blue).Outline(kLine);
    s.Circle({-0.05f, 0.28f}, 0.05f, p::YellowLight);
    return s;
}

// Built from back to front: the seat covers the tops of the legs, and the uprights come last so
// that they cross the slats of the back and reach down onto the seat.
Sprite Bench() {
    Sprite s("Level10Bench");
    for (float x : {-0.65f, 0.65f})
        s.RoundedRect({x, -0.25f}, {0.1f, 0.4f}, 0.03f, p::GreyDark).Outline(kLine);
    const Color wood = Color::Hex(0xd99a5b);
    s.RoundedRect({0, -0.05f}, {1.7f, 0.14f}, 0.05f, wood).Outline(kLine);
    for (float y : {0.2f, 0.36f}) s.RoundedRect({0, y}, {1.6f, 0.12f}, 0.05f, wood).Outline(kLine);
    for (float x : {-0.65f, 0.65f})
        s.RoundedRect({x, 0.15f}, {0.08f, 0.45f}, 0.03f, p::GreyDark).Outline(kLine);
    return s;
}

Sprite Bicycle() {
    Sprite s("Level10Bicycle");
    // Each wheel is three discs on one middle. The light one is filled, not a hole, and leaves a
    // tyre 0.08 thick, so whatever lies behind the bicycle does not show through.
    for (float x : {-0.5f, 0.5f}) {
        s.Circle({x, -0.15f}, 0.32f, p::Tyre).Outline(kLine);
        s.Circle({x, -0.15f}, 0.24f, p::GreyLight);
        s.Circle({x, -0.15f}, 0.05f, p::GreyDark);
    }
    // The frame is two strokes that share the joints at -0.1, 0.2 and 0.35, 0.2. The outer ends
    // are the wheel middles, so moving a wheel means moving these points too.
    s.Stroke({{-0.5f, -0.15f}, {-0.1f, 0.2f}, {0.35f, 0.2f}, {0.5f, -0.15f}}, 0.07f, p::Red);
    s.Stroke({{-0.1f, 0.2f}, {0, -0.15f}, {0.35f, 0.2f}}, 0.07f, p::Red);
    s.Stroke({{0.35f, 0.2f}, {0.4f, 0.38f}}, 0.06f, p::GreyDark);
    s.RoundedRect({0.45f, 0.4f}, {0.24f, 0.06f}, 0.03f, p::GreyDark);
    s.RoundedRect({-0.12f, 0.28f}, {0.26f, 0.08f}, 0.04f, p::GreyDark);
    s.Polygon({{0.5f, 0.33f}, {0.72f, 0.33f}, {0.68f, 0.15f}, {0.52f, 0.15f}}, p::Yellow)
        .Outline(kLine * 0.7f);
    return s;
}

Sprite Cat() {
    Sprite s("Level10Cat");
    const Color fur = p::Orange;
    // The tail comes before the body, which covers its root.
    s.Stroke(Smooth({{0.28f, -0.2f}, {0.42f, 0.0f}, {0.38f, 0.22f}}, 4), 0.09f, fur);
    s.Ellipse({0.05f, -0.13f}, {0.3f, 0.2f}, fur).Outline(kLine);
    s.Circle({-0.2f, 0.12f}, 0.19f, fur).Outline(kLine);
    // Both ears are mirrored about the head's middle, x -0.2. Their lower corners are at 0.24,
    // below the head's top at 0.31, so the ears grow out of the head.
    for (float side : {-1.f, 1.f})
        s.Polygon({{-0.2f + side * 0.06f, 0.24f},
                   {-0.2f + side * 0.18f, 0.24f},
                   {-0.2f + side * 0.15f, 0.38f}},
                  fur)
            .Outline(kLine * 0.7f);
    for (float x : {-0.27f, -0.13f}) s.Circle({x, 0.14f}, 0.03f, p::Outline);
    s.Circle({-0.2f, 0.07f}, 0.025f, p::Red);
    for (float x : {-0.08f, 0.15f})
        s.RoundedRect({x, -0.3f}, {0.1f, 0.08f}, 0.04f, p::Cream).Outline(kLine * 0.6f);
    return s;
}

Sprite Dog() {
    Sprite s("Level10Dog");
    const Color fur = Color::Hex(0xc98b52);
    s.Stroke({{0.4f, 0.0f}, {0.5f, 0.18f}}, 0.08f, fur);
    for (float x : {-0.22f, 0.28f})
        s.RoundedRect({x, -0.3f}, {0.12f, 0.2f}, 0.05f, fur).Outline(kLine * 0.8f);
    s.Ellipse({0.05f, -0.06f}, {0.38f, 0.2f}, fur).Outline(kLine);
    // The head is on the left, so the dog looks left; it is seen from the side and has one ear and
    // one eye. The nose sits at -0.5, near the head's edge at -0.52.
    s.Circle({-0.32f, 0.14f}, 0.2f, fur).Outline(kLine);
    s.Ellipse({-0.28f, 0.22f}, {0.08f, 0.16f}, Darker(fur, 0.3f)).Rotate(25).Outline(kLine * 0.6f);
    s.Circle({-0.4f, 0.18f}, 0.03f, p::Outline);
    s.Circle({-0.5f, 0.1f}, 0.05f, p::Outline);
    // The collar is drawn last because it has to lie over both the head and the body where they
    // meet.
    s.RoundedRect({-0.2f, 0.0f}, {0.12f, 0.2f}, 0.04f, p::Red);
    return s;
}

Sprite Birds() {
    Sprite s("Level10Birds");
    const Color colours[] = {p::Blue, p::Yellow};
    // Both birds use the same offsets from their own middle `c`, at x -0.25 and 0.25, so they look
    // the same way, to the left, and differ only in colour.
    for (int i = 0; i < 2; ++i) {
        Vector2 c{-0.25f + 0.5f * static_cast<float>(i), 0.0f};
        s.Ellipse(c, {0.2f, 0.15f}, colours[i]).Outline(kLine);
        s.Circle(c + Vector2{-0.14f, 0.1f}, 0.09f, colours[i]).Outline(kLine * 0.8f);
        s.Polygon(
            {c + Vector2{-0.24f, 0.1f}, c + Vector2{-0.34f, 0.06f}, c + Vector2{-0.23f, 0.04f}},
            p::Orange);
        s.Circle(c + Vector2{-0.16f, 0.12f}, 0.02f, p::Outline);
        s.Stroke({c + Vector2{0, -0.14f}, c + Vector2{0, -0.22f}}, 0.03f, p::Orange);
    }
    return s;
}

// A category icon: `piece` drawn small on a round coloured badge.
Sprite Icon(const char* name, const Sprite& piece, float scale, Color badge) {
    Sprite s(name);
    s.Circle({0, 0}, 0.62f, badge).Gradient(Lighter(badge, 0.3f), badge).Outline(kLine * 1.4f);
    // `scale` must fit the piece inside the badge, which is 1.24 across: the lamp, about 2.57
    // tall, becomes 0.98 at 0.38. The cat is small enough to be enlarged, at 1.1.
    s.Append(piece, {0, 0}, 0, {scale, scale});
    return s;
}

}  // namespace

// Appends the decorations first and then one icon for each category. An icon builds its piece
// afresh, so a change to, say, Planter shows up in both the decoration and its icon; if the piece
// changes size, its icon's scale needs another look.
void AddDecorationLevelArt(std::vector<Sprite>& out) {
    out.push_back(Planter());
    out.push_back(WindowBox());
    out.push_back(Sunflower());
    out.push_back(StreetLamp());
    out.push_back(Lantern());
    out.push_back(FencePiece());
    out.push_back(Hedge());
    out.push_back(RoofFlag());
    out.push_back(Bunting());
    out.push_back(Pennant());
    out.push_back(Bench());
    out.push_back(Bicycle());
    out.push_back(Cat());
    out.push_back(Dog());
    out.push_back(Birds());
    out.push_back(Icon("Level10IconFlowers", Planter(), 0.8f, p::Green));
    out.push_back(Icon("Level10IconLamps", StreetLamp(), 0.38f, p::Blue));
    out.push_back(Icon("Level10IconFences", FencePiece(), 0.45f, p::Orange));
    out.push_back(Icon("Level10IconFlags", RoofFlag(), 0.7f, p::Purple));
    out.push_back(Icon("Level10IconBenches", Bench(), 0.55f, p::Yellow));
    out.push_back(Icon("Level10IconPets", Cat(), 1.1f, p::Red));
}

}  // namespace art::detail
