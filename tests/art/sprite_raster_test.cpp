// Sprite pictures: coverage at the edges, no seams inside a shape however it is cut into
// triangles, translucent shapes composed as stacked, tints, turns and the bookkeeping a
// texture needs (origin, opaque bands, colour under transparent edges).
#include "backends/sdl/sprite_raster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/art.h"

namespace backends::sdl {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector2;

struct Argb {
    int a, r, g, b;
};

Argb At(const SpriteRaster& p, int x, int y) {
    std::uint32_t v = p.pixels[static_cast<size_t>(y) * p.width + x];
    return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255),
            static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
}

// The pixel under sprite point `p` (sprite units, y up).
Argb Under(const SpriteRaster& pic, Vector2 p) {
    Vector2 px = pic.origin + pic.map.Apply(p);
    return At(pic, static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
}

void AddQuad(Mesh& m, Vector2 lo, Vector2 hi, Color c) {
    int base = static_cast<int>(m.vertices.size());
    m.vertices.push_back({{lo.x, lo.y}, c});
    m.vertices.push_back({{hi.x, lo.y}, c});
    m.vertices.push_back({{hi.x, hi.y}, c});
    m.vertices.push_back({{lo.x, hi.y}, c});
    for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + i);
}

// A disc of radius 1 cut into a fan of `n` triangles around its centre.
Mesh Fan(int n, Color c) {
    Mesh m;
    m.vertices.push_back({{0, 0}, c});
    for (int i = 0; i < n; ++i) {
        float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        m.vertices.push_back({{std::cos(t), std::sin(t)}, c});
    }
    for (int i = 0; i < n; ++i) {
        m.indices.push_back(0);
        m.indices.push_back(1 + i);
        m.indices.push_back(1 + (i + 1) % n);
    }
    return m;
}

Affine2D Scale(float pixelsPerUnit) {
    return {pixelsPerUnit, 0, 0, -pixelsPerUnit, 0, 0};
}

SpriteRasterizer rasterizer;

TEST(SpriteRasterTest, AnEdgeAcrossAPixelCoversItByTheShareInside) {
    // A square 10 pixels wide whose right edge ends `into` a pixel past a whole column.
    struct Case {
        float into;
        int alpha;
    } cases[] = {{0.25f, 64}, {0.5f, 128}, {0.75f, 191}};
    for (const Case& c : cases) {
        Mesh m;
        AddQuad(m, {0, 0}, {10 + c.into, 10}, Color::Hex(0x3366cc));
        SpriteRaster pic = rasterizer.Rasterize(m, Scale(1));
        ASSERT_EQ(pic.origin.x, 1) << "one pixel of room";
        Argb inside = At(pic, 6, 6), edge = At(pic, 11, 6), outside = At(pic, 12, 6);
        EXPECT_EQ(inside.a, 255);
        EXPECT_NEAR(edge.a, c.alpha, 1) << c.into;
        EXPECT_EQ(outside.a, 0);
        // Straight colour: the edge is the shape's own colour, less opaque, not darker.
        EXPECT_EQ(edge.r, 0x33);
        EXPECT_EQ(edge.g, 0x66);
        EXPECT_EQ(edge.b, 0xcc);
    }
}

TEST(SpriteRasterTest, AShapeCutIntoManyTrianglesHasNoSeams) {
    // Every sample lies in exactly one triangle of the fan: inside the disc, nothing shows
    // the cuts, at any size (small pictures take 16 samples a pixel, large ones 4).
    for (float scale : {20.f, 150.f, 400.f}) {
        SpriteRaster pic = rasterizer.Rasterize(Fan(48, Color::Hex(0x80c040)), Scale(scale));
        int seams = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                Vector2 p{(static_cast<float>(x) + 0.5f - pic.origin.x) / scale,
                          (pic.origin.y - static_cast<float>(y) - 0.5f) / scale};
                if (std::hypot(p.x, p.y) < 0.95f) seams += At(pic, x, y).a != 255;
            }
        EXPECT_EQ(seams, 0) << "at " << scale << " pixels a unit";
    }
}

