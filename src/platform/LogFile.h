#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/log/Logger.h"

namespace hb {

/// The game's log in a file of the data directory. Opening it keeps the previous run's log
/// under `PreviousFileName`. Once a line would take the file past its size cap, one warning line
/// says so and that line and all later ones are dropped.
class LogFile {
public:
    static constexpr const char* FileName = "heartbloom.log";
    static constexpr const char* PreviousFileName = "heartbloom.log.1";
    static constexpr std::uintmax_t DefaultMaxBytes = 1024 * 1024;

    /// Creates the directory when needed. Throws std::runtime_error naming the file when the
    /// log cannot be opened or the previous one cannot be kept.
    explicit LogFile(const std::filesystem::path& directory, std::uintmax_t maxBytes = DefaultMaxBytes);

    /// Appends the line as `Logger::LineText` shows it, flushed at once so that a crash keeps it.
    void Write(LogLevel level, std::string_view line);

    const std::filesystem::path& Path() const { return _path; }

private:
    void Append(const std::string& text);

    std::filesystem::path _path;
    std::ofstream _out;
    std::uintmax_t _maxBytes;
    std::uintmax_t _written = 0;
    bool _full = false;
};

}  // namespace hb
