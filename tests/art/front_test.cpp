/*
 * Checks the menu pictures against what the scenes rely on: names that resolve, indexes that
 * clamp, and frames that match. Numbered builds the names of the indexed families, which are then
 * looked up as strings like the single ones. ExpectSameBounds compares pictures that take each
 * other's place or lie in one stack, and ExpectInside checks places given as fractions of a
 * sprite. Meshes are also compared so that the two stages do not show the same level picture.
 */
#include "art/front/front.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/log.h"

namespace art {
namespace {

// Appends 0 to count - 1, so ("PromoIcon", 3) gives PromoIcon0, PromoIcon1 and PromoIcon2. A count
// of zero gives an empty list.
std::vector<std::string> Numbered(const std::string& family, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(family + std::to_string(i));
    return names;
}

// The names the menu scenes look sprites up by.
TEST(FrontArt, EverySpriteTheMenusNameExists) {
    std::vector<std::string> names{"MenuSky",
                                   "MenuHills",
                                   "MenuBuildings",
                                   "MenuCrane",
                                   "MenuGround",
                                   "TitlePlate",
                                   "Top",
                                   "Railing",
                                   "ButtonPlayBig",
                                   "StageBuilding",
                                   "StageHouse",
                                   "Sparkle",
                                   "LevelLock",
                                   "WatchVideo",
                                   "BulletOn",
                                   "BulletOff",
                                   "PageNext",
                                   "PagePrev",
                                   "PanelExitFrame",
                                   "PanelRateUsFrame",
                                   "PanelConsentFrame",
                                   "PanelPrivacyFrame",
                                   "PanelNoInternetFrame",
                                   "PanelNoVideoFrame",
                                   "PanelVideoAskFrame",
                                   "PanelExit",
                                   "PanelRateUs",
                                   "PanelConsent",
                                   "PanelPrivacy",
                                   "PanelNoInternet",
                                   "PanelNoVideo",
                                   "PanelVideoAsk",
                                   "ButtonClose",
                                   "ButtonYes",
                                   "ButtonNo",
                                   "ButtonStar",
                                   "ButtonMoreGames",
                                   "ButtonPrivacy",
                                   "ButtonTerms",
                                   "ButtonSettings",
                                   "ButtonPersonalisedOn",
                                   "ButtonPersonalisedOff",
                                   "ButtonNext",
                                   "ButtonPrev",
                                   "SplashBackdrop",
                                   "SplashLogo",
                                   "PolicyPanel",
                                   "ButtonAccept",
                                   "ButtonVisit",
                                   "LoadingBarFrame",
                                   "LoadingBarFill",
                                   "CrossPromoFrame"};
    // The indexed families take their length from the art constants, so raising a constant makes
    // this test ask for the added pictures as well.
    for (const auto& family :
         {Numbered("LevelBuilding", kLevelsPerStage), Numbered("LevelHouse", kLevelsPerStage),
          Numbered("PromoIcon", kPromoIcons)})
        names.insert(names.end(), family.begin(), family.end());
    // Opened before the lookups so that a missing-sprite warning from any of them is counted at
    // the end.
    engine::LogCapture log;
    for (const std::string& name : names) {
        const engine::Sprite* s = Find(name);
        // ASSERT ends the test at the first missing name, since the next line reads through the
        // pointer.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_FALSE(s->Tessellate().empty()) << name;
    }
    EXPECT_EQ(log.Count("no sprite"), 0);
}

TEST(FrontArt, IndexedPicturesClampAndWarnOutsideTheirRange) {
    for (int i = 0; i < kLevelsPerStage; ++i) {
        EXPECT_EQ(LevelBuilding(i).name(), "LevelBuilding" + std::to_string(i));
        EXPECT_EQ(LevelHouse(i).name(), "LevelHouse" + std::to_string(i));
    }
    EXPECT_EQ(PromoIcon(2).name(), "PromoIcon2");
    // The capture starts after the valid calls, so the three warnings counted below belong to the
    // three out-of-range calls.
    engine::LogCapture log;
    EXPECT_EQ(LevelBuilding(-1).name(), "LevelBuilding0");
    // The index is one past the end and clamps to the last picture. The literal 9 ties this line
    // to ten levels per stage, just as PromoIcon2 below ties it to three icons; changing either
    // constant means changing these names.
    EXPECT_EQ(LevelHouse(kLevelsPerStage).name(), "LevelHouse9");
    EXPECT_EQ(PromoIcon(7).name(), "PromoIcon2");
    EXPECT_EQ(log.Count("has no picture"), 3);
}

// Compares position as well as size, because two frames of equal size with different origins would
// still shift the picture when swapped. Both names are printed, since the callers run through many
// pairs.
void ExpectSameBounds(const engine::Sprite& a, const engine::Sprite& b) {
    engine::Rect ra = a.bounds(), rb = b.bounds();
    EXPECT_NEAR(ra.x, rb.x, 1e-4f) << a.name() << " vs " << b.name();
    EXPECT_NEAR(ra.y, rb.y, 1e-4f) << a.name() << " vs " << b.name();
    EXPECT_NEAR(ra.width, rb.width, 1e-4f) << a.name() << " vs " << b.name();
    EXPECT_NEAR(ra.height, rb.height, 1e-4f) << a.name() << " vs " << b.name();
}

// A UI image stretches its sprite's bounds onto its rect: layers stacked on one rect only
// line up when their bounds are the same frame, and swapped pictures (toggles, pages) only
// keep their look when they share bounds.
TEST(FrontArt, PicturesThatShareARectShareTheirBounds) {
    for (const engine::Sprite* layer : {&MenuSky(), &MenuHills(), &MenuBuildings(), &MenuCrane(),
                                        &MenuGround(), &SplashBackdrop()}) {
        engine::Rect b = layer->bounds();
        // The backdrop layers must be 16:9 and centred on the origin. A layer from x -8 to 8 and y
        // -4.5 to 4.5 passes: 16 / 9 is the ratio and both centres come to 0.
        EXPECT_NEAR(b.width / b.height, 16.f / 9.f, 1e-3f) << layer->name();
        EXPECT_NEAR(b.x + b.width / 2, 0, 1e-3f) << layer->name();
        EXPECT_NEAR(b.y + b.height / 2, 0, 1e-3f) << layer->name();
        ExpectSameBounds(*layer, MenuSky());
    }
    // LevelBuilding(0) is the reference frame for both stages, so buildings and houses can be
    // shown in the same level button without a change of scale.
    for (int i = 1; i < kLevelsPerStage; ++i) {
        ExpectSameBounds(LevelBuilding(i), LevelBuilding(0));
        ExpectSameBounds(LevelHouse(i), LevelBuilding(0));
    }
    ExpectSameBounds(StageHouse(), StageBuilding());
    ExpectSameBounds(BulletOff(), BulletOn());
    ExpectSameBounds(PagePrev(), PageNext());
    ExpectSameBounds(ButtonPersonalisedOff(), ButtonPersonalisedOn());
    ExpectSameBounds(ButtonVisit(), ButtonAccept());
    // The exit panel's frame is the reference for the other panels, so a change to its size has to
    // be made in all of them together.
    for (const engine::Sprite* frame :
         {&PanelRateUsFrame(), &PanelConsentFrame(), &PanelPrivacyFrame(), &PanelNoInternetFrame(),
          &PanelNoVideoFrame(), &PanelVideoAskFrame()})
        ExpectSameBounds(*frame, PanelExitFrame());
}

TEST(FrontArt, StagesDrawEachLevelDifferently) {
    for (int i = 0; i < kLevelsPerStage; ++i) {
        const engine::Mesh& b = LevelBuilding(i).Tessellate();
        const engine::Mesh& h = LevelHouse(i).Tessellate();
        // Different vertex counts already prove the pictures differ. Colours are compared only
        // when the counts are equal, which also keeps the index v in range for both meshes. One
        // differing colour ends the loop; positions are not looked at, so a level that differs
        // only in shape with equal counts would fail.
        bool differs = b.vertices.size() != h.vertices.size();
        for (size_t v = 0; !differs && v < b.vertices.size(); ++v)
            differs = !(b.vertices[v].color == h.vertices[v].color);
        EXPECT_TRUE(differs) << "level " << i;
    }
}

// The rectangle is in fractions of the sprite, with 0 and 1 as its edges. Touching an edge is
// allowed. Width must be positive but height may be zero, so a flat line such as a track can pass.
void ExpectInside(engine::Rect r, const char* what) {
    EXPECT_GT(r.width, 0) << what;
    EXPECT_GE(r.height, 0) << what;
    EXPECT_GE(r.x, 0) << what;
    EXPECT_GE(r.y, 0) << what;
    EXPECT_LE(r.x + r.width, 1) << what;
    EXPECT_LE(r.y + r.height, 1) << what;
}

TEST(FrontArt, PlacesForTextAndImagesLieOnTheirSprites) {
    ExpectInside(TitleTextRect(), "title text");
    ExpectInside(PanelIconRect(), "panel icon");
    ExpectInside(PanelContentRect(), "panel content");
    ExpectInside(PolicyTextRect(), "policy text");
    ExpectInside(PolicyButtonsRect(), "policy buttons");
    ExpectInside(PillLabelRect(), "pill label");
    ExpectInside(LoadingFillRect(), "loading fill");
    ExpectInside(CrossPromoIconRect(), "promotion icon");
    ExpectInside(SplashLogoTextRect(), "logo text");
    // The panel's icon sits above its content, the policy's text above its buttons.
    EXPECT_GE(PanelIconRect().y, PanelContentRect().y + PanelContentRect().height);
    // Y grows upwards, so the lower edge of the text must be at or above the upper edge of the
    // buttons: buttons at y 0.1 with height 0.2 need text from 0.3 up.
    EXPECT_GE(PolicyTextRect().y, PolicyButtonsRect().y + PolicyButtonsRect().height);
    engine::Rect fill = LoadingFillRect();
    EXPECT_NEAR(fill.x, 1 - fill.x - fill.width, 1e-4f);  // the road is centred in the bar

    engine::Rect track = MenuTrolleyTrack();
    ExpectInside(track, "trolley track");
    // The fraction is turned into pixels of a 1280-wide screen: 169 to each side makes 338, or
    // about 0.264 of the width. The tolerance is half a pixel.
    EXPECT_NEAR(track.width * 1280, 338, 0.5f);  // the railing's shuttle, -169 to 169
}

}  // namespace
}  // namespace art
