// The dig scene's dressing: the House stage gets the garden's background and grass on the
// first frame, the Building stage keeps the scene as built.
#include "game/machines/setup_dig.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/sprite.h"
#include "tests/game/machines/work_machine_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// Each renderer starts on a site sprite while the component holds the house ones, so the pointer
// left in a renderer shows by itself whether the swap ran. The sprites are members because the
// renderers still point at them after Open returns.
class SetupDigTest : public WorkMachineTest {
  protected:
    // The stage is chosen before Build, so it is already in place when the scene's components
    // first run: 1 is the House stage, 0 the Building stage.
    void Open(int stage) {
        MainMenu::SelectedLevel = stage;
        Build("Level5", [this](Scene& s) {
            // The sprite comes in by reference because its address is stored; a by-value parameter
            // would leave the renderer pointing at a dead local.
            auto renderer = [&s](const char* name, const Sprite& sprite) {
                auto r = s.Spawn(name).Add<SpriteRenderer>();
                r->sprite = &sprite;
                return r;
            };
            bg = renderer("Bg", site);
            // Two renderers share one site sprite, so a swap that reached just the first entry of
            // the list would fail the loop in the House test.
            grass = {renderer("GrassSprites0", siteGrass), renderer("GrassSprites1", siteGrass)};
            steps = {renderer("GrassSteps0", siteStep)};
            auto dig = s.Spawn("SetupDig").Add<SetupDig>();
            dig->Bg = bg;
            dig->buildingsprite = &house;
            dig->GrassSprites = grass;
            dig->GrasssSprite = &houseGrass;
            dig->GrassSteps = steps;
            dig->GrasssStepSprite = &houseStep;
        });
    }

    Sprite site{"Site"}, siteGrass{"SiteGrass"}, siteStep{"SiteStep"};
    Sprite house{"House"}, houseGrass{"HouseGrass"}, houseStep{"HouseStep"};
    Ref<SpriteRenderer> bg;
    std::vector<Ref<SpriteRenderer>> grass, steps;
};

TEST_F(SetupDigTest, TheHouseStageDressesTheSceneAsAGarden) {
    Open(1);
    EXPECT_EQ(bg->sprite, &house);
    for (const auto& r : grass) EXPECT_EQ(r->sprite, &houseGrass);
    EXPECT_EQ(steps[0]->sprite, &houseStep);
}

TEST_F(SetupDigTest, TheBuildingStageKeepsTheSceneAsBuilt) {
    Open(0);
    EXPECT_EQ(bg->sprite, &site);
    for (const auto& r : grass) EXPECT_EQ(r->sprite, &siteGrass);
    EXPECT_EQ(steps[0]->sprite, &siteStep);
}

}  // namespace
}  // namespace machinestest
