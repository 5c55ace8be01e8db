#pragma once
// A fresh folder of the running test's own under the system's temporary folder, for a
// test's save files, services and command output. It goes with the test, unless the test
// failed or BRICKLANE_KEEP_RUNS is set: then it stays for a look.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace testsupport {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& tag) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "bricklane-" + tag + "-" + std::to_string(::getpid()) + "-" +
                           std::to_string(std::random_device{}()) + "-" +
                           (test ? std::string(test->test_suite_name()) + "-" + test->name()
                                 : std::string("test"));
        for (char& c : leaf)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        if (::testing::Test::HasFailure() || std::getenv("BRICKLANE_KEEP_RUNS")) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
