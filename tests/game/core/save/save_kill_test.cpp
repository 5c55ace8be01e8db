// A game killed at any moment of a save: a child process (save_kill_child) saves numbered
// records in a loop and is killed at a random moment; the file must then load and hold the
// record before or after the save that was cut, never the shipped values.
//
// The default run is short enough for every test run. For a long one:
//   BRICKLANE_SAVE_KILLS=100000 build/asan/tests/game/core/save/save_file_tests
//       --gtest_filter='SaveKill.*'
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
#include "tests/game/core/save/numbered_record.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using savekill::kPersisterName;
using savekill::Numbered;
constexpr int kDefaultKills = 1000;

int KillCount() {
    const char* text = std::getenv("BRICKLANE_SAVE_KILLS");
    const int count = text ? std::atoi(text) : kDefaultKills;
    return count > 0 ? count : kDefaultKills;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Numbers the child announces on a pipe, 8 bytes each.
class Announcements {
  public:
    explicit Announcements(int fd) : fd_(fd) {}
    ~Announcements() { ::close(fd_); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // Waits for the next number; nullopt once the child is gone without one.
    std::optional<std::uint64_t> Next() {
        while (filled_ < sizeof value_) {
            const ssize_t n =
                ::read(fd_, reinterpret_cast<char*>(&value_) + filled_, sizeof value_ - filled_);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;
            filled_ += static_cast<std::size_t>(n);
        }
        filled_ = 0;
        return value_;
    }

    // The last number, once the child is gone.
    std::optional<std::uint64_t> Last(std::optional<std::uint64_t> last) {
        while (auto next = Next()) last = next;
        return last;
    }

  private:
    int fd_;
    std::uint64_t value_ = 0;
    std::size_t filled_ = 0;
};

// Starts the child saving the records after `last` into `folder`; its announcements come on
// `announce`.
pid_t StartSaving(const std::filesystem::path& folder, std::uint64_t last, int& announce) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::string program = BRICKLANE_SAVE_KILL_CHILD;
    std::string folderArg = folder.string();
    std::string lastArg = std::to_string(last);
    char* argv[] = {program.data(), folderArg.data(), lastArg.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    announce = pipe[0];
    return child;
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
            SaveEntries(folder_, kPersisterName, {&record});
        }
        return MillisecondsSince(start) * 1000 / kSaves;
    }

    std::filesystem::path folder_;
};

TEST_F(SaveKill, AKilledSaveLeavesThePreviousOrTheNewRecord) {
    const int kills = KillCount();
    const double saveMicros = SaveMicros();
    // Anywhere in the first few saves after the child has started saving.
    const int longestDelay = static_cast<int>(std::clamp(3 * saveMicros, 200.0, 50'000.0));
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, longestDelay);

    std::uint64_t onFile = 1;
    LevelStatus first = Numbered(onFile);
    ASSERT_TRUE(SaveEntries(folder_, kPersisterName, {&first}));
    int newRecords = 0;
    double longestRound = 0;
    const auto runStart = Clock::now();

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const auto roundStart = Clock::now();
        int fd = -1;
        const pid_t child = StartSaving(folder_, onFile, fd);
        ASSERT_GT(child, 0) << "cannot start " << BRICKLANE_SAVE_KILL_CHILD;
        Announcements announced(fd);
        const std::optional<std::uint64_t> started = announced.Next();
        if (started) ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::optional<std::uint64_t> last = announced.Last(started);
        ASSERT_TRUE(started) << "the saving child never started (status " << status << ")";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself with status " << status;

        LevelStatus loaded = LevelStatus::Initial();
        engine::LogCapture log;
        ASSERT_TRUE(LoadEntries(folder_, kPersisterName, {&loaded})) << log.Joined();
        ASSERT_TRUE(log.lines().empty()) << log.Joined();
        ASSERT_NE(loaded, LevelStatus::Initial()) << "the progress was reset";
        const std::uint64_t cut = *last;
        if (loaded == Numbered(cut)) {
            ++newRecords;
            onFile = cut;
        } else {
            ASSERT_EQ(loaded, Numbered(cut - 1))
                << "holds neither record " << cut << " nor " << cut - 1;
            onFile = cut - 1;
        }
        longestRound = std::max(longestRound, MillisecondsSince(roundStart));
    }
    EXPECT_FALSE(
        std::filesystem::exists(UnreadableCopyPath(SaveFilePath(folder_, kPersisterName, 0))));

    // The file holds the record being saved once the kill comes after its rename.
    std::cout << kills << " kills, none lost the record: " << newRecords
              << " left the record being saved, " << kills - newRecords << " the one before; "
              << onFile << " saves in all; one save " << static_cast<int>(saveMicros)
              << " us, kills up to " << longestDelay << " us into the saving; rounds "
              << MillisecondsSince(runStart) / kills << " ms on average, longest " << longestRound
              << " ms\n";
}

}  // namespace
