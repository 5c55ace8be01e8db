#pragma once
// Reads the live counts `bricklane autoplay --loops N` prints on every return to the menu
// and checks that they come back: every loop's returns equal the first loop's, return for
// return (what is on at the moment of the return, the last sounds of the level, a panel or a
// banner, depends on the level just played, the same way in every loop); and the hub's
// listeners bound to nothing, which the game keeps for the run, grow by the same steps in
// every loop.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace soakcheck {

struct MenuReturn {
    std::string counts;  // everything but the listeners bound to nothing
    long unbound = -1;
};

inline std::vector<MenuReturn> MenuReturns(const std::string& text) {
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

inline void ExpectEveryLoopComesBack(const std::string& out, size_t perLoop, size_t loops) {
    const std::vector<MenuReturn> returns = MenuReturns(out);
    ASSERT_EQ(returns.size(), perLoop * loops) << out;
    ASSERT_NE(returns[0].counts.find("objects "), std::string::npos) << returns[0].counts;
    ASSERT_NE(returns[0].counts.find("hub listeners "), std::string::npos) << returns[0].counts;
    for (size_t i = perLoop; i < returns.size(); ++i) {
        const size_t loop = i / perLoop + 1, level = i % perLoop + 1;
        EXPECT_EQ(returns[i].counts, returns[level - 1].counts)
            << "loop " << loop << ", return " << level << " against loop 1's";
        ASSERT_GE(returns[i].unbound, 0) << "loop " << loop << ", return " << level;
        if (i == perLoop) continue;  // the first loop's first step began at the start
        EXPECT_EQ(returns[i].unbound - returns[i - 1].unbound,
                  returns[i - perLoop].unbound - returns[i - perLoop - 1].unbound)
            << "listeners bound to nothing added by loop " << loop << ", return " << level;
    }
}

}  // namespace soakcheck
