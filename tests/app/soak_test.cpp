// Soak: the requested game played again and again on one runtime. Every return to the menu
// prints the live counts: everything must come back to the same values each time, but for
// the hub's listeners bound to nothing, which the game keeps for the run (a scene that
// subscribes one on every start adds a copy per visit) and which must grow the same way in
// every loop. The chain after the menu is the real one where its scenes are registered,
// stand-ins elsewhere.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/scene_registry.h"
#include "engine/playbook.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace apptest {
namespace {

struct MenuReturn {
    std::string counts;  // everything but the listeners bound to nothing
    long unbound = -1;
};

std::vector<MenuReturn> MenuReturns(const std::string& text) {
    const std::string start = "  back at the menu: ", unbound = " (and ";
    std::vector<MenuReturn> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(start, 0) != 0) continue;
        MenuReturn r;
        const size_t at = line.find(unbound);
        r.counts = line.substr(start.size(), at - start.size());
        if (at != std::string::npos) r.unbound = std::stol(line.substr(at + unbound.size()));
        found.push_back(r);
    }
    return found;
}

class SoakTest : public scenetest::SceneTest {
  protected:
    SoakTest() { startAdPackage = false; }  // the splash starts it
};

TEST_F(SoakTest, TheLiveCountsComeBackOnEveryReturnToTheMenu) {
    StartRun();
    stubchain::Register(rt());
    app::PlaybookLookup playbooks = [](const std::string& scene) -> const engine::Playbook* {
        static const engine::Playbook standIn = stubchain::Play;
        if (const engine::Playbook* own = app::PlaybookFor(scene)) return own;
        return &standIn;
    };
    app::AutoplayOptions options;
    options.loops = 3;
    options.liveCounts = true;
    // Both stages, the crusher's level and the last one (no washing).
    const std::vector<app::LevelToPlay> levels = {{0, 0}, {0, 3}, {0, 9}, {1, 0}, {1, 9}};
    const size_t perLoop = levels.size();
    std::ostringstream out;
    ASSERT_EQ(app::PlayLevels(rt(), {}, dataFolder(), levels, out, playbooks, options), 0)
        << out.str();
    const std::vector<MenuReturn> returns = MenuReturns(out.str());
    ASSERT_EQ(returns.size(), 3 * perLoop) << out.str();
    for (size_t i = 0; i < returns.size(); ++i) {
        EXPECT_EQ(returns[i].counts, returns[0].counts) << "return " << i + 1;
        ASSERT_GE(returns[i].unbound, 0) << "return " << i + 1;
        // Each level adds the same listeners bound to nothing as the same level a loop before.
        if (i > perLoop)
            EXPECT_EQ(returns[i].unbound - returns[i - 1].unbound,
                      returns[i - perLoop].unbound - returns[i - perLoop - 1].unbound)
                << "return " << i + 1;
    }
    EXPECT_NE(returns[0].counts.find("objects "), std::string::npos) << returns[0].counts;
    EXPECT_NE(returns[0].counts.find("hub listeners "), std::string::npos) << returns[0].counts;
    EXPECT_EQ(out.str().find("autoplay: loop 3 of 3: 5 levels, ") != std::string::npos, true)
        << out.str();
}

}  // namespace
}  // namespace apptest
