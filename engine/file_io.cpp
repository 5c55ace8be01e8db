/*
 * Reads whole files and replaces files so that a reader finds either the old content or the
 * complete new one. A write goes to a temporary file beside the target, is flushed, renamed over
 * the target, and then the folder is flushed; this order is what gives the guarantee.
 */
#include "engine/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace testing_hooks {
// When set, a write ends with the temporary file complete and the target untouched, yet returns
// true.
bool stopBeforeRename = false;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    // Checks the input, not buf: inserting an empty file sets the fail bit on buf, though an empty
    // string is the right result.
    if (in.bad()) return std::nullopt;
    return buf.str();
}

namespace {
bool Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A rename changes the folder, so it needs a flush of its own. An empty path means the current
    // folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
    std::error_code ec;
    auto folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(error, "cannot create " + folder.string() + ": " + ec.message());

    // Staying in the target's folder keeps both names on one filesystem, which rename requires.
    auto temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot open " + temp.string() + ": " + std::strerror(errno));
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take only part of the bytes, so the loop goes on from where it stopped; a
        // signal interruption is simply retried.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved first, because close and remove may overwrite errno.
            std::string why = std::strerror(errno);
            ::close(fd);
            std::filesystem::remove(temp, ec);
            return Fail(error, "cannot write " + temp.string() + ": " + why);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Must come before the rename, or a crash could leave the target's name on unfinished data.
    bool synced = ::fsync(fd) == 0;
    std::string why = synced ? "" : std::strerror(errno);
    // Closes in either case, but keeps the earlier message if the flush had already failed.
    if (::close(fd) != 0 && synced) {
        synced = false;
        why = std::strerror(errno);
    }
    if (!synced) {
        std::filesystem::remove(temp, ec);
        return Fail(error, "cannot flush " + temp.string() + ": " + why);
    }
    if (testing_hooks::stopBeforeRename) return true;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        std::filesystem::remove(temp, ec);
        return Fail(error, "cannot replace " + path.string() + ": " + why);
    }
    SyncFolder(folder);
    return true;
}

}  // namespace engine
