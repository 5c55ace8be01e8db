// The shared panels (exit, rate us, consent, privacy, no internet, no video, video ask) with
// their icons, and the small round buttons of the menus and panels.

#include <cmath>

#include "art/front/front.h"
#include "art/front/kit.h"
#include "art/front/sprites.h"

namespace art::front {
namespace {

// ---- panel frames ---------------------------------------------------------------------------

constexpr Vector2 kBoard{9.0f, 6.0f};
constexpr Vector2 kContent{8.2f, 3.85f};
// Together with kContent this spans y -2.755 to 1.095, and the icon area above it spans 1.155 to
// 2.905. Both stay inside the board, which ends at y 3, with 0.06 between them, so a change to one
// of the four values has to be checked against the others.
constexpr Vector2 kContentAt{0, -0.83f};
constexpr Vector2 kIconArea{5.0f, 1.75f};
constexpr Vector2 kIconAt{0, 2.03f};

// Only the name and colour vary between the seven frames. PanelIconRect and PanelContentRect
// measure "PanelExitFrame" alone, so a frame with its own geometry would need rectangles of its
// own.
Sprite PanelFrameSprite(const char* name, Color col) {
    Sprite s(name);
    Pen pen(s, kUiLine);
    // The darker copy goes down first and 0.12 lower. The coloured board then covers all but its
    // bottom edge, which reads as the thickness of the panel.
    pen.Box({0, -0.12f}, kBoard, 0.7f, Shade(col, -0.35f), 1.3f);
    pen.Box({0, 0}, kBoard, 0.7f, col, 1.3f).Fade(Shade(col, 0.3f), col);
    pen.Rect({0, 2.72f}, {7.6f, 0.22f}, 0.11f, Color::Hex(0xffffff, 0.3f));
    // The same trick as for the board, at 0.06, gives the cream area its lower lip.
    pen.Rect(kContentAt + Vector2{0, -0.06f}, kContent, 0.45f, Shade(p::Cream, -0.12f));
    pen.Box(kContentAt, kContent, 0.45f, p::Cream).Fade(p::White, p::Cream);
    // Half the board less 0.32 puts the two studs at (-4.18, 2.68) and (4.18, 2.68), in the upper
    // corners beside the icon area.
    Vector2 h = kBoard / 2 - Vector2{0.32f, 0.32f};
    for (Vector2 c : {Vector2{-h.x, h.y}, Vector2{h.x, h.y}})
        pen.Disc(c, 0.13f, Shade(col, 0.5f), 0.6f);
    return s;
}

// ---- icons ----------------------------------------------------------------------------------

Sprite ExitIcon() {
    Sprite s("PanelExit");
    Pen pen(s, kUiLine);
    pen.Box({-0.25f, 0}, {1.25f, 1.9f}, 0.12f, p::EarthDark);
    pen.Rect({-0.25f, -0.02f}, {1.0f, 1.7f}, 0.06f, Color::Hex(0x3a3348));
    // The open door leaf: its edge at x -0.15 is 2.1 tall and the one at x -0.75 is 1.7, and this
    // difference makes it seem to swing towards the viewer.
    pen.Solid({{-0.75f, -0.87f}, {-0.15f, -1.05f}, {-0.15f, 1.05f}, {-0.75f, 0.83f}}, 0.05f,
              p::Blue)
        .Fade(p::BlueLight, p::Blue);
    pen.Disc({-0.27f, 0}, 0.07f, p::Yellow, 0.6f);
    // The outline runs round the arrow in one pass: a shaft 0.32 thick from x 0.15 to 0.6, then a
    // head 0.84 tall with its tip at x 1.05.
    std::vector<Vector2> arrow{{0.15f, -0.16f}, {0.6f, -0.16f}, {0.6f, -0.42f}, {1.05f, 0},
                               {0.6f, 0.42f},   {0.6f, 0.16f},  {0.15f, 0.16f}};
    pen.Solid(arrow, 0.06f, p::Green).Fade(Shade(p::Green, 0.3f), p::Green);
    return s;
}

// Inner radius, corner rounding and shine are fractions of `r`, so the star keeps its proportions
// at any size. The drop of the dark copy is a fixed 0.05.
void BigStar(Pen& pen, Vector2 c, float r) {
    pen.Solid(StarPoints(c + Vector2{0, -0.05f}, r, r * 0.48f), r * 0.12f, p::OrangeDark);
    pen.Solid(StarPoints(c, r, r * 0.48f), r * 0.12f, p::Yellow).Fade(p::YellowLight, p::Yellow);
    pen.Ellipse(c + Vector2{-r * 0.2f, r * 0.25f}, Vector2{r * 0.22f, r * 0.1f}, p::Shine);
}

Sprite RateUsIcon() {
    Sprite s("PanelRateUs");
    Pen pen(s, kUiLine);
    // Five stars on an arc, the middle one biggest.
    const Vector2 at[] = {
        {-2.0f, 0.02f}, {-1.05f, 0.28f}, {0, 0.4f}, {1.05f, 0.28f}, {2.0f, 0.02f}};
    const float rs[] = {0.45f, 0.55f, 0.68f, 0.55f, 0.45f};
    // Drawn from the ends inwards so that bigger stars overlap smaller ones. For example star 0
    // reaches x -1.55 and star 1 begins at -1.6, so star 1 has to come later.
    for (int i : {0, 4, 1, 3, 2}) BigStar(pen, at[i], rs[i]);
    return s;
}

// The tick's corners are offsets times `r`, so it fits the seal both at 0.5 on the consent icon
// and at 0.3 on the small button. With r 0.5 its lowest corner is at (-0.05, -0.15) from `c`.
void TickSeal(Pen& pen, Vector2 c, float r) {
    pen.Disc(c, r, p::GreenDark);
    pen.Circle(c + Vector2{0, 0.03f}, r * 0.9f, p::Green).Fade(Shade(p::Green, 0.3f), p::Green);
    Mark(pen,
         {{c + Vector2{-0.42f, 0.02f} * r, c + Vector2{-0.1f, -0.3f} * r,
           c + Vector2{0.45f, 0.35f} * r}},
         0.26f * r, p::White, 0.8f);
}

Sprite ConsentIcon() {
    Sprite s("PanelConsent");
    Pen pen(s, kUiLine);
    pen.Solid({{-0.75f, -0.95f}, {0.7f, -0.95f}, {0.7f, 0.6f}, {0.3f, 1.0f}, {-0.75f, 1.0f}}, 0.08f,
              p::White)
        .Fade(p::White, p::GreyLight);
    // The folded corner shares the page's slanted edge from (0.3, 1.0) to (0.7, 0.6). If that cut
    // moves, these points must move with it.
    pen.Solid({{0.3f, 1.0f}, {0.3f, 0.6f}, {0.7f, 0.6f}}, 0.03f, p::GreyLight, 0.7f);
    // Row 0 is the heading, blue and 0.1 shorter. The extra -0.05 on its centre keeps the left
    // edges in line: -0.3 - 0.35 and -0.25 - 0.4 are both -0.65.
    for (int i = 0; i < 4; ++i)
        pen.Rect({-0.25f + (i == 0 ? -0.05f : 0), 0.55f - 0.33f * i}, {i == 0 ? 0.7f : 0.8f, 0.1f},
                 0.05f, i == 0 ? p::Blue : p::Grey);
    // Drawn last because the seal overlaps the page's corner and the end of the lowest text row.
    TickSeal(pen, {0.55f, -0.6f}, 0.5f);
    return s;
}

Sprite PrivacyIcon() {
    Sprite s("PanelPrivacy");
    Pen pen(s, kUiLine);
    pen.Solid(ShieldPoints({0, -0.04f}, 1), 0.08f, p::BlueDark);
    pen.Solid(ShieldPoints({0, 0}, 1), 0.08f, p::Blue).Fade(p::BlueLight, p::Blue);
    pen.Poly(ShieldPoints({0, 0}, 0.72f), 0.06f, p::White).Fade(p::White, p::GreyLight);
    Keyhole(pen, {0, 0}, 1, p::BlueDark);
    pen.Ellipse({-0.35f, 0.55f}, {0.2f, 0.08f}, p::Shine);
    return s;
}

// The counterpart of TickSeal, built the same way. The strokes reach 0.4 r along both axes, about
// 0.57 r along the diagonal, which keeps them within the red face of 0.9 r.
void CrossBadge(Pen& pen, Vector2 c, float r) {
    pen.Disc(c, r, p::RedDark);
    pen.Circle(c + Vector2{0, 0.03f}, r * 0.9f, p::Red).Fade(Shade(p::Red, 0.3f), p::Red);
    float a = r * 0.4f;
    Mark(pen, {{c + Vector2{-a, -a}, c + Vector2{a, a}}, {c + Vector2{-a, a}, c + Vector2{a, -a}}},
         r * 0.26f, p::White, 0.8f);
}

Sprite NoInternetIcon() {
    Sprite s("PanelNoInternet");
    Pen pen(s, kUiLine);
    CloudShape(pen, {-0.1f, 0.15f}, 2.2f);
    for (int i = 0; i < 3; ++i)  // the signal's arcs, pale: nothing comes through
        pen.Arc({-0.15f, -0.25f}, 0.2f + 0.18f * i, 55, 125, 0.08f, p::GreyLight);
    CrossBadge(pen, {0.72f, -0.55f}, 0.42f);
    return s;
}

// A TV set, its screen centred on (0, 0.05) with `screen` size; the caller draws on it.
void Television(Pen& pen, Color body, Vector2 screen) {
    // The case is the screen plus a fixed border, and aerials and feet are placed from it. A
    // screen of 1.7 by 1.15 gives a case of 2.2 by 1.6.
    Vector2 box = screen + Vector2{0.5f, 0.45f};
    pen.Line({{-0.1f, box.y / 2 + 0.02f}, {-0.45f, box.y / 2 + 0.45f}}, 0.07f, p::GreyDark)
        .Edge(0.8f);
    pen.Line({{0.1f, box.y / 2 + 0.02f}, {0.5f, box.y / 2 + 0.4f}}, 0.07f, p::GreyDark).Edge(0.8f);
    pen.Disc({-0.45f, box.y / 2 + 0.45f}, 0.08f, p::Red, 0.7f);
    pen.Disc({0.5f, box.y / 2 + 0.4f}, 0.08f, p::Yellow, 0.7f);
    // Feet and aerials come before the case, which hides their inner ends. The feet show only
    // where they reach below it.
    for (float x : {-box.x * 0.3f, box.x * 0.3f})
        pen.Box({x, -box.y / 2 - 0.02f}, {0.22f, 0.22f}, 0.06f, p::GreyDark, 0.8f);
    pen.Box({0, -0.05f}, box, 0.3f, Shade(body, -0.3f));
    pen.Box({0, 0.02f}, box, 0.3f, body).Fade(Shade(body, 0.25f), body);
    pen.Box({0, 0.05f}, screen, 0.18f, Color::Hex(0x3a3348), 0.8f)
        .Fade(Color::Hex(0x4b4463), Color::Hex(0x2e2840));
}

Sprite NoVideoIcon() {
    Sprite s("PanelNoVideo");
    Pen pen(s, kUiLine);
    Television(pen, p::Purple, {1.7f, 1.15f});
    // A sleepy screen: closed eyes and a little "o" of a yawn.
    pen.Arc({-0.35f, 0.2f}, 0.15f, 200, 340, 0.07f, p::GreyLight);
    // Angles 200 to 340 run along the bottom of the circle, so the lid curves downwards like a
    // shut eye.
    pen.Arc({0.35f, 0.2f}, 0.15f, 200, 340, 0.07f, p::GreyLight);
    pen.Circle({0, -0.2f}, 0.1f, p::GreyLight);
    CrossBadge(pen, {0.95f, -0.62f}, 0.4f);
    return s;
}

// The badge disc is drawn with the caller's pen and so multiplies its radius by `s` itself. The
// key on it uses a child pen already scaled by `s` and turned by -35 degrees, so its numbers are
// in unscaled units.
void Key(Pen& pen, Vector2 c, float s) {
    pen.Disc(c, 0.42f * s, p::Orange).Fade(p::Yellow, p::Orange);
    Pen k = pen.At(c, s, -35);
    k.Disc({-0.14f, 0}, 0.13f, p::YellowLight, 0.7f);
    k.Line({{-0.02f, 0}, {0.25f, 0}, {0.25f, -0.1f}}, 0.07f, p::YellowLight).Edge(0.7f);
    k.Circle({-0.14f, 0}, 0.04f, p::Orange);
}

// Serves both the video question's icon and the watch-video offer. The key badge sits at the same
// spot as NoVideoIcon's cross, so the two pictures read as a pair.
Sprite VideoIcon(const char* name, Color body) {
    Sprite s(name);
    Pen pen(s, kUiLine);
    Television(pen, body, {1.7f, 1.15f});
    pen.Solid(TrianglePoints({0.06f, 0.05f}, 0.4f, 0), 0.08f, p::White, 0.9f);
    Key(pen, {0.95f, -0.62f}, 0.95f);
    return s;
}

// ---- small round buttons --------------------------------------------------------------------

Sprite Cross(const char* name, Color col, float reach, float width) {
    // RoundButton supplies the finished button and the strokes go on top of it. `reach` is the
    // half extent of the cross along x and y: 0.34 for closing, 0.42 with thicker strokes for
    // "no".
    Sprite s = RoundButton(name, col);
    Pen pen(s, kIconLine);
    Mark(pen, {{{-reach, -reach}, {reach, reach}}, {{-reach, reach}, {reach, -reach}}}, width);
    return s;
}

Sprite YesSprite() {
    Sprite s = RoundButton("ButtonYes", p::Green);
    Pen pen(s, kIconLine);
    Mark(pen, {{{-0.45f, 0.02f}, {-0.12f, -0.32f}, {0.48f, 0.36f}}}, 0.28f);
    return s;
}

Sprite StarSprite() {
    Sprite s = RoundButton("ButtonStar", p::Orange);
    Pen pen(s, kIconLine);
    pen.Solid(StarPoints({0, 0.02f}, 0.62f, 0.3f), 0.07f, p::White);
    return s;
}

Sprite MoreGamesSprite() {
    Sprite s = RoundButton("ButtonMoreGames", p::Purple);
    Pen pen(s, kIconLine);
    const Color tiles[] = {p::Yellow, p::Green, p::BlueLight, p::Red};
    for (int i = 0; i < 4; ++i) {
        // The parity of i picks the column, its half picks the row. The rows at 0.27 and -0.23
        // centre the grid on y 0.02, and tiles of 0.4 at a spacing of 0.5 leave gaps of 0.1.
        Vector2 c{i % 2 == 0 ? -0.25f : 0.25f, i < 2 ? 0.27f : -0.23f};
        pen.Box(c, {0.4f, 0.4f}, 0.1f, p::White);
        pen.Circle(c, 0.1f, tiles[i]);
    }
    return s;
}

Sprite PrivacySprite() {
    Sprite s = RoundButton("ButtonPrivacy", p::Blue);
    Pen pen(s, kIconLine);
    pen.Solid(ShieldPoints({0, 0.02f}, 0.62f), 0.05f, p::White);
    // Keyhole takes the shield's centre and scale, so both must change together to keep it in the
    // middle.
    Keyhole(pen, {0, 0.02f}, 0.62f, p::Blue);
    return s;
}

Sprite TermsSprite() {
    Sprite s = RoundButton("ButtonTerms", p::Green);
    Pen pen(s, kIconLine);
    pen.Solid({{-0.42f, -0.58f}, {0.42f, -0.58f}, {0.42f, 0.35f}, {0.17f, 0.6f}, {-0.42f, 0.6f}},
              0.06f, p::White);
    for (int i = 0; i < 3; ++i)
        pen.Rect({-0.02f, 0.28f - 0.25f * i}, {0.52f, 0.08f}, 0.04f, p::Green);
    return s;
}

Sprite SettingsSprite() {
    Sprite s = RoundButton("ButtonSettings", p::GreyDark);
    Pen pen(s, kIconLine);
    std::vector<Vector2> gear;
    // Eight teeth, 45 degrees apart, with four points to a tooth: those at 12 degrees either side
    // lie on the root radius 0.45, those at 7 on the tip radius 0.62. The angles keep rising (-12,
    // -7, 7, 12, then 33, 38, 52, 57), so the outline does not cross itself.
    for (int t = 0; t < 8; ++t)
        for (float a : {-12.f, -7.f, 7.f, 12.f}) {
            float deg = (45.f * t + a) * engine::Mathf::Deg2Rad;
            float r = std::fabs(a) < 10 ? 0.62f : 0.45f;
            gear.push_back(Vector2{std::cos(deg), std::sin(deg)} * r + Vector2{0, 0.04f});
        }
    pen.Solid(gear, 0.04f, p::White);
    pen.Disc({0, 0.04f}, 0.2f, p::GreyDark, 0.8f);
    return s;
}

// Shoulders as a half disc, then the head over their top edge. The figure stands 0.08 left of
// centre, away from the badge that PersonalisedSprite puts at x 0.45.
void Person(Pen& pen, Color body) {
    pen.Solid(ArcPoints({-0.08f, -0.55f}, 0.5f, 0, 180, 16), 0.05f, body);
    pen.Disc({-0.08f, 0.18f}, 0.3f, body);
}

// The state shows in the badge's shape as well as in the colour, so on and off can be told apart
// without seeing green.
Sprite PersonalisedSprite(const char* name, bool on) {
    Sprite s = RoundButton(name, on ? p::Green : p::Grey);
    Pen pen(s, kIconLine);
    Person(pen, p::White);
    if (on)
        TickSeal(pen, {0.45f, -0.3f}, 0.3f);
    else
        CrossBadge(pen, {0.45f, -0.3f}, 0.3f);
    return s;
}

// `dir` must be 1 or -1: its sign picks the direction and its value scales the small shift towards
// the tip.
Sprite ArrowButton(const char* name, float dir) {
    Sprite s = RoundButton(name, p::Blue);
    Pen pen(s, kIconLine);
    pen.Solid(TrianglePoints({0.08f * dir, 0.02f}, 0.5f, dir > 0 ? 0 : 180), 0.1f, p::White);
    return s;
}

}  // namespace

// Appends to `out` without clearing it. The names are how sprites are found later:
// "PanelExitFrame" has to match the string in the two functions at the end.
void AddPanels(std::vector<Sprite>& out) {
    out.push_back(PanelFrameSprite("PanelExitFrame", p::Red));
    out.push_back(PanelFrameSprite("PanelRateUsFrame", p::Yellow));
    out.push_back(PanelFrameSprite("PanelConsentFrame", p::Blue));
    out.push_back(PanelFrameSprite("PanelPrivacyFrame", p::Blue));
    out.push_back(PanelFrameSprite("PanelNoInternetFrame", Color::Hex(0x6f86a8)));
    out.push_back(PanelFrameSprite("PanelNoVideoFrame", p::Purple));
    out.push_back(PanelFrameSprite("PanelVideoAskFrame", p::Green));
    out.push_back(ExitIcon());
    out.push_back(RateUsIcon());
    out.push_back(ConsentIcon());
    out.push_back(PrivacyIcon());
    out.push_back(NoInternetIcon());
    out.push_back(NoVideoIcon());
    out.push_back(VideoIcon("PanelVideoAsk", p::Green));
    out.push_back(VideoIcon("WatchVideo", p::Purple));
    out.push_back(Cross("ButtonClose", p::Red, 0.34f, 0.22f));
    out.push_back(YesSprite());
    out.push_back(Cross("ButtonNo", p::RedDark, 0.42f, 0.3f));
    out.push_back(StarSprite());
    out.push_back(MoreGamesSprite());
    out.push_back(PrivacySprite());
    out.push_back(TermsSprite());
    out.push_back(SettingsSprite());
    out.push_back(PersonalisedSprite("ButtonPersonalisedOn", true));
    out.push_back(PersonalisedSprite("ButtonPersonalisedOff", false));
    out.push_back(ArrowButton("ButtonNext", 1));
    out.push_back(ArrowButton("ButtonPrev", -1));
}

}  // namespace art::front

namespace art {

// Gives the icon area as a fraction of the frame sprite, so a layout can place the icon at
// whatever size the panel is shown.
engine::Rect PanelIconRect() {
    return front::FractionOf("PanelExitFrame", front::kIconAt, front::kIconArea);
}

engine::Rect PanelContentRect() {
    return front::FractionOf("PanelExitFrame", front::kContentAt, front::kContent);
}

}  // namespace art
