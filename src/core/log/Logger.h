#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

enum class LogLevel { Info, Warning, Error };

/// The one logger of the game. Lines go to standard error unless a sink is installed (the game
/// installs one that writes its log file); subsystem lines start with their bracketed tag
/// ("[Pushes] ...").
class Logger {
public:
    /// Receives every line with its level; where it goes (file, terminal, a test) is its business.
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    /// Replaces the output; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Info lines on standard error are dropped while quiet (warnings and errors still go out).
    static void SetQuiet(bool quiet);
    /// A line as standard error shows it: the level's name, a colon, the text ("warning: ...").
    static std::string LineText(LogLevel level, std::string_view line);
};

/// Captures every line logged during its lifetime; restores the previous sink on destruction.
/// Meant for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    /// True when some captured line contains `part`.
    bool Contains(std::string_view part) const;
    /// Number of captured lines containing `part`.
    int Count(std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Logger::Sink previous_;
};

}  // namespace hb
