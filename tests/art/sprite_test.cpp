/*
 * Checks how sprite shapes become triangle meshes: polygons, circles, rounded shapes, strokes,
 * outlines and gradients, then moved, cached and clipped results. Most tests build a Sprite, call
 * Tessellate and compare the mesh's area, bounds, colours or covered points with values worked out
 * by hand. Two helpers judge geometry without the tessellator: one tests a point against the
 * source polygon, the other against the finished triangles. Area alone would miss a gap offset by
 * an overlap, so several tests probe chosen points as well.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Even-odd point in polygon.
bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    // `j` trails `i` by one and starts at the last point, so the closing edge is tested too. An
    // empty polygon never enters the loop.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[i], b = poly[j];
        // An edge counts only when its ends lie on different sides of the height `p.y`. That makes
        // a corner level with the point count consistently, and keeps `b.y - a.y` from being zero
        // in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// A point is in a triangle when the three triangles it forms with the sides add up to the whole
// area; outside, they add up to more. The tolerance scales with the triangle, so points on an edge
// count as covered.
bool Covered(const Mesh& m, Vector2 p) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].pos, b = m.vertices[m.indices[i + 1]].pos,
                c = m.vertices[m.indices[i + 2]].pos;
        float whole = TriangleArea(a, b, c);
        if (whole > 0 && std::fabs(TriangleArea(p, b, c) + TriangleArea(a, p, c) +
                                   TriangleArea(a, b, p) - whole) < whole * 1e-4f)
            return true;
    }
    return false;
}

struct PolygonCase {
    const char* name;
    std::vector<Vector2> points;
};

class PolygonFill : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonFill, TrianglesTileThePolygonExactly) {
    const auto& poly = GetParam().points;
    Sprite s;
    s.Polygon(poly, Color::white());
    const Mesh& m = s.Tessellate();
    // A simple polygon with n corners splits into n - 2 triangles, so the 12-point comb may use at
    // most 10.
    EXPECT_LE(m.triangleCount(), static_cast<int>(poly.size()) - 2);
    // The signed area changes sign with the winding, hence the absolute value: both squares must
    // give 4.
    EXPECT_NEAR(m.Area(), std::fabs(tessellation::SignedArea(poly)), 1e-4f);
    for (size_t i = 0; i < m.indices.size(); i += 3) {  // no ear reaches outside a concave part
        Vector2 c = (m.vertices[m.indices[i]].pos + m.vertices[m.indices[i + 1]].pos +
                     m.vertices[m.indices[i + 2]].pos) /
                    3;
        EXPECT_TRUE(Inside(poly, c)) << "triangle " << i / 3 << " centroid " << c.x << "," << c.y;
    }
}

// The two squares differ only in winding; the other shapes have inward corners, where a careless
// ear would cross empty space. The names become part of the test names, so they must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonFill,
    ::testing::Values(PolygonCase{"Square", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                      PolygonCase{"ClockwiseSquare", {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
                      PolygonCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
                      PolygonCase{"Arrow",
                                  {{-1, -0.3f},
                                   {0.2f, -0.3f},
                                   {0.2f, -0.8f},
                                   {1, 0},
                                   {0.2f, 0.8f},
                                   {0.2f, 0.3f},
                                   {-1, 0.3f}}},
                      PolygonCase{"Comb",
                                  {{0, 0},
                                   {5, 0},
                                   {5, 2},
                                   {4, 2},
                                   {4, 0.5f},
                                   {3, 0.5f},
                                   {3, 2},
                                   {2, 2},
                                   {2, 0.5f},
                                   {1, 0.5f},
                                   {1, 2},
                                   {0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteTessellation, CircleAreaIsCloseToPiRSquaredAtEverySize) {
    for (float r : {0.05f, 0.6f, 1.f, 6.f}) {
        Sprite s;
        s.Circle({2, -1}, r, Color::white());
        float tolerance = r < 0.1f ? 0.05f : 0.01f;  // a few pixels across: 12 sides suffice
        // A regular 12-gon has area 3 r², about 4.5 % short of the circle, which the 5 % allowed
        // for the smallest radius just admits.
        EXPECT_NEAR(s.Tessellate().Area(), Mathf::PI * r * r, Mathf::PI * r * r * tolerance) << r;
        // Round at 72 px per unit: every chord midpoint within a third of a pixel of the circle.
        int n = tessellation::CircleSegments(r);
        float sagitta = r * (1 - std::cos(Mathf::PI / static_cast<float>(n)));
        EXPECT_LE(sagitta * 72.f, 0.34f) << r;
    }
}

TEST(SpriteTessellation, OutlineIsDrawnBehindAndWidensTheBounds) {
    Sprite plain, outlined;
    plain.RoundedRect({1, 2}, {4, 2}, 0.5f, Color::Hex(0xff0000));
    outlined.RoundedRect({1, 2}, {4, 2}, 0.5f, Color::Hex(0xff0000)).Outline(0.1f);

    // Centre (1, 2) and size 4 by 2 give x from -1 to 3 and y from 1 to 3. The 0.1 outline adds
    // that much on each side, so its band on the right runs from x = 3 to 3.1.
    Rect b = plain.bounds();
    EXPECT_NEAR(b.x, -1, 1e-4f);
    EXPECT_NEAR(b.y, 1, 1e-4f);
    EXPECT_NEAR(b.width, 4, 1e-4f);
    EXPECT_NEAR(b.height, 2, 1e-4f);
    Rect o = outlined.bounds();
    EXPECT_NEAR(o.x, -1.1f, 2e-3f);
    EXPECT_NEAR(o.width, 4.2f, 4e-3f);
    EXPECT_NEAR(o.height, 2.2f, 4e-3f);

    const Mesh& m = outlined.Tessellate();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.vertices.front().color, kDefaultOutline);  // outline first, fill over it
    EXPECT_EQ(m.vertices.back().color, Color::Hex(0xff0000));
    EXPECT_TRUE(Covered(m, {3.05f, 2}));   // in the outline band
    EXPECT_FALSE(Covered(m, {3.15f, 2}));  // beyond it
}

TEST(SpriteTessellation, StrokeHasRoundCapsAndNoGapsAtCorners) {
    Sprite straight;
    straight.Stroke({{0, 0}, {4, 0}}, 0.5f, Color::white());
    // The body is 4 by 0.5 and the two half-disc caps make one disc of radius 0.25: 2 + 0.196.
    EXPECT_NEAR(straight.Tessellate().Area(), 4 * 0.5f + Mathf::PI * 0.25f * 0.25f, 0.01f);
    EXPECT_TRUE(Covered(straight.Tessellate(), {-0.2f, 0}));

    Sprite bent;
    bent.Stroke({{0, 0}, {2, 0}, {2, 2}}, 0.4f, Color::white());
    const Mesh& m = bent.Tessellate();
    // This point is 0.198 from the corner, just within the half width of 0.2, but beyond the ends
    // of both straight pieces. Only the join can cover it.
    EXPECT_TRUE(Covered(m, {2.14f, -0.14f}));  // outer corner wedge
    EXPECT_TRUE(Covered(m, {2.0f, -0.19f}));
    EXPECT_FALSE(Covered(m, {1.0f, 0.3f}));
}

TEST(SpriteTessellation, GradientRunsFromTopToBottomOfTheShape) {
    Color top = Color::Hex(0xffffff), bottom = Color::Hex(0x000000);
    Sprite s;
    s.RoundedRect({0, 5}, {2, 2}, 0, top).Gradient(top, bottom);
    for (const Vertex& v : s.Tessellate().vertices) {
        // The rectangle spans y from 4 to 6, so `t` is 0 at the black bottom and 1 at the white
        // top.
        float t = (v.pos.y - 4) / 2;
        EXPECT_NEAR(v.color.r, t, 1e-4f);
    }
}

TEST(SpriteTessellation, MeshIsCachedUntilTheDrawingChanges) {
    Sprite s("Test");
    s.Circle({0, 0}, 1, Color::white());
    const Mesh* first = &s.Tessellate();
    // Kept as a number, because the mesh behind `first` may change once another circle is added.
    int triangles = first->triangleCount();
    EXPECT_EQ(&s.Tessellate(), first);
    EXPECT_EQ(s.Tessellate().triangleCount(), triangles);
    s.Circle({3, 0}, 1, Color::white());
    EXPECT_EQ(s.Tessellate().triangleCount(), 2 * triangles);
    EXPECT_NEAR(s.bounds().width, 5, 1e-4f);
}

TEST(SpriteTessellation, RotateAndAppendMoveTheShapes) {
    Sprite bar;
    bar.RoundedRect({0, 0}, {4, 1}, 0, Color::white()).Rotate(90);
    Rect b = bar.bounds();
    EXPECT_NEAR(b.width, 1, 1e-4f);
    EXPECT_NEAR(b.height, 4, 1e-4f);

    Sprite part;
    part.RoundedRect({1, 0}, {2, 0.5f}, 0, Color::white());  // from the pivot along +x
    Sprite whole;
    // Turning comes before moving: x from 0 to 2 becomes y from 0 to 2, and the half thickness of
    // 0.25 puts the left side at 9.75. Moving first would swing the part up to y = 10.
    whole.Append(part, {10, 0}, 90);  // now from (10, 0) upwards
    Rect w = whole.bounds();
    EXPECT_NEAR(w.x, 9.75f, 1e-4f);
    EXPECT_NEAR(w.y, 0, 1e-4f);
    EXPECT_NEAR(w.height, 2, 1e-4f);
}

TEST(SpriteTessellation, RoundedPolygonKeepsItsCornersInside) {
    std::vector<Vector2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Sprite s;
    s.RoundedPolygon(square, 0.5f, Color::white());
    float expected = 4 - (4 - Mathf::PI) * 0.25f;  // corners replaced by quarter circles
    EXPECT_NEAR(s.Tessellate().Area(), expected, 0.01f);
    // The corner arc is centred on (0.5, 0.5) with radius 0.5, and this point is 0.64 away from
    // that centre.
    EXPECT_FALSE(Covered(s.Tessellate(), {0.95f, 0.95f}));
}

TEST(MeshClip, KeepsTheLeftPartWithInterpolatedColours) {
    Sprite s;
    s.RoundedRect({0, 0}, {2, 2}, 0, Color::white());
    // A copy, so that recolouring leaves the sprite's own mesh alone.
    Mesh m = s.Tessellate();
    for (Vertex& v : m.vertices) v.color = v.pos.x < 0 ? Color::black() : Color::white();
    Mesh left = ClipLeftOf(m, 0.5f);
    EXPECT_NEAR(left.Area(), 3, 1e-4f);
    for (const Vertex& v : left.vertices) {
        EXPECT_LE(v.pos.x, 0.5f + 1e-5f);
        if (std::fabs(v.pos.x - 0.5f) < 1e-5f) {
            // Colour runs from black at x = -1 to white at x = 1, so the cut at 0.5 lies (0.5 + 1)
            // / 2 = 0.75 of the way.
            EXPECT_NEAR(v.color.r, 0.75f, 1e-4f);
        }
    }
    // A cut left of the whole mesh leaves nothing; one to its right keeps the full area of 4.
    EXPECT_TRUE(ClipLeftOf(m, -1.5f).empty());
    EXPECT_NEAR(ClipLeftOf(m, 2).Area(), 4, 1e-4f);
}

}  // namespace
}  // namespace engine
