// The sprite pictures kept as textures: which picture a draw gets, when new ones are made,
// and that memory stays bounded however the scale changes.
#include "backends/sdl/sprite_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backends/sdl/draw.h"

namespace backends::sdl {
namespace {

using engine::Color;
using engine::Mesh;

Mesh Square(Color c = Color::white()) {
    Mesh m;
    m.vertices = {{{-1, -1}, c}, {{1, -1}, c}, {{1, 1}, c}, {{-1, 1}, c}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// Sprite units to pixels: `scale` pixels a unit, turned `degrees`, at (100, 100).
Affine2D View(float scale, float degrees = 0) {
    return Affine2D{1, 0, 0, -1, 100, 100} * Affine2D::TRS({0, 0}, degrees, {scale, scale});
}

class SpriteCacheTest : public ::testing::Test {
  protected:
    SpriteCacheTest() { EXPECT_TRUE(target.valid()); }
    SpriteCache::Options WindowLike() {
        SpriteCache::Options o;
        o.budgetBytes = 1 << 20;
        return o;
    }
    OffscreenTarget target{64, 64};
    int a = 0, b = 0;  // two owners
};

TEST_F(SpriteCacheTest, OneSpriteShownAtTwoScalesAtOnceHasTwoPictures) {
    SpriteCache cache(target.renderer(), WindowLike());
    Mesh mesh = Square();
    for (int frame = 0; frame < 5; ++frame) {
        const auto* small = cache.Find(mesh, {View(10), Color::white(), &a});
        const auto* big = cache.Find(mesh, {View(60), Color::white(), &b});
        ASSERT_TRUE(small && big);
        EXPECT_NEAR(small->width, 22, 1);
        EXPECT_NEAR(big->width, 122, 1);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.stats().made, 2) << "made once each, then kept";
    EXPECT_EQ(cache.stats().pictures, 2);
}

TEST_F(SpriteCacheTest, AStillSpriteIsDrawnAsItIsAndAMovingOneFromAnUprightPicture) {
    SpriteCache cache(target.renderer(), WindowLike());
    Mesh mesh = Square();
    const Color half(1, 1, 1, 0.5f);
    const auto* still = cache.Find(mesh, {View(20, 30), half, &a});
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->upright) << "turned and faded as shown";
    EXPECT_EQ(still->tint, half);
    cache.EndFrame();
    // From the next frame on it turns every frame: it now gets an upright, untinted picture
    // at its scale, the renderer turning and fading it.
    const SpriteCache::Picture* moving = nullptr;
    for (int frame = 1; frame < 6; ++frame) {
        moving = cache.Find(mesh, {View(20, 30.f + 10 * frame), half, &a});
        cache.EndFrame();
    }
    ASSERT_TRUE(moving);
    EXPECT_TRUE(moving->upright);
    EXPECT_EQ(moving->tint, Color::white());
    EXPECT_NEAR(moving->map.a, 20, 1e-4f);
    EXPECT_EQ(cache.stats().made, 2);
    // Once it rests for the settling frames, it gets an exact picture again.
    for (int frame = 0; frame < WindowLike().settleFrames + 1; ++frame) {
        cache.Find(mesh, {View(20, 95), half, &a});
        cache.EndFrame();
    }
    const auto* rested = cache.Find(mesh, {View(20, 95), half, &a});
    ASSERT_TRUE(rested);
    EXPECT_FALSE(rested->upright);
}

TEST_F(SpriteCacheTest, AScaleWithinToleranceIsStretchedOnlyWhileItMoves) {
    SpriteCache cache(target.renderer(), WindowLike());
    Mesh mesh = Square();
    cache.Find(mesh, {View(20), Color::white(), &a});
    cache.EndFrame();
    for (float s = 20.2f; s < 21.5f; s += 0.2f) {  // a zoom: 7 % in small steps
        const auto* p = cache.Find(mesh, {View(s), Color::white(), &a});
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->map.a, 20, 1e-4f) << "stretched while moving";
        cache.EndFrame();
    }
    for (int frame = 0; frame < 5; ++frame) {
        cache.Find(mesh, {View(21.4f), Color::white(), &a});
        cache.EndFrame();
    }
    EXPECT_NEAR(cache.Find(mesh, {View(21.4f), Color::white(), &a})->map.a, 21.4f, 1e-3f)
        << "exact once the zoom has stopped";
}

TEST_F(SpriteCacheTest, ExactPicturesFollowEveryScaleWhenStretchingIsNotAllowed) {
    SpriteCache::Options exact = WindowLike();
    exact.moving = 0.005f;
    exact.settleFrames = 1;
    SpriteCache cache(target.renderer(), exact);
    Mesh mesh = Square();
    for (float s : {20.f, 21.f, 22.f}) {
        EXPECT_NEAR(cache.Find(mesh, {View(s), Color::white(), &a})->map.a, s, 1e-3f);
        cache.EndFrame();
    }
}

TEST_F(SpriteCacheTest, MemoryStaysWithinTheBudgetThroughALongZoom) {
    SpriteCache cache(target.renderer(), WindowLike());
    Mesh meshes[3] = {Square(Color(1, 0, 0, 1)), Square(Color(0, 1, 0, 1)),
                      Square(Color(0, 0, 1, 1))};
    int owners[3];
    std::vector<SpriteCache::Stats> afterEachZoom;
    for (int frame = 0; frame < 1500; ++frame) {
        // Back and forth between 10 and 100 pixels a unit, resting now and then.
        float t = static_cast<float>(frame % 300);
        float s = t < 90 ? 10 + t : t < 150 ? 100 : t < 240 ? 100 - (t - 150) : 10;
        for (int i = 0; i < 3; ++i) {
            float wanted = s * (1 + 0.3f * static_cast<float>(i));
            const auto* p = cache.Find(meshes[i], {View(wanted), Color::white(), &owners[i]});
            if (!p) continue;  // over budget this frame: drawn directly
            EXPECT_LE(ScaleDistance({p->map.a, -p->map.d}, {wanted, wanted}),
                      WindowLike().moving + 1e-3f);
        }
        cache.EndFrame();
        ASSERT_LE(cache.stats().bytes, cache.budget());
        if (frame % 300 == 299) afterEachZoom.push_back(cache.stats());
    }
    // Each round trip leaves the cache as the one before did: nothing piles up.
    for (size_t i = 2; i < afterEachZoom.size(); ++i) {
        EXPECT_LE(afterEachZoom[i].bytes, afterEachZoom[1].bytes) << "round trip " << i;
        EXPECT_LE(afterEachZoom[i].pictures, afterEachZoom[1].pictures) << "round trip " << i;
    }
    // Nothing drawn for a while: everything goes.
    for (int frame = 0; frame <= WindowLike().idleFrames; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.stats().pictures, 0);
    EXPECT_EQ(cache.stats().bytes, 0u);
}

TEST_F(SpriteCacheTest, AFrameNeedingMoreThanTheBudgetDrawsTheRestDirectly) {
    SpriteCache::Options small = WindowLike();
    small.budgetBytes = 200 * 200 * 4;
    SpriteCache cache(target.renderer(), small);
    Mesh first = Square(), second = Square(Color(1, 0, 0, 1));
    EXPECT_TRUE(cache.Find(first, {View(80), Color::white(), &a}));
    EXPECT_FALSE(cache.Find(second, {View(80), Color::white(), &b})) << "both do not fit";
    cache.EndFrame();
    // The next frame shows only the second: the first one's picture makes room for it.
    EXPECT_TRUE(cache.Find(second, {View(80), Color::white(), &b}));
    EXPECT_LE(cache.stats().bytes, small.budgetBytes);
}

TEST_F(SpriteCacheTest, TheBudgetGrowsWithTheTarget) {
    SpriteCache::Options o = WindowLike();
    o.budgetBytesPerTargetPixel = 40;
    SpriteCache cache(target.renderer(), o);
    EXPECT_EQ(cache.budget(), o.budgetBytes);
    cache.SetTargetSize(1280, 720);  // 40 bytes a pixel is more than the 1 MB floor
    EXPECT_EQ(cache.budget(), 40u * 1280 * 720);
    cache.SetTargetSize(64, 64);
    EXPECT_EQ(cache.budget(), o.budgetBytes);
    cache.SetTargetSize(-5, 10);
    EXPECT_EQ(cache.budget(), o.budgetBytes);
}

TEST_F(SpriteCacheTest, TooLargeForATextureIsDrawnDirectly) {
    SpriteCache::Options o = WindowLike();
    o.maxSide = 256;
    SpriteCache cache(target.renderer(), o);
    Mesh mesh = Square();
    EXPECT_TRUE(cache.Find(mesh, {View(100), Color::white(), &a}));
    EXPECT_FALSE(cache.Find(mesh, {View(200), Color::white(), &b}));
    EXPECT_FALSE(cache.Find(mesh, {View(NAN), Color::white(), &b}));
}

TEST_F(SpriteCacheTest, AMeshChangedInPlaceGetsANewPicture) {
    SpriteCache cache(target.renderer(), WindowLike());
    Mesh mesh = Square(Color(1, 0, 0, 1));
    const auto* red = cache.Find(mesh, {View(10), Color::white(), &a});
    ASSERT_TRUE(red);
    cache.EndFrame();
    for (auto& v : mesh.vertices) v.color = Color(0, 0, 1, 1);  // same place, new drawing
    const auto* blue = cache.Find(mesh, {View(10), Color::white(), &a});
    ASSERT_TRUE(blue);
    EXPECT_EQ(cache.stats().made, 2);
    EXPECT_EQ(cache.stats().pictures, 1) << "the stale picture is gone";
}

TEST_F(SpriteCacheTest, ParticlesShareAFewPicturesAcrossTheirSizes) {
    SpriteCache cache(target.renderer(), WindowLike());
    Mesh dot = Square();
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 40; ++i) {  // sizes from 0.7 to 1.2 of 12 pixels, no owner
            float s = 12 * (0.7f + 0.5f * static_cast<float>((i * 7 + frame) % 40) / 40);
            ASSERT_TRUE(cache.Find(dot, {View(s), Color(1, 1, 1, 0.5f), nullptr}));
        }
        cache.EndFrame();
    }
    EXPECT_LE(cache.stats().made, 6);
}

}  // namespace
}  // namespace backends::sdl
