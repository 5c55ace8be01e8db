// The stage panel's two cards and the level page: one picture per level and stage, each
// showing that level's job, with the lock, the watch-video offer, bullets and page buttons.

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "art/front/front.h"
#include "art/front/kit.h"
#include "art/front/minis.h"
#include "art/front/sprites.h"

namespace art::front {
namespace {

// Outline width of the level cards. Ground also uses it as the height of the dark rim over the
// grass.
constexpr float kLine = 0.055f;

// The look of a stage: the Building's cards are cool and blue, the House's warm and orange.
struct Scheme {
    // The two schemes below fill these fields by position. The six colours share a type, so
    // swapping two of them here would compile and silently recolour the cards.
    Color frame, skyTop, skyLow, hill, grass, earth;
    bool house;
};

constexpr Scheme kBuilding{p::Blue,  p::SkyTop, p::SkyHorizon, p::HillFar,
                           p::Grass, p::Earth,  false};
constexpr Scheme kHouse{p::Orange,
                        Color::Hex(0x6fcbef),
                        Color::Hex(0xfff0c4),
                        Color::Hex(0xb9df7c),
                        Color::Hex(0x86cf4f),
                        Color::Hex(0xc48a52),
                        true};

// A card: a chunky frame round a rounded window; `scene` draws in the window, whose ground
// line is at y `ground`.
struct Window {
    // All in the card's own units with the origin at the card's middle. On a level card the window
    // runs from x -3.2 to 3.2 and down to y -2.13, which leaves 0.83 of soil under a ground of
    // -1.3.
    Vector2 center, size;
    float radius;
    float ground;
    float left() const { return center.x - size.x / 2; }
    float right() const { return center.x + size.x / 2; }
};

// Goes down before the window, which then covers the middle and leaves a rim 0.3 wide. The studs
// sit 0.22 in from the edges, in the corners that the window's rounding leaves free.
void CardFrame(Pen& pen, Vector2 size, Color frame) {
    float r = 0.55f;
    pen.Box({0, -0.1f}, size, r, Shade(frame, -0.35f), 1.3f);
    pen.Box({0, 0}, size, r, frame, 1.3f).Fade(Shade(frame, 0.3f), frame);
    Vector2 h = size / 2 - Vector2{0.22f, 0.22f};
    for (Vector2 c :
         {Vector2{-h.x, h.y}, Vector2{h.x, h.y}, Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}})
        pen.Circle(c, 0.09f, Shade(frame, 0.45f));
}

// Far hills and the ground inside the window.
void Ground(Pen& pen, const Window& w, const Scheme& sc, float hillPhase) {
    // Slightly smaller than the window, so the bands of hill and grass stay inside its outline.
    Vector2 c = w.center, s = w.size - Vector2{0.02f, 0.02f};
    float x0 = w.left() + 0.01f, x1 = w.right() - 0.01f;
    std::vector<Vector2> hills = Rolling(x0, x1, w.ground + 0.75f, 0.28f, 1.3f, hillPhase, 28);
    // A dark copy raised by 0.04 and then the hill over it leave a thin rim along the crest alone,
    // with no line down the window's sides.
    pen.Poly(BandBelow(c, s, w.radius, Raised(hills, 0.04f)), 0, Shade(sc.hill, -0.3f));
    pen.Poly(BandBelow(c, s, w.radius, hills), 0, sc.hill).Fade(Shade(sc.hill, 0.15f), sc.hill);
    std::vector<Vector2> grass = Rolling(x0, x1, w.ground, 0.05f, 2.0f, hillPhase * 2, 28);
    // The same rim for the grass, in the outline colour and as thick as the other outlines of a
    // level card.
    pen.Poly(BandBelow(c, s, w.radius, Raised(grass, kLine)), 0, p::Outline);
    pen.Poly(BandBelow(c, s, w.radius, grass), 0, sc.grass).Fade(Shade(sc.grass, 0.2f), sc.earth);
    // Five pebbles, evenly spaced and then shifted by sines of i and the phase. The scatter looks
    // random but comes out the same on every run. They lie 0.45 to 0.7 under the ground line,
    // above the bottom of both card types' windows. The inner `c` hides the window centre declared
    // above.
    for (int i = 0; i < 5; ++i) {
        Vector2 c{x0 + 0.6f + (x1 - x0 - 1.2f) * static_cast<float>(i) / 4.f +
                      0.2f * std::sin(i * 2.3f + hillPhase),
                  w.ground - 0.45f - 0.25f * std::fabs(std::sin(i * 1.7f + hillPhase))};
        pen.Ellipse(c, {0.1f, 0.06f}, Shade(sc.earth, -0.25f));
    }
}

// A pale far-away tower with rows of windows.
void FarTower(Pen& pen, Vector2 foot, Vector2 size, Color col) {
    // `foot` is the middle of the bottom edge, while Box takes a centre, hence the half height.
    pen.Box(foot + Vector2{0, size.y / 2}, size, 0.04f, col, 0.7f);
    // Rows start 0.2 above the foot and stop 0.1 short of the top. A tower 1.5 high gets five
    // rows, at 0.2, 0.48, 0.76, 1.04 and 1.32; one 1.0 high gets three.
    for (float y = foot.y + 0.2f; y < foot.y + size.y - 0.1f; y += 0.28f)
        for (float x : {-size.x * 0.22f, size.x * 0.22f})
            pen.Rect({foot.x + x, y}, {size.x * 0.26f, 0.14f}, 0, Color::Hex(0x9cc8f0));
}

// What is being built, small and pale on the horizon, so every card of a stage says which
// stage it belongs to.
void Horizon(Pen& pen, const Window& w, const Scheme& sc, float x) {
    // The foot is set low on purpose of being covered: Ground lays its hills around ground + 0.75,
    // so this must be drawn before Ground or the buildings would seem to float.
    float y = w.ground + 0.55f;
    if (sc.house) {
        // A far-away house: walls, a roof and one window; a round tree beside it.
        pen.Box({x, y + 0.25f}, {0.8f, 0.5f}, 0.04f, Color::Hex(0xfff3df), 0.7f);
        pen.Solid({{x - 0.52f, y + 0.48f}, {x + 0.52f, y + 0.48f}, {x, y + 0.9f}}, 0.04f,
                  Color::Hex(0xf08a6a), 0.7f);
        pen.Rect({x + 0.18f, y + 0.25f}, {0.2f, 0.18f}, 0.03f, p::Glass);
        pen.Rect({x + 0.65f, y + 0.2f}, {0.07f, 0.4f}, 0.03f, p::EarthDark);
        pen.Disc({x + 0.65f, y + 0.55f}, 0.26f, Color::Hex(0x7cc46a), 0.7f);
    } else {
        FarTower(pen, {x, y}, {0.75f, 1.5f}, Color::Hex(0xc9d7ea));
        FarTower(pen, {x + 0.6f, y}, {0.55f, 1.0f}, Color::Hex(0xdde4ee));
        // Two posts and a beam make an unfinished storey on the taller tower. They start at y +
        // 1.5, the height given to that tower above, and span its middle 0.6.
        std::vector<std::vector<Vector2>> top{{{x - 0.3f, y + 1.5f}, {x - 0.3f, y + 1.95f}},
                                              {{x + 0.3f, y + 1.5f}, {x + 0.3f, y + 1.95f}},
                                              {{x - 0.3f, y + 1.95f}, {x + 0.3f, y + 1.95f}}};
        Mark(pen, top, 0.05f, Color::Hex(0xf7c7a0), 0.7f);
    }
}

// Fills the whole window, so it has to come before everything else inside it. `sun` and `cloud`
// are positions on the card, not relative to the window.
void Sky(Pen& pen, const Window& w, const Scheme& sc, Vector2 sun, Vector2 cloud) {
    pen.Box(w.center, w.size, w.radius, sc.skyTop).Fade(sc.skyTop, sc.skyLow);
    SunShape(pen, sun, 0.32f);
    CloudShape(pen, cloud, 1.2f);
}

// Stars that burst where the drill bit meets the rock.
void Burst(Pen& pen, Vector2 c, float size) {
    // Three four-pointed stars at 40, 150 and 260 degrees round `c`, at a distance of `size`. The
    // extra turn of 45 degrees a step keeps neighbours from looking alike.
    for (int i = 0; i < 3; ++i) {
        float a = (40.f + 110.f * i) * engine::Mathf::Deg2Rad;
        Vector2 q = c + Vector2{std::cos(a), std::sin(a)} * size;
        pen.Solid(StarPoints(q, size * 0.32f, size * 0.14f, 4, 45.f * i), 0.01f, p::YellowLight,
                  0.7f);
    }
}

using Scene = std::function<void(Pen&, const Window&, const Scheme&)>;

constexpr Vector2 kCardSize{7.0f, 4.9f};
constexpr Vector2 kWindowSize{6.4f, 4.3f};

// Paints from back to front: frame, sky, far building, ground, then the job's own scene. Without a
// value in `horizonX` the far building is left out. `phase` shifts hills, grass and pebbles so
// that the cards of a stage differ.
Sprite Card(const std::string& name, const Scheme& sc, const Scene& scene, Vector2 sun,
            Vector2 cloud, std::optional<float> horizonX, float phase) {
    Sprite s(name);
    Pen pen(s, kLine);
    CardFrame(pen, kCardSize, sc.frame);
    Window w{{0, 0.02f}, kWindowSize, 0.38f, -1.3f};
    Sky(pen, w, sc, sun, cloud);
    if (horizonX) Horizon(pen, w, sc, *horizonX);
    Ground(pen, w, sc, phase);
    scene(pen, w, sc);
    return s;
}

// ---- the ten jobs -----------------------------------------------------------------------------

void Drill(Pen& pen, const Window& w, const Scheme&) {
    // The rock stands under the bit tip in the rig's units and is drawn first, so that the bit
    // lies over it.
    Pen rig = pen.At({-1.55f, w.ground}, 0.72f);
    mini::RockShape(rig, {3.05f, 0}, 1.95f);
    mini::DrillRig(rig);
    // P turns a point of the rig into one of the card: the tip (3.0, 1.2) at scale 0.72 lands at x
    // -1.55 + 2.16 = 0.61, y -1.3 + 0.864 = -0.436. The burst therefore follows the rig if it is
    // moved.
    Burst(pen, rig.P({3.0f, 1.2f}), 0.34f);
    for (int i = 0; i < 4; ++i)
        pen.Disc(rig.P({3.5f + 0.25f * i, 1.3f + 0.3f * (i % 2)}), 0.05f, p::GreyLight, 0.6f);
    Pen stones = pen.At({2.45f, w.ground});
    mini::StonePile(stones, {}, 0.9f, 3);
}

void Claw(Pen& pen, const Window& w, const Scheme& sc) {
    // The truck spans about x 0.77 to 3.12 on the card. The crane's hook at (4.45, 3.3) times 0.64
    // ends up at x 1.45, y 0.81, above the truck's body, and the crane is drawn later so that its
    // load hangs in front.
    Pen truck = pen.At({1.9f, w.ground}, 0.54f);
    mini::Truck(truck, sc.house ? p::Blue : p::Yellow, p::Red);
    Pen crane = pen.At({-1.4f, w.ground}, 0.64f);
    mini::ClawCrane(crane, {4.45f, 3.3f});
    Pen hole = pen.At({-2.75f, w.ground});
    hole.Ellipse({0, -0.12f}, {0.3f, 0.09f}, p::EarthDark);
}

void Mow(Pen& pen, const Window& w, const Scheme& sc) {
    // Short grass behind the mower and tall, darker grass ahead of it tell the job. Since the
    // mower faces right, the two strips cannot be swapped.
    mini::Grass(pen, -3.0f, -1.7f, w.ground, 0.18f, Shade(sc.grass, 0.15f));
    mini::Grass(pen, 0.95f, 3.05f, w.ground, 0.6f, Shade(sc.grass, -0.2f));
    Pen mower = pen.At({-0.4f, w.ground}, 0.85f);
    mini::Mower(mower);
    Flower(pen, {2.4f, w.ground + 0.3f}, 0.45f, p::Red);
    Flower(pen, {1.6f, w.ground + 0.25f}, 0.38f, p::Purple);
}

void Crush(Pen& pen, const Window& w, const Scheme&) {
    // The crusher begins near x 0.42 and the loader's raised bucket comes to about x -0.13, y
    // 0.08, just short of it. Moving or scaling one machine means checking that gap again.
    Pen crusher = pen.At({1.2f, w.ground}, 0.56f);
    mini::Crusher(crusher);
    Pen loader = pen.At({-1.75f, w.ground}, 0.6f);
    mini::Loader(loader, mini::Load::Stones);
}

void Sand(Pen& pen, const Window& w, const Scheme& sc) {
    Pen pile = pen.At({2.6f, w.ground});
    mini::SandPile(pile, {}, 1.2f, 0.7f);
    // The lifter's bucket at (3.4, 3.3) times 0.6 is at about x -0.01, over the rear of the truck,
    // which starts at x -0.34.
    Pen truck = pen.At({0.75f, w.ground}, 0.52f);
    mini::Truck(truck, sc.house ? p::Blue : p::Yellow, p::Red, mini::Load::Sand);
    Pen lifter = pen.At({-2.05f, w.ground}, 0.6f);
    // The pour height 2.3 is in the lifter's units: 2.3 * 0.6 = 1.38 above the ground, which is
    // about 2.65 in the truck's units.
    mini::Excavator(lifter, mini::Load::Sand, 2.3f);
}

void Rods(Pen& pen, const Window& w, const Scheme&) {
    Pen pit = pen.At({0.7f, w.ground});
    pit.Box({0, -0.12f}, {2.6f, 0.32f}, 0.1f, p::EarthDark);
    mini::RodCage(pit, {-1.0f, -0.1f}, {2.0f, 1.3f}, 5, 3);
    Pen crane = pen.At({-2.35f, w.ground}, 0.45f);
    mini::TowerCrane(crane, 6.2f, 8.5f, 1.8f);
    // Trolley 6.9 at scale 0.45 puts the hook at x 0.755, nearly over the pit's centre at 0.7. It
    // has to stay below the jib's reach of 8.5.
    mini::CraneHook(crane, 6.2f, 6.9f, 4.75f);
    for (float side : {-1.f, 1.f})
        crane.Line({{6.9f, 4.75f}, {6.9f + 1.1f * side, 4.2f}}, 0.07f, p::GreyDark);
    // Hangs just under the ends of the two slings, at about y 0.57 on the card, clear of the cage,
    // whose top is at y -0.1.
    mini::RodBundle(crane, {6.9f, 4.15f}, 3.2f, 0);
    Pen pile = pen.At({2.6f, w.ground});
    for (int i = 0; i < 2; ++i) mini::RodBundle(pile, {0, 0.12f + 0.36f * i}, 1.0f, 0);
}

void Cement(Pen& pen, const Window& w, const Scheme&) {
    Pen form = pen.At({-1.1f, w.ground});
    form.Box({0, 0.2f}, {1.9f, 0.45f}, 0.06f, Color::Hex(0xc98a4e));
    form.Rect({0, 0.33f}, {1.65f, 0.16f}, 0.06f, p::Grey).Fade(p::GreyLight, p::Grey);
    // Drawn after the form so that the stream falls in front of it. The chute's mouth is at x 1.15
    // - 3.05 * 0.62 = -0.74, inside the form, which runs from -2.05 to -0.15.
    Pen mixer = pen.At({1.15f, w.ground}, 0.62f);
    mini::Mixer(mixer);
    // The puddle comes last, at x -0.72 on the card, to cover the stream where it meets the wet
    // surface.
    form.Oval({0.38f, 0.42f}, {0.28f, 0.07f}, p::GreyLight, 0.6f);
}

// Slings from a crane's hook to two points of the load.
void Slings(Pen& pen, Vector2 hook, Vector2 a, Vector2 b) {
    // The points are in the units of `pen`. Callers pass the card's pen and convert crane and load
    // points with P, so the ropes join two machines of different scale.
    pen.Line({hook, a}, 0.035f, p::Outline);
    pen.Line({hook, b}, 0.035f, p::Outline);
}

void Build(Pen& pen, const Window& w, const Scheme& sc) {
    Pen crane = pen.At({-2.4f, w.ground}, 0.45f);
    mini::TowerCrane(crane, 6.0f, 8.8f, 1.8f);
    if (sc.house) {
        mini::CraneHook(crane, 6.0f, 7.4f, 5.5f);
        // The hook is at x -2.4 + 7.4 * 0.45 = 0.93, so the house stands at 0.95 to be right below
        // the hanging part.
        Pen house = pen.At({0.95f, w.ground});
        mini::House(house, 2.0f, 0.9f, Color::Hex(0xfff3df), p::Red, false);
        // The position comes from the crane, but the pen is made from the card's, so the roof is
        // not shrunk and its width of 2.0 matches the walls. Its eaves hang about 0.43 above them.
        Pen roof = pen.At(crane.P({7.4f, 2.95f}));
        mini::Roof(roof, 2.0f, p::Red);
        Slings(pen, crane.P({7.4f, 5.5f}), roof.P({-1.1f, 0.05f}), roof.P({1.1f, 0.05f}));
    } else {
        mini::CraneHook(crane, 6.0f, 7.4f, 5.5f);
        Pen tower = pen.At({0.95f, w.ground});
        mini::Tower(tower, 2.0f, 0.62f, 2, 0, p::BlueLight, p::Glass);
        // One more storey of the same width and height as the tower's, without a door, hanging
        // about 0.36 above its top. The slings hold it at y 0.62, its upper edge.
        Pen storey = pen.At(crane.P({7.4f, 3.55f}));
        mini::Tower(storey, 2.0f, 0.62f, 1, 0, p::BlueLight, p::Glass, p::Orange, false);
        Slings(pen, crane.P({7.4f, 5.5f}), storey.P({-0.95f, 0.62f}), storey.P({0.95f, 0.62f}));
    }
    Cone(pen, {2.75f, w.ground - 0.05f}, 0.45f);
}

// A wall half painted: the roller has just passed the wavy edge.
void Paint(Pen& pen, const Window& w, const Scheme& sc) {
    Color bare = Color::Hex(0xd9d4cc), paint = sc.house ? Color::Hex(0xffa7c4) : p::BlueLight;
    // Both walls start just below the ground line. The house's is 3.0 wide and 1.65 high and
    // carries a roof; the other is 3.9 wide and 3.2 high.
    float x0 = sc.house ? -2.0f : -2.3f, x1 = sc.house ? 1.0f : 1.6f, y0 = w.ground - 0.05f,
          y1 = sc.house ? 0.3f : 1.85f;
    if (sc.house) {
        Pen roof = pen.At({(x0 + x1) / 2, y1});
        mini::Roof(roof, x1 - x0, p::Red);
    }
    pen.Box({(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}, 0.08f, bare);
    float edge = sc.house ? -0.3f : 0.1f;
    // The painted part goes from the bottom left corner up the wavy edge and back along the top
    // left. The inset of 0.04 keeps the paint off the wall's outline.
    std::vector<Vector2> painted{{x0 + 0.04f, y0 + 0.04f}};
    for (int i = 0; i <= 8; ++i) {
        float t = static_cast<float>(i) / 8.f;
        painted.push_back({edge + 0.09f * std::sin(t * 14.f), y0 + 0.04f + (y1 - y0 - 0.08f) * t});
    }
    painted.push_back({x0 + 0.04f, y1 - 0.04f});
    pen.Poly(painted, 0, paint);
    int rows = sc.house ? 1 : 2;
    // Window centres keep clear of the paint's edge: the house's edge is at -0.3, between windows
    // ending at -1.175 and starting at 0.175.
    std::vector<float> xs =
        sc.house ? std::vector<float>{-1.45f, 0.45f} : std::vector<float>{-1.75f, -0.6f, 0.65f};
    for (int r = 0; r < rows; ++r)
        for (float x : xs) {
            // The 0.55 sets a window slightly above the middle of its row. With two rows on the
            // taller wall that gives y -0.47 and 1.13.
            float y = y0 + (y1 - y0) * (static_cast<float>(r) + 0.55f) / static_cast<float>(rows);
            pen.Box({x, y}, {0.55f, 0.5f}, 0.05f, p::Glass, 0.7f).Fade(p::White, p::Glass);
        }
    // The offset of 0.12 is larger than the wave's 0.09, so the roller stays ahead of the fresh
    // paint.
    mini::Roller(pen, {edge + 0.12f, sc.house ? y1 - 0.45f : (y0 + y1) / 2 + 0.15f}, 0.85f, paint);
    mini::PaintPot(pen, {2.35f, w.ground - 0.02f}, 0.9f, paint);
    pen.Ellipse({2.35f + 0.45f, w.ground + 0.02f}, {0.22f, 0.05f}, paint);
}

void Decorate(Pen& pen, const Window& w, const Scheme& sc) {
    Vector2 lampL{-2.65f, w.ground - 0.05f}, lampR{1.75f, w.ground - 0.05f};
    // Where the ropes are tied, near the top of lamps 1.3 high. The lamps are drawn at the end,
    // over the rope ends.
    Vector2 headL = lampL + Vector2{0.22f, 1.2f}, headR = lampR + Vector2{0.22f, 1.2f};
    if (sc.house) {
        Pen house = pen.At({-0.4f, w.ground});
        mini::House(house, 2.6f, 1.4f, Color::Hex(0xffd9a0), p::Red);
        // The pole's foot is at 2.75 in the house's units and the ropes start 0.3 higher, halfway
        // up the pole.
        mini::FlagPole(pen, house.P({0, 2.75f}), 0.6f, p::Yellow);
        mini::Bunting(pen, house.P({0, 3.05f}), headL, 0.35f, 5);
        mini::Bunting(pen, house.P({0, 3.05f}), headR, 0.35f, 5);
        Pen tree = pen.At({2.6f, w.ground});
        TreeShape(tree, {}, 1.9f);
    } else {
        Pen tower = pen.At({-0.3f, w.ground});
        mini::Tower(tower, 2.2f, 0.68f, 4, 0, p::BlueLight, p::Glass);
        mini::FlagPole(pen, tower.P({0, 2.8f}), 0.75f, p::Red);
        // Four storeys of 0.68 make 2.72, so the ropes leave the tower's corners just under its
        // top. They end near the window's sides instead of at the lamps.
        mini::Bunting(pen, tower.P({-1.1f, 2.66f}), {-2.85f, w.ground + 0.85f}, 0.3f, 5);
        mini::Bunting(pen, tower.P({1.1f, 2.66f}), {2.85f, w.ground + 0.85f}, 0.3f, 5);
    }
    mini::Lamp(pen, lampL, 1.3f);
    mini::Lamp(pen, lampR, 1.3f);
    const Color petals[] = {p::Red, p::Yellow, p::Purple, Color::Hex(0xff7fb0), p::Blue};
    // Flowers alternate between two depths. The last two move 0.35 right, giving x -2.2, -1.1, 0,
    // 1.45 and 2.55.
    for (int i = 0; i < 5; ++i)
        Flower(pen, {-2.2f + 1.1f * i + (i > 2 ? 0.35f : 0), w.ground - 0.15f - 0.12f * (i % 2)},
               0.38f, petals[i]);
}

struct Job {
    Scene scene;
    Vector2 sun, cloud;
    std::optional<float> horizon;  // x of the far building; none where the card builds it
                                   // up close
};

// Row i is level i of both stages, so reordering rows changes which picture a level gets. If
// kLevelsPerStage grew without new rows, the extra entries would hold an empty Scene, and calling
// that throws std::bad_function_call.
const Job kJobs[kLevelsPerStage] = {
    {Drill, {-2.55f, 1.6f}, {0.4f, 1.55f}, 2.2f},
    {Claw, {2.6f, 1.6f}, {-0.3f, 1.7f}, -2.2f},
    {Mow, {-2.5f, 1.6f}, {1.3f, 1.6f}, 2.2f},
    {Crush, {2.6f, 1.6f}, {-1.2f, 1.65f}, -0.2f},
    {Sand, {2.55f, 1.65f}, {-0.5f, 1.7f}, 1.9f},
    {Rods, {2.6f, 1.6f}, {0.1f, 1.7f}, 1.9f},
    {Cement, {-2.55f, 1.6f}, {1.0f, 1.6f}, -2.3f},
    {Build, {2.6f, 1.65f}, {-0.6f, 1.75f}, std::nullopt},
    {Paint, {2.6f, 1.6f}, {-0.9f, 1.75f}, std::nullopt},
    {Decorate, {2.6f, 1.6f}, {-1.6f, 1.7f}, std::nullopt},
};

// ---- stage cards ------------------------------------------------------------------------------

constexpr Vector2 kStageSize{5.2f, 6.05f};

// Uses the same frame, sky and ground as the level cards but no Horizon, since the building itself
// stands in front. The window is 4.6 wide, so x runs from -2.3 to 2.3.
Sprite StageCard(const char* name, const Scheme& sc) {
    Sprite s(name);
    Pen pen(s, 0.06f);
    CardFrame(pen, kStageSize, sc.frame);
    Window w{{0, 0.03f}, kStageSize - Vector2{0.6f, 0.6f}, 0.4f, -1.75f};
    if (sc.house)
        Sky(pen, w, sc, {1.45f, 2.15f}, {-1.0f, 2.2f});
    else
        Sky(pen, w, sc, {-1.5f, 2.1f}, {1.0f, 2.15f});
    Ground(pen, w, sc, sc.house ? 0.8f : 2.1f);
    if (sc.house) {
        Pen house = pen.At({0.05f, w.ground - 0.05f});
        mini::House(house, 2.8f, 1.65f, Color::Hex(0xffe2b0), p::Red);
        mini::Smoke(pen, house.P({0.6f, 2.95f}), 0.8f);
        Pen tree = pen.At({-1.75f, w.ground});
        TreeShape(tree, {}, 1.5f);
        // Three posts and a rail are gathered into one list and drawn by a single Mark call.
        std::vector<std::vector<Vector2>> fence;
        for (float x : {1.55f, 1.85f, 2.15f})
            fence.push_back({{x, w.ground - 0.15f}, {x, w.ground + 0.45f}});
        fence.push_back({{1.45f, w.ground + 0.25f}, {2.25f, w.ground + 0.25f}});
        Mark(pen, fence, 0.11f, p::White, 0.8f);
        const Color petals[] = {p::Red, p::Yellow, p::Purple, Color::Hex(0xff7fb0)};
        // The jump of 1.6 after the second flower leaves the middle in front of the house free: x
        // is -1.3, -0.85, 1.2 and 1.65.
        for (int i = 0; i < 4; ++i)
            Flower(pen, {-1.3f + 0.45f * i + (i > 1 ? 1.6f : 0), w.ground - 0.35f}, 0.3f,
                   petals[i]);
    } else {
        // Mirrored, so the jib reaches left over the tower. From x 1.5 a reach of 5.0 at 0.45 ends
        // at x -0.75, and the tail of 1.5 ends at 2.175, just inside the window.
        Pen crane = pen.At({1.5f, w.ground}, 0.45f, 0, true);
        mini::TowerCrane(crane, 8.4f, 5.0f, 1.5f);
        mini::CraneHook(crane, 8.4f, 3.6f, 8.0f);
        Pen tower = pen.At({-0.55f, w.ground});
        mini::Tower(tower, 2.3f, 0.6f, 5, 2, p::BlueLight, p::Glass);
        // Made from the crane's pen, so the load shares its scale and mirroring. It hangs near y
        // 1.65, above the tower's top at 1.25, whose two upper storeys are still open girders.
        Pen beam = crane.At({3.6f, 7.55f});
        for (float side : {-1.f, 1.f})
            beam.Line({{0, 0.5f}, {1.1f * side, 0.05f}}, 0.07f, p::GreyDark);
        Girder(beam, {-1.9f, 0}, {1.9f, 0}, 0.45f, p::Orange);
        Cone(pen, {1.2f, w.ground - 0.1f}, 0.45f);
        Cone(pen, {2.0f, w.ground - 0.15f}, 0.4f);
    }
    return s;
}

Sprite SparkleSprite() {
    Sprite s("Sparkle");
    std::vector<Vector2> star;
    // Radii alternate between 1.0 and 0.3 from 90 degrees on, which gives four long rays, up,
    // left, down and right, with notches between them.
    for (int i = 0; i < 8; ++i) {
        float a = (90.f + 45.f * i) * engine::Mathf::Deg2Rad, r = i % 2 == 0 ? 1.0f : 0.3f;
        star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    s.RoundedPolygon(star, 0.06f, p::YellowLight).Gradient(p::White, p::Yellow).Outline(kUiLine);
    s.Circle({-0.06f, 0.08f}, 0.12f, p::White);
    return s;
}

// ---- level page controls -------------------------------------------------------------------

Sprite LevelLockSprite() {
    Sprite s("LevelLock");
    Pen pen(s, kUiLine);
    pen.Disc({0, -0.06f}, 1.0f, p::BlueDark);
    pen.Disc({0, 0}, 1.0f, Color::Hex(0x5f6f8c)).Fade(Color::Hex(0x7d8eab), Color::Hex(0x4f5d78));
    pen.Circle({0, 0}, 0.84f, Color::Hex(0x3f4a62));
    // One continuous stroke: up the left leg, over the arc from 180 to 0 degrees, down the right
    // leg. The legs end at y 0.05, below the lock body's top at 0.125, so the body drawn next
    // hides their ends.
    std::vector<Vector2> shackle{{-0.3f, 0.05f}, {-0.3f, 0.28f}};
    for (Vector2 q : ArcPoints({0, 0.28f}, 0.3f, 180, 0, 14)) shackle.push_back(q);
    shackle.push_back({0.3f, 0.05f});
    pen.Line(shackle, 0.15f, p::GreyLight).Edge();
    pen.Box({0, -0.25f}, {0.95f, 0.75f}, 0.16f, p::Yellow).Fade(p::YellowLight, p::YellowDark);
    pen.Circle({0, -0.18f}, 0.1f, p::Outline);
    pen.Poly({{-0.05f, -0.22f}, {0.05f, -0.22f}, {0.07f, -0.45f}, {-0.07f, -0.45f}}, 0.02f,
             p::Outline);
    pen.Rect({-0.3f, -0.05f}, {0.1f, 0.28f}, 0.05f, p::Shine);
    pen.Ellipse({-0.3f, 0.6f}, {0.35f, 0.13f}, p::Shine);
    return s;
}

// Both states have the same discs and size, so switching one for the other does not shift a row of
// bullets. The star marks the active one beyond its colour.
Sprite BulletSprite(const char* name, bool on) {
    Sprite s(name);
    Pen pen(s, kUiLine);
    Color c = on ? p::Yellow : p::GreyLight;
    pen.Disc({0, -0.08f}, 1.0f, on ? p::OrangeDark : p::Grey);
    pen.Disc({0, 0}, 1.0f, c).Fade(on ? p::YellowLight : Shade(c, 0.4f), c);
    if (on) pen.Solid(StarPoints({0, 0}, 0.55f, 0.25f), 0.05f, p::White, 0.8f);
    pen.Ellipse({-0.25f, 0.5f}, {0.35f, 0.14f}, p::Shine);
    return s;
}

// `dir` is 1 or -1 and mirrors the chevron alone; the tip is at 0.25 * dir. Body and shine stay
// the same, so light falls from the same side on both buttons.
Sprite PageButton(const char* name, float dir) {
    Sprite s(name);
    Pen pen(s, kUiLine);
    Vector2 size{1.6f, 2.0f};
    pen.Box({0, -0.1f}, size, 0.7f, p::OrangeDark);
    pen.Box({0, 0}, size, 0.7f, p::Orange).Fade(p::Yellow, p::Orange);
    pen.Ellipse({-0.1f, 0.65f}, {0.45f, 0.14f}, p::Shine);
    Mark(pen, {{{-0.22f * dir, 0.5f}, {0.25f * dir, 0}, {-0.22f * dir, -0.5f}}}, 0.3f, p::White,
         0.9f);
    return s;
}

}  // namespace

void AddSelection(std::vector<Sprite>& out) {
    out.push_back(StageCard("StageBuilding", kBuilding));
    out.push_back(StageCard("StageHouse", kHouse));
    out.push_back(SparkleSprite());
    // The pair deduces const char* for the names, so both elements have one type despite their
    // different lengths. The inner loop then names the cards by stage and index, from
    // "LevelBuilding0" on.
    for (const auto& [stage, sc] :
         {std::pair{"LevelBuilding", kBuilding}, std::pair{"LevelHouse", kHouse}})
        for (int i = 0; i < kLevelsPerStage; ++i) {
            const Job& job = kJobs[i];
            // Both stages share a job's scene, sun, cloud and phase; the scheme alone makes the
            // difference, through its colours and its `house` flag.
            out.push_back(Card(std::string(stage) + std::to_string(i), sc, job.scene, job.sun,
                               job.cloud, job.horizon, 0.7f + 0.9f * i));
        }
    out.push_back(LevelLockSprite());
    out.push_back(BulletSprite("BulletOn", true));
    out.push_back(BulletSprite("BulletOff", false));
    out.push_back(PageButton("PageNext", 1));
    out.push_back(PageButton("PagePrev", -1));
}

}  // namespace art::front
