/*
 * Starts a fresh log file at construction and appends lines to it until the size cap is reached.
 * Write decides whether a line still fits, and Append does the output and keeps the byte count
 * that this decision reads.
 */
#include "platform/LogFile.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace hb {

LogFile::LogFile(const std::filesystem::path& directory, std::uintmax_t maxBytes)
    : _path(directory / FileName), _maxBytes(maxBytes) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw std::runtime_error("[Log] cannot create " + directory.string() + ": " + error.message());
    }
    // The rename must come before the truncating open below, which would erase the previous log. A
    // failed existence check leaves its error for the test that follows.
    if (std::filesystem::exists(_path, error)) {
        std::filesystem::rename(_path, directory / PreviousFileName, error);
    }
    if (error) {
        throw std::runtime_error("[Log] cannot keep the previous log " + _path.string() + ": " +
                                 error.message());
    }
    _out.open(_path, std::ios::binary | std::ios::trunc);
    if (!_out) {
        throw std::runtime_error("[Log] cannot write " + _path.string());
    }
}

void LogFile::Write(LogLevel level, std::string_view line) {
    if (_full) {
        return;
    }
    const std::string text = Logger::LineText(level, line) + "\n";
    // The newline counts too. With a cap of 100 and 90 bytes written, a text of 10 bytes still
    // fits and one of 11 closes the log.
    if (_written + text.size() <= _maxBytes) {
        Append(text);
        return;
    }
    // The warning skips the size check, so the file may end past the cap by that one line.
    _full = true;
    Append(Logger::LineText(LogLevel::Warning, "[Log] the log is full (" + std::to_string(_maxBytes) +
                                                   " bytes); later lines are dropped") +
           "\n");
}

void LogFile::Append(const std::string& text) {
    _out.write(text.data(), static_cast<std::streamsize>(text.size()));
    _out.flush();
    _written += text.size();
}

}  // namespace hb
