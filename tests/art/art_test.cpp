/*
 * Walks the art library by name and checks that sprites give usable meshes, that lookup by
 * function and by string agree, and that an unknown name is handled gently. Layout tables go
 * through CheckLayout, which ties each part to its sprite, its parent and the ground line. Scenery
 * strips are measured at their two ends with EdgeHeight, and widget hotspots are compared with the
 * bounds of the sprites they belong to.
 */
#include "art/art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/layouts.h"
#include "art/palette.h"
#include "engine/log.h"

namespace art {
namespace {

TEST(ArtLibrary, EverySpriteTessellatesToAModestFiniteMesh) {
    const auto& names = AllNames();
    ASSERT_GE(names.size(), 40u);
    // A set drops repeats, so a name listed twice makes it smaller than the list.
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (const std::string& name : names) {
        const engine::Sprite* s = Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name(), name);
        const engine::Mesh& m = s->Tessellate();
        EXPECT_FALSE(m.empty()) << name;
        EXPECT_LT(m.triangleCount(), 3000) << name;
        engine::Rect b = s->bounds();
        EXPECT_GT(b.width, 0.1f) << name;
        EXPECT_GT(b.height, 0.1f) << name;
        for (const engine::Vertex& v : m.vertices)
            ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y)) << name;
        for (int i : m.indices)
            ASSERT_TRUE(i >= 0 && i < static_cast<int>(m.vertices.size())) << name;
    }
}

TEST(ArtLibrary, FunctionsAndNamesReachTheSameSprite) {
    // Addresses are compared, so both routes must reach one shared object and an equal copy would
    // fail.
    EXPECT_EQ(&Wheel(), Find("Wheel"));
    EXPECT_EQ(&DumpTruckBody(), Find("DumpTruckBody"));
    EXPECT_EQ(&ButtonPlay(), Find("ButtonPlay"));
    EXPECT_EQ(&Lock(), Find("Lock"));
}

TEST(ArtLibrary, UnknownNameWarnsOnceAndGivesNothing) {
    // The capture has to be in place before the lookup, and the count is read before Get looks the
    // same name up again.
    engine::LogCapture log;
    EXPECT_EQ(Find("FlyingSaucer"), nullptr);
    EXPECT_EQ(log.Count("FlyingSaucer"), 1);
    EXPECT_TRUE(Get("FlyingSaucer").Tessellate().empty());
}

// Every machine's parts name real sprites and real parents, and its wheels stand on y -1.2.
template <size_t N>
void CheckLayout(const std::array<Part, N>& parts) {
    // Roles are gathered in a first pass so that a part may name a parent listed after it.
    std::set<std::string_view> roles;
    for (const Part& p : parts) roles.insert(p.role);
    for (const Part& p : parts) {
        EXPECT_NE(Find(p.sprite), nullptr) << p.role;
        if (!p.parent.empty()) {
            EXPECT_TRUE(roles.count(p.parent)) << p.role;
        }
        if (p.role.find("Wheel") != std::string_view::npos) {
            engine::Rect b = Get(p.sprite).bounds();
            // The bounds include the outline, so its width is added back: a wheel whose bounds end
            // at -1.2 - OutlineWidth gives -1.2.
            float tyreBottom = p.offset.y + b.y + palette::OutlineWidth;
            EXPECT_NEAR(tyreBottom, -1.2f, 0.03f) << p.role;
        }
    }
}

TEST(ArtLayouts, PartsExistAndWheelsShareTheGroundLine) {
    CheckLayout(dump_truck::Parts);
    CheckLayout(wheel_loader::Parts);
    CheckLayout(fuel_pump::Parts);
}

// The top edge height at the strip's two ends, to see that copies placed side by side meet.
float EdgeHeight(const engine::Sprite& s, float x) {
    // Only vertices within 0.001 of x count; with none there, the result stays at -1e9.
    float top = -1e9f;
    for (const engine::Vertex& v : s.Tessellate().vertices)
        if (std::fabs(v.pos.x - x) < 1e-3f) top = std::max(top, v.pos.y);
    return top;
}

TEST(ArtScenery, StripsRepeatSeamlessly) {
    for (const engine::Sprite* s : {&Sky(), &Hills(), &Ground()}) {
        EXPECT_NEAR(s->bounds().width, kStripWidth, 0.2f) << s->name();
        EXPECT_NEAR(EdgeHeight(*s, -kStripWidth / 2), EdgeHeight(*s, kStripWidth / 2), 1e-3f)
            << s->name();
    }
}

TEST(ArtWidgets, HotspotsAndFillRectLieOnTheirSprites) {
    engine::Rect hand = HandHint().bounds();
    engine::Vector2 tip = HandHintTip();
    EXPECT_TRUE(hand.Contains(tip));
    EXPECT_GT(tip.y, hand.y + hand.height * 0.8f);  // the fingertip is the top of the hand

    EXPECT_TRUE(FuelPumpNozzle().bounds().Contains(NozzleTip()));

    engine::Rect fill = ProgressFillRect();
    EXPECT_GT(fill.x, 0);
    EXPECT_GT(fill.y, 0);
    EXPECT_LT(fill.x + fill.width, 1);
    EXPECT_LT(fill.y + fill.height, 1);
    // The left margin must equal the right one: x 0.1 with width 0.8 leaves 0.1 on both sides.
    EXPECT_NEAR(fill.x, 1 - fill.x - fill.width, 1e-4f);  // centred in the frame
}

}  // namespace
}  // namespace art