TEST(SpriteRasterTest, PicturesLargerThanATileJoinWithoutSeams) {
    Mesh m;
    AddQuad(m, {0, 0}, {9, 3}, Color::Hex(0x224466));
    SpriteRaster pic = rasterizer.Rasterize(m, Scale(100));  // 900 x 300: several tiles
    ASSERT_GT(pic.width, SpriteRasterizer::kTileSide / SpriteRasterizer::SamplesPerSide(1 << 20));
    int off = 0;
    for (int y = 2; y < pic.height - 2; ++y)
        for (int x = 2; x < pic.width - 2; ++x) {
            Argb p = At(pic, x, y);
            off += p.a != 255 || p.r != 0x22 || p.b != 0x66;
        }
    EXPECT_EQ(off, 0);
}

TEST(SpriteRasterTest, TranslucentShapesComposeAsStacked) {
    Mesh m;
    AddQuad(m, {0, 0}, {10, 10}, Color(1, 0, 0, 1));     // opaque red
    AddQuad(m, {5, 0}, {15, 10}, Color(1, 1, 1, 0.5f));  // half white, half over nothing
    SpriteRaster pic = rasterizer.Rasterize(m, Scale(4));
    Argb over = Under(pic, {7.5f, 5}), alone = Under(pic, {12.5f, 5}), red = Under(pic, {2, 5});
    EXPECT_EQ(red.a, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(over.a, 255);  // white at half over red
    EXPECT_NEAR(over.r, 255, 1);
    EXPECT_NEAR(over.g, 128, 1);
    EXPECT_NEAR(alone.a, 128, 1);  // over nothing: white, half transparent (not grey)
    EXPECT_NEAR(alone.g, 255, 1);
}

TEST(SpriteRasterTest, ATintMultipliesColourAndAlpha) {
    Mesh m;
    AddQuad(m, {0, 0}, {4, 4}, Color::white());
    SpriteRaster pic = rasterizer.Rasterize(m, Scale(5), {}, Color(0.5f, 1, 0.2f, 0.5f));
    Argb p = Under(pic, {2, 2});
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.g, 255);
    EXPECT_NEAR(p.b, 51, 1);
    EXPECT_NEAR(p.a, 128, 1);
}

TEST(SpriteRasterTest, VerticalGradientsRunFromTopToBottom) {
    Mesh m;
    m.vertices = {{{0, 0}, Color(0, 0, 1, 1)},
                  {{4, 0}, Color(0, 0, 1, 1)},
                  {{4, 4}, Color(1, 0, 0, 1)},
                  {{0, 4}, Color(1, 0, 0, 1)}};
    m.indices = {0, 1, 2, 0, 2, 3};
    SpriteRaster pic = rasterizer.Rasterize(m, Scale(25));
    Argb top = Under(pic, {2, 3.98f}), middle = Under(pic, {2, 2}), bottom = Under(pic, {2, 0.02f});
    EXPECT_GT(top.r, 250);
    EXPECT_GT(bottom.b, 250);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_NEAR(middle.b, 128, 3);
    EXPECT_EQ(Under(pic, {0.5f, 2}).r, middle.r) << "the same colour along a row";
}

TEST(SpriteRasterTest, AMapTurnsAndMirrorsThePicture) {
    Mesh m;
    AddQuad(m, {0, 0}, {2, 1}, Color(1, 0, 0, 1));  // red right half marks the +x end
    AddQuad(m, {0, 0}, {1, 1}, Color(0, 0, 1, 1));
    // A quarter turn anticlockwise: +x points up, which is -y in pixels.
    SpriteRaster turned = rasterizer.Rasterize(m, {0, -20, -20, 0, 0, 0});
    EXPECT_NEAR(turned.width, 20 + 2, 1);
    EXPECT_NEAR(turned.height, 40 + 2, 1);
    EXPECT_GT(At(turned, turned.width / 2, 5).r, 250) << "the red end on top";
    EXPECT_GT(At(turned, turned.width / 2, turned.height - 5).b, 250);
    SpriteRaster mirrored = rasterizer.Rasterize(m, {-20, 0, 0, -20, 0, 0});
    EXPECT_GT(At(mirrored, 5, mirrored.height / 2).r, 250) << "the red end on the left";
}

