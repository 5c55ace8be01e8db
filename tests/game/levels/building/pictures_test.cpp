// Pictures of the scenes at the moments a child is proud of, written when
// BRICKLANE_PICTURES names a folder (the README's pictures come from here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "art/art.h"
#include "backends/headless/headless_backend.h"
#include "engine/camera.h"
#include "engine/scene_kit.h"
#include "game/levels/building/level8_scene.h"
#include "game/levels/decoration/decoration_scene.h"
#include "game/levels/house/house_construction_scene.h"
#include "game/levels/painting/painting_scene.h"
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
