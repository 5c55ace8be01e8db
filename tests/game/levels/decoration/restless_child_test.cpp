// A restless child in each scene of levels 8 to 10: taps and quick drags all over the
// screen, presses held over the lists and the scene, a second finger, the back key, for a
// while; then the level's playbook still finishes it. Nothing sticks, nothing crashes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/input.h"
#include "game/levels/building/level8_scene.h"
#include "game/levels/decoration/decoration_scene.h"
#include "game/levels/house/house_construction_scene.h"
#include "game/levels/painting/painting_scene.h"
#include "tests/game/levels/building/levels_fixture.h"

using namespace engine;

namespace levelstest {
namespace {

class RestlessChildTest : public LevelsTest {
  protected:
    // Input anywhere but on the in-level bar's buttons (Home and Back leave the scene).
    Vector2 Somewhere(std::mt19937& random) {
        std::uniform_real_distribution<float> x(0, 1280), y(0, 720);
        for (;;) {
            Vector2 p{x(random), y(random)};
            if (p.y > 560 && (p.x < 300 || p.x > 1120)) continue;
            return p;
        }
    }
    void Fidget(unsigned seed, float seconds) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> what(0, 9);
        for (float t = 0; t < seconds;) {
            const int kind = what(random);
            Vector2 a = Somewhere(random), b = Somewhere(random);
            if (kind < 4) {
                player().Tap(ScriptTarget::Screen(a.x, a.y));
                t += 2 * rt().frameTime();
            } else if (kind < 7) {
                player().Drag(ScriptTarget::Screen(a.x, a.y), ScriptTarget::Screen(b.x, b.y), 0.4f);
                t += 0.45f;
            } else if (kind < 8) {
                player().Hold(ScriptTarget::Screen(a.x, a.y), 0.6f);
                t += 0.65f;
            } else if (kind < 9) {
                // A second finger lands while the first holds.
                player().Press(ScriptTarget::Screen(a.x, a.y));
                auto& input = rt().Subsystem<InputSystem>();
                input.PushTouch(RawPointerEvent::Kind::Down, 5, b);
                player().Frame(3);
                input.PushTouch(RawPointerEvent::Kind::Up, 5, b);
                player().Release();
                t += 5 * rt().frameTime();
            } else {
                player().Press(ScriptTarget::Screen(a.x, a.y));
                player().Back();  // the exit panel over a held press
                player().Release();
                if (child->CanPress("ClosePanel")) child->Tap("ClosePanel");
                t += 6 * rt().frameTime();
            }
        }
        if (player().pressed()) player().Release();
    }
};

TEST_F(RestlessChildTest, EveryScenesPlaybookStillFinishesAfterAWhileOfFidgeting) {
    struct Case {
        const char* scene;
        int stage, level;
        void (*play)(Child&);
        const char* next;
    };
    const Case cases[] = {{"Level8", 0, 7, PlayLevel8, "WashScene"},
                          {"HouseConstruction", 1, 7, PlayHouseConstruction, "WashScene"},
                          {"Level9", 0, 8, PlayPainting, "WashScene"},
                          {"HousePaint", 1, 8, PlayPainting, "WashScene"},
                          {"Level10", 0, 9, PlayDecoration, "MainMenu"},
                          {"HouseDescoration", 1, 9, PlayDecoration, "MainMenu"}};
    unsigned seed = 17;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        OpenLevel(c.scene, c.stage, c.level);
        player().Wait(2.5f);  // the loading overlay
        Fidget(seed++, 12);
        if (ActiveSceneName() == c.scene) Play(c.play);
        EXPECT_TRUE(WaitForScene(c.next, 20));
        EXPECT_FALSE(console.Contains("missing reference")) << console.Joined();
        for (const LogLine& line : console.lines())
            EXPECT_NE(line.level, LogLevel::Error) << line.Text();
    }
}

}  // namespace
}  // namespace levelstest
