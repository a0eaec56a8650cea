/*
 * Puts itself between the logger and its earlier sink, writing to the file first.
 */
#include "app/GameLog.h"

#include <ostream>

namespace hb {

GameLog::GameLog(const std::filesystem::path& dataDir, bool verbose, std::ostream& err)
    : _file(dataDir), _verbose(verbose), _err(err) {
    // The sink captures this, so it must not outlive the object; the destructor swaps it out.
    _previous = Logger::SetSink([this](LogLevel level, std::string_view line) { Write(level, line); });
}

GameLog::~GameLog() { Logger::SetSink(std::move(_previous)); }

void GameLog::Write(LogLevel level, std::string_view line) {
    _file.Write(level, line);
    if (_verbose) {
        _err << Logger::LineText(level, line) << "\n";
    }
}

}  // namespace hb
