// Pictures of the scenes at the moments a child is proud of, written when
// BRICKLANE_PICTURES names a folder (the README's pictures come from here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "art/art.h"
#include "backends/headless/headless_backend.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "game/levels/building/level8_scene.h"
#include "game/levels/decoration/decoration_scene.h"
#include "game/levels/house/house_construction_scene.h"
#include "game/levels/painting/painting_scene.h"
#include "game/levels/site/work_site.h"
#include "tests/game/levels/building/levels_fixture.h"

namespace levelstest {
namespace {

class PicturesTest : public LevelsTest {
  protected:
    void SetUp() override {
        const char* folder = std::getenv("BRICKLANE_PICTURES");
        if (!folder || !*folder) GTEST_SKIP() << "BRICKLANE_PICTURES names no folder";
        if (!backends::HeadlessBackend::CanDraw()) GTEST_SKIP() << "built without drawing";
        out = folder;
    }
    void Shoot(const std::string& name) {
        ASSERT_TRUE(backend().WriteScreenshot(rt(), out / (name + ".png")));
    }
    std::filesystem::path out;
};

// A picture at the start of every step of a playbook, and at its end.
TEST_F(PicturesTest, Playbooks) {
    const char* only = std::getenv("BRICKLANE_SCENE");
    struct Run {
        const char* scene;
        int stage, level;
        void (*play)(engine::Child&);
    };
    const Run runs[] = {
        {"Level8", 0, 7, PlayLevel8},      {"HouseConstruction", 1, 7, PlayHouseConstruction},
        {"Level9", 0, 8, PlayPainting},    {"HousePaint", 1, 8, PlayPainting},
        {"Level10", 0, 9, PlayDecoration}, {"HouseDescoration", 1, 9, PlayDecoration}};
    for (const Run& r : runs) {
        if (only && r.scene != std::string(only)) continue;
        OpenLevel(r.scene, r.stage, r.level);
        int shot = 0;
        std::string last;
        float since = 0;
        bool finished = false;
        child->AddReflex([&](engine::Child& c) {
            since += rt().frameTime();
            if (c.step() != last) {
                last = c.step();
                since = 0;
                Shoot(std::string(r.scene) + "-" + std::to_string(shot++));
            }
            // The scene a moment after its last step began: the work finished.
            if (!finished && since > 3.f &&
                (c.step().rfind("watch", 0) == 0 ||
                 c.step().rfind("drive the crane away", 0) == 0)) {
                finished = true;
                Shoot(std::string(r.scene) + "-finished");
            }
        });
        Play(r.play);
    }
}

}  // namespace
}  // namespace levelstest

namespace levelstest {
namespace {

// Every sprite whose name starts with `prefix`, on a grid, to look at.
class SpriteSheetTest : public PicturesTest {};

TEST_F(SpriteSheetTest, Sheets) {
    const char* prefix = std::getenv("BRICKLANE_SHEET");
    if (!prefix) GTEST_SKIP();
    OpenBuilt("Sheet", [prefix](engine::Scene& s) {
        s.Spawn("Main Camera")
            .At(0, 0, -10)
            .Tag("MainCamera")
            .Add<engine::Camera>()
            ->orthographicSize = 6;
        int i = 0;
        for (const std::string& name : art::AllNames()) {
            if (name.rfind(prefix, 0) != 0) continue;
            float x = -9.5f + 3.6f * static_cast<float>(i % 6),
                  y = 4 - 3.4f * static_cast<float>(i / 6);
            s.Spawn("S" + std::to_string(i)).At(x, y).Sprite(name, engine::SortingLayer::Props);
            ++i;
        }
    });
    player().Wait(0.2f);
    Shoot(std::string("sheet-") + prefix);
}

}  // namespace
}  // namespace levelstest

namespace levelstest {
namespace {

// The README's pictures: the finished building, the finished house, a wall being painted,
// a decorated scene, named after their scenes (BRICKLANE_PICTURES=$PWD/docs, from the
// repository's root, writes them there).
TEST_F(PicturesTest, Readme) {
    OpenLevel("Level8", 0, 7);
    Play([](engine::Child& c) {
        level8::DriveToCrane(c);
        level8::SteerOnto(c, "Foundation");
        for (int k = 0; k < 3; ++k) {
            level8::BuildStorey(c, k, true);
            level8::DriveToCrane(c);
            level8::SteerOnto(c, "FloorTops" + std::to_string(k));
        }
    });
    player().Wait(2.6f);
    Shoot("Level8");

    OpenLevel("HouseConstruction", 1, 7);
    // The house stands once the crane has gone: the picture is taken as it leaves.
    Play([&](engine::Child& c) {
        c.Step("drive the crane to the truck");
        worksite::HoldUntil(
            c, "Right", "the hint on the truck", [&] { return c.Sees("TapIndicator"); }, 40);
        c.Tap("truckClick");
        for (int i = 0; i < 10; ++i) {
            const std::string step = "Buttons" + std::to_string(i);
            c.WaitUntil(
                step, [&] { return c.CanPress(step); }, 10);
            c.Tap(step);
        }
        c.WaitUntil(
            "the drive arrows", [&] { return c.CanPress("Right"); }, 15);
        worksite::HoldUntil(
            c, "Right", "the crane out of the picture", [&] { return !c.IsThere("Right"); }, 30);
    });
    player().Wait(0.8f);
    Shoot("HouseConstruction");

    OpenLevel("Level9", 0, 8);
    ASSERT_TRUE(WaitFor([&] { return child->CanPress("Brush"); }, 10, "the brush"));
    ASSERT_TRUE(player().Press(engine::ScriptTarget::Named("Brush")));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
        auto tile = engine::GameObject::Find("Tiles" + std::to_string(i));
        if (!tile) continue;
        engine::Vector3 at = tile->GetComponent<engine::Collider2D>()->bounds().center;
        player().MoveTo(engine::ScriptTarget::World(at.x + 1.86f, at.y), 0.2f);
        player().WaitUntil([&] { return !tile->activeSelf(); }, 3, "the tile to go");
    }
    auto half =
        engine::GameObject::Find("Tiles11")->GetComponent<engine::Collider2D>()->bounds().center;
    player().MoveTo(engine::ScriptTarget::World(half.x + 1.86f, half.y), 0.2f);
    player().Wait(0.35f);
    Shoot("Level9");
    player().Release();

    OpenLevel("Level10", 0, 9);
    Play([](engine::Child& c) {
        for (int k = 0; k < 6; ++k) decoration::DecorateWith(c, k);
    });
    player().Wait(2.3f);
    Shoot("Level10");
}

}  // namespace
}  // namespace levelstest
