// A game killed at any moment of a save: a child process saves numbered records in a loop
// and is killed at a random moment; the file must then load and hold the record before or
// after the save that was cut, never the shipped values.
//
// The default run is short enough for every test run. For a long one:
//   BRICKLANE_SAVE_KILLS=100000 build/asan/tests/game/core/save/save_file_tests \
//       --gtest_filter='SaveKill.*'
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/core/level_status.h"
#include "game/core/save_file.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kName = "Progress";
constexpr int kDefaultKills = 1000;

// Record number n: the low 40 bits of n spread over the four arrays. Assembling is always
// done, so no number gives the shipped record.
LevelStatus Numbered(std::uint64_t n) {
    LevelStatus status = LevelStatus::Initial();
    status.AssemblingStatus = true;
    LevelFlags* arrays[] = {&status.BuildingLevels, &status.HouseLevels, &status.BuildingStatus,
                            &status.HouseStatus};
    for (int bit = 0; bit < 40; ++bit) arrays[bit / 10]->Set(bit % 10, (n >> bit) & 1);
    return status;
}

// The child: announces each number on `announce` before it starts saving that record, so
// once number m is announced, m - 1 has been saved completely.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, std::uint64_t last,
                              int announce) {
    for (std::uint64_t n = last + 1;; ++n) {
        if (::write(announce, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(2);
        LevelStatus record = Numbered(n);
        if (!SaveEntries(folder, kName, {&record})) ::_exit(3);
    }
}

// The last number the child announced, once it is gone.
std::optional<std::uint64_t> LastAnnounced(int fd) {
    std::optional<std::uint64_t> last;
    std::uint64_t value = 0;
    std::size_t filled = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            reinterpret_cast<char*>(&value)[filled++] = buffer[i];
            if (filled == sizeof value) {
                last = value;
                filled = 0;
            }
        }
    }
    return last;
}

int KillCount() {
    const char* text = std::getenv("BRICKLANE_SAVE_KILLS");
    const int count = text ? std::atoi(text) : kDefaultKills;
    return count > 0 ? count : kDefaultKills;
}

class SaveKill : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bricklane_save_kill_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Microseconds one save takes here, so the kills spread over whole saves on a fast disk
    // and a slow one alike.
    double SaveMicros() const {
        constexpr int kSaves = 20;
        const auto start = Clock::now();
        for (int i = 0; i < kSaves; ++i) {
            LevelStatus record = Numbered(static_cast<std::uint64_t>(i) + 1);
            SaveEntries(folder_, kName, {&record});
        }
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kSaves;
    }

    std::filesystem::path folder_;
};

TEST_F(SaveKill, AKilledSaveLeavesThePreviousOrTheNewRecord) {
    const int kills = KillCount();
    const double saveMicros = SaveMicros();
    // From before the child's first save to a few saves in.
    const int longestDelay = static_cast<int>(std::clamp(4 * saveMicros, 200.0, 50'000.0));
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, longestDelay);

    std::uint64_t onFile = 1;
    LevelStatus first = Numbered(onFile);
    ASSERT_TRUE(SaveEntries(folder_, kName, {&first}));
    int newRecords = 0;
    double longestRound = 0;
    const auto runStart = Clock::now();

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const auto roundStart = Clock::now();
        int announce[2];
        ASSERT_EQ(::pipe2(announce, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(announce[0]);
            SaveForever(folder_, onFile, announce[1]);
        }
        ::close(announce[1]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::optional<std::uint64_t> announced = LastAnnounced(announce[0]);
        ::close(announce[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself with status " << status;

        LevelStatus loaded = LevelStatus::Initial();
        engine::LogCapture log;
        ASSERT_TRUE(LoadEntries(folder_, kName, {&loaded})) << log.Joined();
        ASSERT_TRUE(log.lines().empty()) << log.Joined();
        ASSERT_NE(loaded, LevelStatus::Initial()) << "the progress was reset";
        const std::uint64_t cut = announced.value_or(onFile);
        if (loaded == Numbered(cut)) {
            newRecords += cut != onFile;
            onFile = cut;
        } else {
            ASSERT_GT(cut, onFile);
            ASSERT_EQ(loaded, Numbered(cut - 1))
                << "holds neither record " << cut << " nor " << cut - 1;
            onFile = cut - 1;
        }
        longestRound =
            std::max(longestRound,
                     std::chrono::duration<double, std::milli>(Clock::now() - roundStart).count());
    }
    EXPECT_FALSE(std::filesystem::exists(UnreadableCopyPath(SaveFilePath(folder_, kName, 0))));

    const double totalMs =
        std::chrono::duration<double, std::milli>(Clock::now() - runStart).count();
    std::cout << kills << " kills, none lost the record: " << newRecords
              << " right after a finished save, " << kills - newRecords << " before or inside one; "
              << onFile << " saves in all; one save " << static_cast<int>(saveMicros)
              << " us, kills up to " << longestDelay << " us in; rounds " << totalMs / kills
              << " ms on average, longest " << longestRound << " ms\n";
}

}  // namespace
