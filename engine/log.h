#pragma once
// The console: every message of the game goes through here, with its level and, where there
// is one, the name of the component that wrote it. Tests capture it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string context;  // component or subsystem name, may be empty
    std::string message;
    std::string Text() const;  // "[warning] Context: message"
};

namespace Debug {
void Log(std::string_view message, std::string_view context = {});
void LogWarning(std::string_view message, std::string_view context = {});
void LogError(std::string_view message, std::string_view context = {});
void Write(LogLevel level, std::string_view message, std::string_view context = {});
// Lines below this level are not printed (they are still captured). Default Info.
void SetPrintLevel(LogLevel level);
}  // namespace Debug

// Collects every console line written while it lives; nests. Printing goes on unless
// `silent` is set.
class LogCapture {
  public:
    explicit LogCapture(bool silent = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    std::string Joined() const;
    void Clear() { lines_.clear(); }

  private:
    friend void Debug::Write(LogLevel, std::string_view, std::string_view);
    std::vector<LogLine> lines_;
    bool silent_;
    LogCapture* previous_;
};

}  // namespace engine
