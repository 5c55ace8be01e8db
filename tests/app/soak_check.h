#pragma once
// Reads the live counts `bricklane autoplay --loops N` prints on every return to the menu
// and checks that they come back: every loop's returns equal the first loop's, return for
// return (what is on at the moment of the return, the last sounds of the level, a panel or a
// banner, depends on the level just played, the same way in every loop).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace soakcheck {

inline std::vector<std::string> MenuReturns(const std::string& text) {
    const std::string start = "  back at the menu: ";
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) found.push_back(line.substr(start.size()));
    return found;
}

inline void ExpectEveryLoopComesBack(const std::string& out, size_t perLoop, size_t loops) {
    const std::vector<std::string> returns = MenuReturns(out);
    ASSERT_EQ(returns.size(), perLoop * loops) << out;
    ASSERT_NE(returns[0].find("objects "), std::string::npos) << returns[0];
    ASSERT_NE(returns[0].find("hub listeners "), std::string::npos) << returns[0];
    ASSERT_NE(returns[0].find("bound to nothing"), std::string::npos) << returns[0];
    for (size_t i = perLoop; i < returns.size(); ++i) {
        const size_t loop = i / perLoop + 1, level = i % perLoop + 1;
        EXPECT_EQ(returns[i], returns[level - 1])
            << "loop " << loop << ", return " << level << " against loop 1's";
    }
}

}  // namespace soakcheck