TEST(SpriteRasterTest, TheOriginLandsOnTheAskedPixelFraction) {
    Mesh m;
    AddQuad(m, {-1, -1}, {1, 1}, Color::white());
    for (Vector2 phase : {Vector2{0, 0}, Vector2{0.25f, 0.75f}, Vector2{0.5f, 0.5f}}) {
        SpriteRaster pic = rasterizer.Rasterize(m, Scale(10), phase);
        EXPECT_FLOAT_EQ(PixelPhase(pic.origin.x), phase.x);
        EXPECT_FLOAT_EQ(PixelPhase(pic.origin.y), phase.y);
        EXPECT_GE(pic.origin.x - 10, 1.f) << "the drawing fits with room";
        EXPECT_LE(pic.origin.x + 10 + 1, static_cast<float>(pic.width));
    }
}

TEST(SpriteRasterTest, OpaqueBandsHoldOnlyOpaquePixels) {
    Mesh disc = Fan(64, Color::Hex(0x40a0ff));
    AddQuad(disc, {1.1f, -0.3f}, {1.6f, 0.3f}, Color(1, 1, 1, 0.5f));  // a translucent tab
    SpriteRaster pic = rasterizer.Rasterize(disc, Scale(200));
    ASSERT_FALSE(pic.opaque.empty());
    long long covered = 0;
    for (const OpaqueSpan& band : pic.opaque)
        for (int y = band.y; y < band.y + band.height; ++y)
            for (int x = band.x; x < band.x + band.width; ++x) {
                ASSERT_EQ(At(pic, x, y).a, 255) << x << "," << y;
                ++covered;
            }
    EXPECT_GT(covered, pic.width * pic.height / 3) << "most of a disc is solid";
}

TEST(SpriteRasterTest, TransparentEdgePixelsCarryTheDrawingsColour) {
    Mesh m;
    AddQuad(m, {0, 0}, {10, 10}, Color::Hex(0xff8800));
    SpriteRaster pic = rasterizer.Rasterize(m, Scale(3));
    Argb corner = At(pic, 0, 0), beside = At(pic, 0, pic.height / 2);
    EXPECT_EQ(beside.a, 0);
    EXPECT_EQ(beside.r, 0xff) << "filtering towards the shape's colour, not black";
    EXPECT_EQ(beside.g, 0x88);
    EXPECT_EQ(corner.a, 0);
}

TEST(SpriteRasterTest, NothingToDrawGivesAnEmptyPicture) {
    EXPECT_EQ(rasterizer.Rasterize(Mesh{}, Scale(10)).width, 0);
    Mesh m;
    AddQuad(m, {0, 0}, {1, 1}, Color::white());
    EXPECT_EQ(rasterizer.Rasterize(m, {NAN, 0, 0, 1, 0, 0}).width, 0);
}

}  // namespace
}  // namespace backends::sdl

namespace backends::sdl {
namespace {

// Backdrop strips laid every kStripWidth units, drawn as pictures at the driving zoom (a
// join inside a pixel): the pixels at the join are covered fully, so no line of sky shows.
TEST(SpriteRasterTest, BackdropStripsJoinWithoutASeam) {
    const float scale = 720.f / 8.6f;  // orthographic size 4.3 at 720 pixels
    for (const engine::Sprite* strip : {&art::Sky(), &art::Hills(), &art::Ground()}) {
        const Mesh& mesh = strip->Tessellate();
        const float leftCentre = 100.3f, rightCentre = leftCentre + art::kStripWidth * scale;
        SpriteRaster left = rasterizer.Rasterize(mesh, Scale(scale), {PixelPhase(leftCentre), 0});
        SpriteRaster right = rasterizer.Rasterize(mesh, Scale(scale), {PixelPhase(rightCentre), 0});
        // Alpha of the two laid one over the other, at screen column `x`, picture row `y`.
        auto covered = [&](int x, int y) {
            auto alpha = [&](const SpriteRaster& pic, float centre) {
                const int column = x - static_cast<int>(std::lround(centre - pic.origin.x));
                return column < 0 || column >= pic.width ? 0.f : At(pic, column, y).a / 255.f;
            };
            return 1 - (1 - alpha(left, leftCentre)) * (1 - alpha(right, rightCentre));
        };
        const int join = static_cast<int>(std::floor(leftCentre + art::kStripWidth / 2 * scale));
        int seams = 0;
        for (int y = 0; y < left.height; ++y) {
            // Rows the strip covers a little way from the join.
            if (At(left, left.width / 2, y).a < 255) continue;
            for (int x = join - 2; x <= join + 2; ++x) seams += covered(x, y) < 0.99f;
        }
        EXPECT_EQ(seams, 0) << strip->name();
    }
}

}  // namespace
}  // namespace backends::sdl
