/*
 * Writes console lines to stderr and adds a copy to the captures in force. The captures form a
 * linked list from g_capture through previous_, newest first, and Write walks the whole of it. One
 * mutex guards the list, the print level and the adding of lines, so a thread may log while
 * another counts the lines of a capture.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;  // the ad package's worker threads log too
LogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

std::string LogLine::Text() const {
    std::string out = "[";
    out += LevelName(level);
    out += "] ";
    if (!context.empty()) {
        out += context;
        out += ": ";
    }
    out += message;
    return out;
}

namespace Debug {
void Write(LogLevel level, std::string_view message, std::string_view context) {
    LogLine line{level, std::string(context), std::string(message)};
    std::lock_guard lock(g_mutex);
    bool print = level >= g_printLevel;
    for (LogCapture* c = g_capture; c; c = c->previous_) {
        c->lines_.push_back(line);
        // One silent capture anywhere in the list stops the printing, but the loop goes on so that
        // the outer captures still get the line.
        if (c->silent_) print = false;
    }
    if (print) std::fprintf(stderr, "%s\n", line.Text().c_str());
}
void Log(std::string_view m, std::string_view c) {
    Write(LogLevel::Info, m, c);
}
void LogWarning(std::string_view m, std::string_view c) {
    Write(LogLevel::Warning, m, c);
}
void LogError(std::string_view m, std::string_view c) {
    Write(LogLevel::Error, m, c);
}
void SetPrintLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_printLevel = level;
}
}  // namespace Debug

LogCapture::LogCapture(bool silent) : silent_(silent) {
    std::lock_guard lock(g_mutex);
    previous_ = g_capture;
    g_capture = this;
}

// Captures must be destroyed newest first, because previous_ becomes the head again whatever the
// head is by then.
LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_capture = previous_;
}

// Takes no lock itself: Count locks g_mutex, and a std::mutex must not be locked twice by one
// thread.
bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(g_mutex);
    int n = 0;
    for (const auto& l : lines_)
        if (l.Text().find(fragment) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::Joined() const {
    std::lock_guard lock(g_mutex);
    std::string out;
    for (const auto& l : lines_) out += l.Text() + "\n";
    return out;
}

}  // namespace engine
