/*
 * Routes each line to the installed sink or, without one, to standard error. The sink and the
 * quiet flag are function-local statics shared by all callers. LogCapture swaps its own sink in
 * and puts the former one back, so nested captures must end in reverse order of creation.
 */
#include "core/log/Logger.h"

#include <cstdio>
#include <string>

namespace hb {
namespace {

// Built on first use, so a line logged during static initialization finds it ready.
Logger::Sink& CurrentSink() {
    static Logger::Sink sink;
    return sink;
}

bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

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

void Logger::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Logger::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Logger::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Logger::Write(LogLevel level, std::string_view line) {
    // A sink receives info lines even while quiet; the flag matters only for standard error.
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    if (level == LogLevel::Info && Quiet()) {
        return;
    }
    // The newline is joined first so that the whole line goes out in one write.
    const std::string text = LineText(level, line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Logger::Sink Logger::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Logger::SetQuiet(bool quiet) { Quiet() = quiet; }

std::string Logger::LineText(LogLevel level, std::string_view line) {
    return std::string(LevelName(level)) + ": " + std::string(line);
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place.
    previous_ = Logger::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Logger::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view part) const { return Count(part) > 0; }

int LogCapture::Count(std::string_view part) const {
    int count = 0;
    for (const Line& line : lines_) {
        if (line.text.find(part) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

}  // namespace hb
