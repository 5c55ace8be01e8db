/*
 * Builds the vector pictures of the reinforcement site: two rebar cages, the ground patches,
 * scenery and a round button. AddLevel6Art is the way in; it runs the small builders above it and
 * appends each finished, named sprite to the caller's list. Inside a builder the shapes are laid
 * down back to front, so moving a call changes what covers what. The cage sizes are tied to the
 * rod spacing constants in the header, and both must change together or the rods laid over the
 * frames no longer fit.
 */
#include "art/levels/level6/level6_art.h"

#include "art/builders.h"
#include "art/fleet/earth/kit.h"
#include "art/levels/level5/level5_art.h"

namespace art::detail {
namespace {

using namespace earth;

const Color kSteel = Color::Hex(0x8f7d70);  // rusty rebar
const Color kSteelDark = Color::Hex(0x6b5a4f);
const Color kWood = Color::Hex(0xc98a4b);
const Color kWoodDark = Color::Hex(0x9c6433);
const Color kBrick = Color::Hex(0xd9684a);

// The outline goes down first and the steel over it, leaving a dark rim of 0.75 kLine on each
// side. Where two bars cross, the later one's rim cuts across the earlier one, which makes it read
// as lying in front.
void Bar(Sprite& s, Vector2 a, Vector2 b, float width) {
    s.Stroke({a, b}, width + kLine * 1.5f, p::Outline);
    s.Stroke({a, b}, width, kSteel);
}

// A rebar frame: posts at the ends, bars along top and bottom, and stirrups round it.
Sprite CageSprite(const char* name, float w, float h, int stirrups) {
    Sprite s(name);
    // The wooden boards of the form it stands in.
    s.RoundedRect({0, 0.18f}, {w + 0.5f, 0.36f}, 0.06f, kWood).Outline(kLine);
    s.Stroke({{-w / 2, 0.18f}, {w / 2, 0.18f}}, 0.04f, kWoodDark);
    // The boards reach up to 0.36 while the steel starts at 0.3, so the posts and the lower bar
    // overlap the wood and no gap shows.
    for (float x : {-w / 2, w / 2}) Bar(s, {x, 0.3f}, {x, h}, 0.1f);
    for (float y : {0.3f, h}) Bar(s, {-w / 2, y}, {w / 2, y}, 0.08f);
    // Counting starts at 1 because the end posts already stand where 0 and `stirrups` would fall.
    // With w = 3.7 and 6 stirrups this draws five ties, the first at -1.85 + 3.7 / 6, about -1.23.
    // A count of 1 or less skips the loop, so the division never meets zero.
    for (int i = 1; i < stirrups; ++i) {
        const float x = -w / 2 + w * static_cast<float>(i) / static_cast<float>(stirrups);
        s.Stroke({{x, 0.3f}, {x, h}}, 0.04f, Shade(kSteelDark, 0.2f));
    }
    // Spacer blocks under the frame.
    for (float x : {-w / 3, 0.f, w / 3})
        s.RoundedRect({x, 0.42f}, {0.22f, 0.14f}, 0.04f, p::GreyLight).Outline(kLine * 0.7f);
    return s;
}

// The cleared plot of the Building stage: dark soil with a string line on pegs.
Sprite SitePatchSprite() {
    Sprite s(level6::SitePatch);
    // The near edge is 7 wide and the far edge 6.4, so the flat strip seems to recede. It
    // straddles y = 0, which lets things standing at that height rest in the soil rather than on
    // its rim.
    s.RoundedPolygon({{-3.5f, -0.15f}, {3.5f, -0.15f}, {3.2f, 0.12f}, {-3.2f, 0.12f}}, 0.08f,
                     p::EarthDark)
        .Gradient(p::Earth, p::EarthDark)
        .Outline(kLine);
    for (int i = 0; i < 6; ++i)
        s.Ellipse({-2.8f + 1.1f * static_cast<float>(i), -0.02f}, {0.12f, 0.05f}, p::EarthLight);
    return s;
}

// The lawn of the House stage: grass with stepping stones and a few daisies.
Sprite GardenPatchSprite() {
    Sprite s(level6::GardenPatch);
    s.RoundedPolygon({{-3.5f, -0.15f}, {3.5f, -0.15f}, {3.2f, 0.14f}, {-3.2f, 0.14f}}, 0.08f,
                     p::Grass)
        .Gradient(p::GrassLight, p::GrassDark)
        .Outline(kLine);
    // The stones land at -2.4, -0.8, 0.8 and 2.4, evenly about the pivot.
    for (int i = 0; i < 4; ++i)
        s.Ellipse({-2.4f + 1.6f * static_cast<float>(i), 0}, {0.3f, 0.07f}, p::GreyLight)
            .Outline(kLine * 0.6f);
    for (int i = 0; i < 5; ++i) {
        Vector2 c{-3.0f + 1.5f * static_cast<float>(i) + 0.4f, 0.1f};
        s.Circle(c, 0.06f, p::White);
        s.Circle(c, 0.025f, p::Yellow);
    }
    return s;
}

// The site office: a blue container cabin with windows and steps.
Sprite CabinSprite() {
    Sprite s(level6::Cabin);
    s.RoundedRect({0, 1.1f}, {3.6f, 2.1f}, 0.14f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    // The ribs come before the windows and door, which then hide the parts behind them. The rib at
    // -0.45 falls between the two windows (they end at -0.55 and begin at -0.25) and stays whole.
    for (float x : {-1.35f, -0.45f, 0.45f, 1.35f})
        s.Stroke({{x, 0.25f}, {x, 1.95f}}, 0.05f, Shade(p::BlueDark, -0.1f));
    for (float x : {-1.0f, 0.2f})
        s.RoundedRect({x, 1.3f}, {0.9f, 0.7f}, 0.08f, p::Glass).Outline(kLine);
    s.RoundedRect({1.15f, 0.8f}, {0.7f, 1.35f}, 0.06f, p::Cream).Outline(kLine);
    s.RoundedRect({1.15f, 0.06f}, {0.9f, 0.14f}, 0.04f, p::GreyDark).Outline(kLine * 0.8f);
    s.RoundedRect({0, 2.2f}, {3.8f, 0.18f}, 0.06f, p::GreyLight).Outline(kLine);
    return s;
}

// A wooden pallet stacked with red bricks.
Sprite BricksSprite() {
    Sprite s(level6::Bricks);
    s.RoundedRect({0, 0.1f}, {1.8f, 0.2f}, 0.04f, kWood).Outline(kLine);
    // The rows hold 3, 3 and 2 bricks. The top row is shifted by 0.27, about half the 0.55 pitch,
    // so its bricks sit at -0.28 and 0.27, over the joints of the row below at -0.55, 0 and 0.55.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - (row == 2 ? 1 : 0); ++i) {
            const float x = -0.55f + 0.55f * static_cast<float>(i) + (row == 2 ? 0.27f : 0);
            s.RoundedRect({x, 0.33f + 0.26f * static_cast<float>(row)}, {0.52f, 0.24f}, 0.05f,
                          kBrick)
                .Gradient(Shade(kBrick, 0.15f), Shade(kBrick, -0.15f))
                .Outline(kLine * 0.8f);
        }
    return s;
}

// A yellow tower crane far behind the site (drawn light, as seen through the haze).
Sprite TowerCraneSprite() {
    Sprite s(level6::TowerCrane);
    const Color steel = Shade(p::Yellow, 0.25f);
    const float line = kLine * 0.8f;
    s.RoundedRect({0, 3.2f}, {0.4f, 6.4f}, 0.04f, steel).Outline(line);
    // The last brace starts at 0.4 + 0.75 * 7 = 5.65 and ends at 6.25, just inside the mast's top
    // at 6.4. A ninth would stick out above it.
    for (int i = 0; i < 8; ++i) {
        const float y = 0.4f + 0.75f * static_cast<float>(i);
        s.Stroke({{-0.18f, y}, {0.18f, y + 0.6f}}, 0.05f, Shade(steel, -0.15f));
    }
    // This beam crosses the mast and reaches from -1.8 to 3.6. The shorter one after it overlaps
    // its left end and carries on to -2.4, where the grey weight hangs flush with the tip.
    s.RoundedRect({0.9f, 6.55f}, {5.4f, 0.3f}, 0.06f, steel).Outline(line);  // jib
    s.RoundedRect({-1.6f, 6.55f}, {1.6f, 0.3f}, 0.06f, steel).Outline(line);
    s.RoundedRect({-2.1f, 6.25f}, {0.6f, 0.5f}, 0.06f, Shade(p::Grey, 0.2f)).Outline(line);
    s.RoundedPolygon({{-0.2f, 6.7f}, {0.2f, 6.7f}, {0, 7.3f}}, 0.04f, steel).Outline(line);
    s.RoundedRect({0.35f, 6.1f}, {0.6f, 0.5f}, 0.08f, p::Glass).Outline(line);  // cab
    s.Stroke({{2.9f, 6.4f}, {2.9f, 4.7f}}, 0.03f, p::GreyDark);                 // hook line
    s.Arc({2.9f, 4.55f}, 0.15f, 180, 360, 0.06f, p::GreyDark);
    return s;
}

// The string is drawn last, at 0.5 on pegs 0.6 tall, so it passes in front of them just below
// their tops.
Sprite PegsSprite() {
    Sprite s(level6::Pegs);
    for (float x : {-1.5f, 1.5f})
        s.RoundedPolygon({{x - 0.06f, 0}, {x + 0.06f, 0}, {x + 0.06f, 0.6f}, {x - 0.06f, 0.6f}},
                         0.03f, kWood)
            .Outline(kLine * 0.8f);
    s.Stroke({{-1.5f, 0.5f}, {1.5f, 0.5f}}, 0.03f, p::Orange);
    return s;
}

// A little bulldozer pushing a heap flat with its blade.
Sprite FlattenButtonSprite() {
    Sprite s = RoundButton(level6::FlattenButton, p::Yellow);
    const float line = 0.07f;
    // The icon is composed in a sprite of its own so that it can be shifted as a whole when
    // appended. The heap comes first and the blade last, because the blade covers both the heap's
    // near edge and the end of the push arm.
    Sprite icon;
    icon.RoundedPolygon({{0.45f, -0.5f}, {0.95f, -0.5f}, {0.75f, -0.15f}, {0.55f, -0.1f}}, 0.08f,
                        p::EarthLight)
        .Outline(line);
    icon.RoundedRect({-0.2f, -0.42f}, {1.1f, 0.3f}, 0.15f, p::Tyre).Outline(line);  // track
    for (float x : {-0.55f, -0.2f, 0.15f}) icon.Circle({x, -0.42f}, 0.07f, p::GreyLight);
    icon.RoundedRect({-0.2f, -0.08f}, {0.95f, 0.36f}, 0.08f, p::White).Outline(line);
    icon.RoundedRect({-0.35f, 0.3f}, {0.45f, 0.45f}, 0.08f, p::White).Outline(line);  // cab
    icon.RoundedRect({-0.35f, 0.32f}, {0.25f, 0.22f}, 0.05f, p::Glass);
    icon.Stroke({{0.25f, -0.05f}, {0.45f, -0.2f}}, 0.08f, p::GreyDark);  // push arm
    icon.RoundedPolygon({{0.42f, -0.58f}, {0.55f, -0.58f}, {0.6f, 0.05f}, {0.45f, 0.05f}}, 0.04f,
                        p::GreyLight)
        .Outline(line);  // blade
    // The shift keeps the icon on the button of radius 1: the heap's outer corner at (0.95, -0.5)
    // is about 1.07 from the middle, and moves to (0.83, -0.4), about 0.92.
    s.Append(icon, {-0.12f, 0.1f});
    return s;
}

}  // namespace

// Appends nine sprites and leaves what `out` already holds. The Building cage's height is 0.35 +
// 0.24 * 10 + 0.3 = 3.05, which puts the eleventh rod at 2.75, 0.3 below the top bar; the 10 is
// CageRods less one and must follow it. The House cage's posts stand at -2.7 and 2.7, one pitch of
// 0.3 beyond its outer rods at -2.4 and 2.4.
void AddLevel6Art(std::vector<Sprite>& out) {
    out.push_back(
        CageSprite(level6::Cage, 3.7f, level6::CageFirstRod + level6::CageRodPitch * 10 + 0.3f, 6));
    out.push_back(CageSprite(level6::HouseCage, 5.4f, 3.8f, 4));
    out.push_back(SitePatchSprite());
    out.push_back(GardenPatchSprite());
    out.push_back(CabinSprite());
    out.push_back(BricksSprite());
    out.push_back(TowerCraneSprite());
    out.push_back(PegsSprite());
    out.push_back(FlattenButtonSprite());
}

}  // namespace art::detail
