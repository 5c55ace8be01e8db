// `bricklane autoplay` round the whole chain, with stand-ins for the work scenes that do not
// exist yet: the assembling, fueling and washing playbooks finish their scene for every
// vehicle of both stages.

#include "app/autoplay.h"

#include <sstream>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace preptest {
namespace {

struct Stretch {
    int stage, first, last;  // level indices first..last
};

class AutoplayRun : public scenetest::SceneTest, public ::testing::WithParamInterface<Stretch> {
  protected:
    AutoplayRun() { startAdPackage = false; }  // the splash starts it
};

TEST_P(AutoplayRun, ThePreparationPlaybooksFinishTheirScenesForEveryVehicle) {
    const Stretch s = GetParam();
    StartRun();
    stubchain::Register(rt());
    const app::PlaybookLookup playbooks = stubchain::PlaybookOrStandIn;
    for (const char* own : {"AssemblingScene", "Fueling", "WashScene"})
        ASSERT_NE(app::PlaybookFor(own), nullptr) << own << " plays by its own playbook";
    std::vector<app::LevelToPlay> levels;
    for (int level = s.first; level <= s.last; ++level) levels.push_back({s.stage, level});
    std::ostringstream out;
    ASSERT_EQ(app::PlayLevels(rt(), {}, dataFolder(), levels, out, playbooks), 0) << out.str();
    const LevelStatus saved = SavedProgress();
    EXPECT_TRUE(saved.AssemblingStatus && saved.FuelingStatus && saved.WashingStatus);
    for (int level = s.first; level <= s.last; ++level) {
        EXPECT_TRUE(saved.Status(s.stage).Get(level)) << "level " << level + 1;
        if (level < 9) EXPECT_TRUE(saved.Levels(s.stage).Get(level + 1)) << "opened by the washing";
    }
}

INSTANTIATE_TEST_SUITE_P(BothStages, AutoplayRun,
                         ::testing::Values(Stretch{0, 0, 4}, Stretch{0, 5, 9}, Stretch{1, 0, 4},
                                           Stretch{1, 5, 9}),
                         [](const ::testing::TestParamInfo<Stretch>& info) {
                             return std::string(info.param.stage ? "House" : "Building") +
                                    std::to_string(info.param.first + 1) + "to" +
                                    std::to_string(info.param.last + 1);
                         });

}  // namespace
}  // namespace preptest
